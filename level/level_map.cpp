/*
 * Runs one level from set-up to win. SetUp clears the last play, prepares the template once,
 * copies it into live content, lets the rule subclass show its target and reveals the map behind a
 * short pause with the clock stopped. MakeClone, called before a cut, stores a switched-off copy
 * of the content with the counters that belong to it; DoSlice counts the cut, and ReverseStep puts
 * the copy back in play. Finish rates the win and tells the listener. Rule subclasses keep their
 * own progress, while cuts, snapshots and hints are handled here.
 */
#include "level/level_map.h"

#include <algorithm>
#include <cctype>

#include "audio_fx/effect_manager.h"
#include "audio_fx/sound_manager.h"
#include "base/game_tables.h"
#include "base/i_app_controller.h"
#include "base/i_on_level_finished.h"
#include "base/theme_table.h"
#include "level/objects/block.h"
#include "level/objects/collector.h"
#include "level/objects/deliver_zone.h"
#include "level/objects/star.h"
#include "level/objects/star_box.h"
#include "platform/log/log.h"
#include "platform/render/outline_renderer.h"
#include "platform/scene/scene.h"
#include "platform/slicer/sliceable_body.h"
#include "platform/store/preference_store.h"
#include "platform/time/clock.h"
#include "profile/pref_info.h"

namespace {

Node* ChildOrNull(const Ref<Node>& parent, const char* name) {
    return parent ? parent->FindChild(name) : nullptr;
}

// The components of kind T on the children of the content's group `name`, or of its child `fallback`
// when no group has that name.
template <class T>
std::vector<T*> GroupMembers(const Ref<Node>& content, const char* name, size_t fallback) {
    std::vector<T*> members;
    Node* group = ChildOrNull(content, name);
    // The fallback index counts the children left after Init has moved Goal, Hint and Dynamic out
    // of the template. Without content the result is an empty list.
    if (group == nullptr && content) {
        group = content->GetChild(fallback);
    }
    for (size_t i = 0; group != nullptr && i < group->childCount(); ++i) {
        if (T* member = group->GetChild(i)->GetComponent<T>()) {
            members.push_back(member);
        }
    }
    return members;
}

// Gives each object of a snapshot group the motion of the live object at the same place.
template <class T>
void CopyMotion(const Node* live, const Node* copy) {
    if (live == nullptr || copy == nullptr) {
        return;
    }
    // Pairs are matched by child index alone, so this has to run while the copy still has the
    // order of the live group, right after it is made. A pair is passed over unless both sides
    // have a T.
    for (size_t i = 0; i < live->childCount() && i < copy->childCount(); ++i) {
        auto* liveObject = live->GetChild(i)->GetComponent<T>();
        auto* copiedObject = copy->GetChild(i)->GetComponent<T>();
        if (liveObject != nullptr && copiedObject != nullptr) {
            copiedObject->TakeMotionOf(*liveObject);
        }
    }
}

}  // namespace

void LevelMap::Reflect(FieldVisitor& visitor) {
    visitor.Field("sliceLimit", sliceLimit);
    visitor.Field("totalPossibleSlice", totalPossibleSlice);
    visitor.Field("isTutorial", isTutorial);
}

int LevelMap::ModeIndexFromName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    int index = 0;
    const std::pair<const char*, int> tests[] = {
        {"move", 0}, {"star", 1}, {"destroy", 2}, {"kill", 3}, {"res", 4}};
    // The loop does not stop at a hit, so the last matching word in the table wins: "Destroy_Star"
    // matches star (1) and then destroy (2) and yields 2. A name with none of the words yields 0.
    for (const auto& [word, mode] : tests) {
        if (lower.find(word) != std::string::npos) {
            index = mode;
        }
    }
    return index;
}

int LevelMap::RateStars(int cuts, int par) {
    // With par 3, 3 cuts give 3 - 0 = 3 stars, 4 give 2 and 5 give 1; 9 cuts are capped at a loss
    // of 2 and also give 1. Fewer cuts than par count as no difference, not as a bonus.
    return 3 - std::min(2, std::max(cuts - par, 0));
}

// The order matters. levelData comes first because the hint and the theme read it; Clean resets
// the rule's progress before SetRequirement displays it; Init strips the template before Attach
// copies it; InitTheme works on the copy. Calling this again replays the level from a fresh copy.
void LevelMap::SetUp(LevelDataPtr level, Component* listener) {
    levelData = std::move(level);
    listenner = listener;
    Clean();
    Init();
    ++playCount;
    Attach();
    InitTheme();
    SetRequirement();
    Active();
    // Started once the map is shown; everything above happens in the same frame.
    if (levelData != nullptr && levelData->mode == GameMode::CollectAllStar) {
        StartRoutine(PlayStarSoundLater());
    }
    ShowStaticLabels();
}

void LevelMap::Init() {
    if (isInit) {
        return;
    }
    isInit = true;
    modeIndex = ModeIndexFromName(node().name);
    if (!tempMap) {
        tempMap = node().GetChild(0);
        if (!tempMap) {
            Log::Current().Error("Level map '" + node().name + "' has no template");
            return;
        }
        tempMap->SetActive(false);
        dynamicObj = tempMap->FindChild("Dynamic");
        if (dynamicObj) {
            dynamicObj->SetActive(false);
        }
    }
    // Goal, hint and the dynamic template belong to the map, not to the content that is copied each play.
    for (const char* name : {"Goal", "Hint", "Dynamic"}) {
        if (Node* group = tempMap->FindChild(name)) {
            group->SetParent(&node(), false);
        }
    }
    if (Node* goal = node().FindChild("Goal")) {
        for (size_t i = 0; i < goal->childCount(); ++i) {
            if (auto* zone = goal->GetChild(i)->GetComponent<DeliverZone>()) {
                zone->SetUp(*this);
            }
        }
    }
    InitHint();
}

void LevelMap::InitHint() {
    Node* hintNode = node().FindChild("Hint");
    if (hintNode == nullptr) {
        return;
    }
    // A hint node without its component still has a hint, with no segments.
    hint = hintNode->GetComponent<Hint>();
    if (!hint) {
        hint = &hintNode->AddComponent<Hint>();
    }
    hint->SetUp(levelData);
    hintNode->SetActive(true);
    hint->isTutorial = isTutorial;
    if (isTutorial && levelData != nullptr && IAppController::Instance != nullptr) {
        std::vector<int>& seen = IAppController::Instance->tutorialLevelList;
        if (std::find(seen.begin(), seen.end(), levelData->level) == seen.end()) {
            seen.push_back(levelData->level);
        }
    }
}

void LevelMap::Attach() {
    if (!tempMap) {
        return;
    }
    // Both copies are made switched off and shown only at the end, so the content and the dynamic
    // part exist before either is switched on. The counter t numbers the names: map0, map1 and so
    // on.
    content = &scene().InstantiateInactive(*tempMap, &node());
    content->name = "map" + std::to_string(t);
    if (dynamicObj) {
        dynamicContent = &scene().InstantiateInactive(*dynamicObj, &node());
        dynamicContent->name = "dynamic " + std::to_string(t);
    }
    ++t;
    content->SetActive(true);
    if (dynamicContent) {
        dynamicContent->SetActive(true);
    }
    isAttached = true;
}

Node* LevelMap::ContentGroup(const char* name) const {
    return ChildOrNull(content, name);
}

void LevelMap::InitTheme() {
    for (Star* star : GroupMembers<Star>(content, "StarHolder", 2)) {
        star->SetColor();
    }
    for (StarBox* box : GroupMembers<StarBox>(content, "StarBox", 5)) {
        box->SetUp(*this);
    }
    // The level being built is the one in play: the collector reports to it.
    if (Collector* collector = Collector::Instance) {
        collector->selectedLevelMap = this;
        const GameMode mode = levelData != nullptr ? levelData->mode : GameMode::MoveTheBox;
        collector->SetCollector(Collector::SizeFor(mode));
    }
    Node* blocks = ContentGroup("Slice-able Objects");
    if (blocks == nullptr && content) {
        blocks = content->GetChild(0);
    }
    if (blocks == nullptr) {
        return;
    }
    for (size_t i = 0; i < blocks->childCount(); ++i) {
        Node& child = *blocks->GetChild(i);
        auto* sliceable = child.GetComponent<SliceableBody>();
        auto* block = child.GetComponent<Block>();
        if (sliceable == nullptr || block == nullptr) {
            continue;
        }
        // Mass is summed per block type, also for blocks with custom gravity, which keep the
        // colour they came with.
        totalMass[block->type] += block->Mass();
        if (!block->isEffectByCustomGravity) {
            // Default blocks take the colour of the map's mode, shifted by one: a map with mode
            // index 4 uses theme index 5. Other types use their own number.
            const int themeIndex =
                block->type == BlockType::Default ? modeIndex + 1 : static_cast<int>(block->type);
            sliceable->fillColor = ThemeTable::Current().BlockColor(themeIndex);
        }
        // The swipe cuts only the cuttable layer; blocks that must stay whole show their outline.
        sliceable->slicingLayer =
            block->isCutable ? SliceableBody::CUTTABLE_LAYER : SliceableBody::WHOLE_LAYER;
        if (auto* outline = child.GetComponent<OutlineRenderer>()) {
            outline->SetEnabled(!block->isCutable);
        }
    }
}

void LevelMap::ShowStaticLabels() {
    Node* labels = ContentGroup("Static");
    if (labels == nullptr) {
        return;
    }
    for (size_t i = 0; i < labels->childCount(); ++i) {
        // showText starts true and drops after the first pass, so the labels show in the first
        // play and stay hidden on replays.
        labels->GetChild(i)->SetActive(showText);
    }
    showText = false;
}

void LevelMap::Active() {
    node().SetActive(true);
    StartRoutine(AppearancePause());
}

void LevelMap::Deactive() {
    node().SetActive(false);
}

Routine LevelMap::AppearancePause() {
    // Bodies stand still while the level is shown; real time, because the scaled clock is stopped.
    isPausing = true;
    scene().clock().SetTimeScale(0.0f);
    co_await Wait::realtime(GameTables::LEVEL_WAIT_TIME);
    EndAppearancePause();
}

void LevelMap::EndAppearancePause() {
    isPausing = false;
    Log::Current().Debug("TIME SCALE =1");
    scene().clock().SetTimeScale(1.0f);
}

void LevelMap::OnDisable() {
    // Switching the map off ends its waiting routines, so AppearancePause would not get to restart
    // the clock itself. The flag keeps a map that is not pausing from touching the time scale.
    if (isPausing) {
        EndAppearancePause();
    }
}

Routine LevelMap::PlayStarSoundLater() {
    co_await Wait::seconds(0.2f);
    StarSoundFX();
}

void LevelMap::Clean() {
    // Dropping cloneMap as well means a new play cannot be rewound into the previous one.
    // playCount and showText are left alone because they span replays.
    for (Ref<Node>* live : {&content, &dynamicContent, &cloneMap}) {
        if (*live) {
            scene().Destroy(**live);
        }
        *live = {};
    }
    totalMass.clear();
    currentTarget = 0;
    currentTotalSlice = 0;
    playBoxSFX = false;
    didPlayRescueSFX = false;
    isAttached = false;
    if (hint) {
        hint->Clean();
    }
    OnClean();
}

void LevelMap::DoSlice() {
    // Under a limit of 2 the count stops at 2; without a limit it runs on, so that RateStars can
    // see the cuts beyond par.
    if (!sliceLimit || currentTotalSlice < totalPossibleSlice) {
        ++currentTotalSlice;
    }
}

void LevelMap::MakeClone() {
    if (!content) {
        return;
    }
    for (Ref<Node>* snapshot : {&cloneMap, &cloneDynamicObj}) {
        if (*snapshot) {
            scene().Destroy(**snapshot);
        }
        *snapshot = {};
    }
    // Progress lives in the rule and in the collector, not in the copied nodes, so both are stored
    // beside the snapshot.
    currentTarget = GetCurrentTarget();
    collectedAtSnapshot =
        Collector::Instance != nullptr ? Collector::Instance->totalMass : std::map<BlockType, float>{};
    // Snapshots are made switched off, so nothing in them wakes up until a rewind shows them.
    cloneMap = &scene().InstantiateInactive(*content, &node());
    CopyMotionIntoSnapshot();
    if (dynamicContent) {
        cloneDynamicObj = &scene().InstantiateInactive(*dynamicContent, &node());
    }
}

void LevelMap::CopyMotionIntoSnapshot() {
    // Groups are found by name only here, with no fallback to an index; CopyMotion skips a missing
    // group, and its objects in the snapshot are handed no motion.
    CopyMotion<Block>(ContentGroup("Slice-able Objects"), ChildOrNull(cloneMap, "Slice-able Objects"));
    CopyMotion<StarBox>(ContentGroup("StarBox"), ChildOrNull(cloneMap, "StarBox"));
}

bool LevelMap::ReverseStep() {
    // Without a snapshot there is nothing to go back to, and the level in play stays as it is.
    if (!cloneMap) {
        return false;
    }
    for (Ref<Node>* live : {&content, &dynamicContent}) {
        if (*live) {
            scene().Destroy(**live);
        }
    }
    // The snapshot itself becomes the live content, without another copy. cloneMap is then
    // emptied, so CanReverse is false until the next MakeClone.
    content = cloneMap;
    content->name = "REVERSE MAP ";
    content->SetActive(true);
    cloneMap = {};
    dynamicContent = cloneDynamicObj;
    if (dynamicContent) {
        dynamicContent->name = "REVERSE DYNAMIC ";
        dynamicContent->SetActive(true);
    }
    cloneDynamicObj = {};
    // Takes back the one cut made since the snapshot, which under a limit frees that cut for use
    // again.
    --currentTotalSlice;
    SetCurrentTarget(currentTarget);
    currentTarget = 0;
    if (Collector::Instance != nullptr) {
        Collector::Instance->totalMass = collectedAtSnapshot;
    }
    SetRequirement();
    StartRoutine(AppearancePause());
    return true;
}

void LevelMap::Finish() {
    if (isChecked) {
        return;
    }
    totalEarnedStar = RateStars(currentTotalSlice, totalPossibleSlice);
    if (auto* listener = dynamic_cast<IOnLevelFinished*>(listenner.Get())) {
        listener->OnFinished(*this, totalEarnedStar, false);
    }
}

TutorialPlan LevelMap::PlanTutorialAndHint(bool loadedFromMenu) {
    TutorialPlan plan;
    if (levelData == nullptr || PreferenceStore::Current() == nullptr) {
        return plan;
    }
    const int level = levelData->level;
    const auto firstTutorial = PrefKeys::MODE_TUTORIAL(levelData->mode);
    const bool noCutBlockPending = PrefInfo::Get(PrefKeys::NO_CUT_BLOCK_TUTORIAL) == 0 && level == 13;
    // A restart keeps canShowHint as the last play left it, and ShowHint sets it, so a hint once
    // asked for can return on replays. A start from the menu clears it, unless a tutorial below
    // raises it again.
    if (loadedFromMenu) {
        canShowHint = false;
    }
    if (PrefInfo::Get(firstTutorial) == 0 || noCutBlockPending || isTutorial) {
        canShowHint = true;
    }
    const auto stats = PrefInfo::GetLevelStats(level, levelData->mode);
    const bool unlocked = stats[0];
    const bool finished = stats[1];
    // playCount goes up once per SetUp: on level 5 of this mode the fifth start does not qualify,
    // the sixth does.
    const bool strugglingEarly = level <= 12 && playCount >= 6 && levelData->mode == GameMode::MoveTheBox;
    // -1 stands for no stored hint; HintDisplay stores 0 on a tutorial level, which makes this
    // true on later starts.
    const bool hintChosen = PrefInfo::GetLevelSingleHint(level, levelData->mode) != -1;
    if (canShowHint && unlocked && !finished && (strugglingEarly || hintChosen || isTutorial)) {
        const auto tutorialMode = static_cast<GameMode>(modeIndex);
        const auto modeTutorial = PrefKeys::MODE_TUTORIAL(tutorialMode);
        if (PrefInfo::Get(modeTutorial) == 0) {
            plan.modeTutorial = tutorialMode;
            // Marked when planned, not when the page closes, so the next call does not open it
            // again.
            PrefInfo::Set(modeTutorial, 1);
        }
        if (noCutBlockPending) {
            plan.noCutBlockTutorial = true;
            PrefInfo::Set(PrefKeys::NO_CUT_BLOCK_TUTORIAL, 1);
        }
        plan.showHint = true;
        return plan;
    }
    plan.showHint = GameTables::TEST_MODE_HINT;
    return plan;
}

bool LevelMap::ShowHint() {
    canShowHint = true;
    if (!hint) {
        Log::Current().Error("Level map '" + node().name + "' has no hint to show");
        return false;
    }
    return hint->ShowNext();
}

void LevelMap::StartHintDisplay() {
    StartRoutine(HintDisplay());
}

Routine LevelMap::HintDisplay() {
    // Switching the map off ends this wait, so a hint never shows over a level that has gone.
    co_await Wait::seconds(0.5f);
    if (isTutorial && levelData != nullptr) {
        PrefInfo::SetLevelSingleHint(levelData->level, levelData->mode, 0);
    }
    Log::Current().Debug("SHOW HINT");
    ShowHint();
}

void LevelMap::OnFirstSlice() {
    Log::Current().Debug("FIRST");
    EffectManager::Fireworks();
    SoundManager::Play(SFX::clap, 0.8f);
}

void LevelMap::StarSoundFX() {
    SoundManager::Play(SFX::starAppear, 0.55f);
}

void LevelMap::BoxSoundFX(SFX sfx) {
    // The flag lets only the first box sound of a play through, whichever clip it is; Clean lowers
    // it for the next play.
    if (!playBoxSFX) {
        playBoxSFX = true;
        SoundManager::Play(sfx, 0.55f);
    }
}

void LevelMap::PlayRescueSFX(SFX clip) {
    if (!didPlayRescueSFX) {
        didPlayRescueSFX = true;
        SoundManager::Play(clip, 0.3f);
    }
}
