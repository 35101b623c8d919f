/*
 * Turns a node's children into a sorted, linked list of cuts and shows the first of them, up to
 * the revealed index. SetUp has to run before anything can be shown. ShowNext then checks the way
 * to that index and activates the segments along their links, and Update pulses the active ones.
 * `next` and `currentHint` point into `list` without owning, so they hold only until the next
 * SetUp.
 */
#include "level/hints/hint.h"

#include <algorithm>
#include <cmath>

#include "base/game_tables.h"
#include "base/theme_table.h"
#include "level/objects/slice_listener.h"
#include "platform/log/log.h"
#include "profile/pref_info.h"

namespace {

std::string LevelName(const LevelDataPtr& level) {
    return level != nullptr ? std::string(ToString(level->mode)) + " " + std::to_string(level->level)
                            : "no level";
}

}  // namespace

// `list` owns its segments and `currentHint` points into it, so neither is copied; the pulse
// starts from 0 again.
Hint::Hint(const Hint& other)
    : ComponentBase<Hint>(other),
      levelData(other.levelData),
      isTutorial(other.isTutorial),
      hintTimer(other.hintTimer) {}

void Hint::Reflect(FieldVisitor& visitor) {
    visitor.Field("hintTimer", hintTimer);
}

void Hint::SetUp(LevelDataPtr level) {
    levelData = std::move(level);
    list.clear();
    // Clearing the list destroyed the segment this pointed to.
    currentHint = nullptr;
    // The labels take the colour of the level's mode.
    const int mode = levelData != nullptr ? ToInt(levelData->mode) : 0;
    const Color labelColor = ThemeTable::Current().BlockColor(mode + 1);
    for (size_t child = 0; child < node().childCount(); ++child) {
        list.push_back(BuildSegment(child, labelColor));
    }
    // Keys 3, 1, 2 put the children in the order 1, 2, 0, and equal keys keep child order. An
    // empty segment has the default key -1, so it sorts ahead of keys from 0 up.
    std::stable_sort(list.begin(), list.end(), [](const auto& left, const auto& right) {
        return left->timeSinceStart < right->timeSinceStart;
    });
    // Numbering waits for the sort, because until then a segment knows only its child position.
    for (size_t k = 0; k < list.size(); ++k) {
        list[k]->index = static_cast<int32_t>(k);
        list[k]->next = k + 1 < list.size() ? list[k + 1].get() : nullptr;
    }
}

std::unique_ptr<HintSegment> Hint::BuildSegment(size_t child, Color labelColor) const {
    Node& segment = *node().GetChild(child);
    // Both checks must pass before FromObject, which reads two children, and before `hintTimer` is
    // indexed.
    std::string problem = HintSegment::ProblemWith(segment);
    if (problem.empty() && child >= hintTimer.size()) {
        problem = "no hintTimer entry for segment '" + segment.name + "'";
    }
    if (!problem.empty()) {
        Log::Current().Error("Hint of " + LevelName(levelData) + ": " + problem);
        return std::make_unique<HintSegment>();
    }
    return std::make_unique<HintSegment>(
        HintSegment::FromObject(segment, static_cast<int32_t>(child), hintTimer[child], labelColor));
}

void Hint::Clean() {
    for (const auto& segment : list) {
        segment->Deactive();
    }
}

int Hint::RevealedIndex() const {
    // With an empty list this gives -1, which ProblemShowing turns down like the -1 for a missing
    // level.
    if (GameTables::TEST_MODE_HINT) {
        return Count() - 1;
    }
    return levelData != nullptr ? PrefInfo::GetLevelSingleHint(levelData->level, levelData->mode) : -1;
}

std::string Hint::ProblemShowing(int revealed) const {
    if (revealed < 0 || revealed >= Count()) {
        return "no hint segment " + std::to_string(revealed) + " of " + std::to_string(Count());
    }
    // The whole way is checked before a segment is activated, so a malformed one in the middle
    // cannot leave half a hint on display.
    for (int k = 0; k <= revealed; ++k) {
        if (list[static_cast<size_t>(k)]->IsEmpty()) {
            return "hint segment " + std::to_string(k) + " is malformed";
        }
    }
    return {};
}

bool Hint::ShowNext() {
    SliceListener* flow = SliceListener::Instance;
    if (flow != nullptr) {
        flow->SetUsingHint2(true);
    }
    const int revealed = RevealedIndex();
    if (const std::string problem = ProblemShowing(revealed); !problem.empty()) {
        Log::Current().Error("FINE: \n" + problem);
        currentHint = nullptr;
        if (flow != nullptr) {
            flow->SetUsingHint2(false);
        }
        return false;
    }
    currentHint = list[static_cast<size_t>(revealed)].get();
    // The check above guarantees a first segment. With index 1 in a list of three, segments 0 and
    // 1 are activated and the walk stops there.
    for (HintSegment* segment = list.front().get(); segment != nullptr; segment = segment->next) {
        for (HintSegment::Label& label : segment->hintTexts) {
            // Replaces the child position given at building with the place in reveal order.
            label.number = segment->index;
        }
        segment->Active();
        if (segment == currentHint) {
            break;
        }
    }
    return true;
}

void Hint::Update() {
    // The step is per call, not per second: a full pulse takes about 63 updates. The sine is
    // negative for half of them, and SetAlpha holds those at 0.
    angle += PULSE_STEP;
    const float a = std::sin(angle);
    for (const auto& segment : list) {
        if (segment->isActivated) {
            segment->SetAlpha(a);
        }
    }
}

std::vector<std::pair<Vec2, Vec2>> Hint::Solution() const {
    std::vector<std::pair<Vec2, Vec2>> cuts;
    for (const auto& segment : list) {
        if (!segment->IsEmpty()) {
            cuts.emplace_back(segment->WorldPointA(), segment->WorldPointB());
        }
    }
    return cuts;
}
