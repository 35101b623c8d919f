#pragma once

#include <map>
#include <string>

#include "base/block_type.h"
#include "base/i_cleanable.h"
#include "base/level_data.h"
#include "base/tutorial_plan.h"
#include "content/sfx.h"
#include "level/hints/hint.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

class Block;

// One level: keeps its template untouched and plays a fresh copy of it. Counts cuts against par and the
// cut limit, keeps one snapshot taken before the latest cut so that cut can be rewound, and rates the
// win once its rule declares the goal met. Each rule is a subclass (LevelMap_Mode1 … LevelMap_Mode4).
//
// The level-map node's first child is the hidden template root; under it "Slice-able Objects",
// "StarHolder", "StarBox", "Static", "Goal", "Hint" and "Dynamic" are found by name.
class LevelMap : public Component, public ICleanable {
public:
    // Level-design values.
    bool sliceLimit = false;
    int32_t totalPossibleSlice = 1;
    bool isTutorial = false;

    // Kept by the code.
    LevelDataPtr levelData;
    Ref<Component> listenner;
    Ref<Node> tempMap;
    Ref<Node> dynamicObj;
    Ref<Node> content;
    Ref<Node> dynamicContent;
    Ref<Node> cloneMap;
    Ref<Node> cloneDynamicObj;
    Ref<Hint> hint;
    int32_t modeIndex = 0;
    int32_t currentTotalSlice = 0;
    int32_t currentTarget = 0;
    std::map<BlockType, float> totalMass;
    // What the collector had taken in when the snapshot was made, put back by a rewind.
    std::map<BlockType, float> collectedAtSnapshot;
    int32_t totalEarnedStar = 0;
    int32_t playCount = 0;
    bool isInit = false;
    bool isAttached = false;
    bool isChecked = false;
    bool canShowHint = false;
    bool showText = true;
    bool playBoxSFX = false;
    bool didPlayRescueSFX = false;
    int32_t t = 0;
    bool isPausing = false;

    void Reflect(FieldVisitor& visitor) override;
    // A map switched off during its appearance pause must not leave the game's clock stopped.
    void OnDisable() override;

    // The rule's part.
    virtual void SetRequirement() = 0;
    virtual void Check() = 0;
    virtual void OnClean() = 0;
    virtual void OnBlockDetroyed(Block& block, float mass) = 0;
    // A star box delivered into its goal zone, or a light bulb bursting.
    virtual void OnStarBoxDestroyed(Component& popped) = 0;
    virtual int GetCurrentTarget() const = 0;
    virtual void SetCurrentTarget(int current) = 0;

    // `listener` must be a component implementing IOnLevelFinished (the level generator).
    void SetUp(LevelDataPtr level, Component* listener);
    void Clean() override;
    void Active();
    void Deactive();

    bool CanSlice() const { return !sliceLimit || currentTotalSlice < totalPossibleSlice; }
    void DoSlice();
    void StartSlice() { MakeClone(); }
    void MakeClone();
    bool CanReverse() const { return static_cast<bool>(cloneMap); }
    bool ReverseStep();
    void Finish();
    int GetModeIndex() const { return modeIndex; }
    int GetHintCount() const { return hint ? hint->Count() : 0; }
    // Shows the hint up to its last revealed segment; false, logged, when nothing could be shown.
    bool ShowHint();

    // Decides the tutorial pages and the automatic hint of this start, marking the tutorials it opens
    // as shown. A start from the menu shows no hint unless a tutorial asks for one.
    TutorialPlan PlanTutorialAndHint(bool loadedFromMenu);

    // Plays the next hint segment by itself half a second from now, while the map is shown.
    void StartHintDisplay();
    // The first cut of a level that opened a tutorial page.
    void OnFirstSlice();

    void StarSoundFX();
    void BoxSoundFX(SFX sfx);
    // A cage's rescue sound, at most once per set-up.
    void PlayRescueSFX(SFX clip);

    // Stars for a win with `cuts` cuts against `par`: three at or under par, one less per extra cut, at least
    // one.
    static int RateStars(int cuts, int par);
    // The mode a map serves, from its node name ("Level_Rescue_3" serves the rescue mode, 4).
    static int ModeIndexFromName(const std::string& name);

protected:
    // The group of the live content with this name (nothing when it is missing).
    Node* ContentGroup(const char* name) const;

private:
    void Init();
    void InitHint();
    void Attach();
    void InitTheme();
    void ShowStaticLabels();
    void CopyMotionIntoSnapshot();
    Routine AppearancePause();
    Routine HintDisplay();
    void EndAppearancePause();
    Routine PlayStarSoundLater();
};
