#pragma once

#include "level/level_map.h"
#include "level/objects/slice_effect_pack_builder.h"
#include "level/objects/slice_line.h"
#include "level/objects/slice_listener.h"
#include "level/objects/swipe_slicer.h"
#include "tests/level/level_fixture.h"
#include "tests/support/recording_services.h"

// Stands in for the in-game flow: a switch for the slicing gate and the hint flag, counting cuts the way
// the flow does (the level map counts and refreshes its goal line) and warnings.
class FlowStandIn : public ComponentBase<FlowStandIn>, public SliceListener {
public:
    bool canSlice = true;
    bool isUsingHint2 = false;
    int cuts = 0;
    int warnings = 0;
    Ref<LevelGenerator> generator;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
    bool CanSlice() const override { return canSlice; }
    void DoSlice() override {
        ++cuts;
        if (LevelMap* map = SelectedLevelMap()) {
            map->DoSlice();
            map->SetRequirement();
        }
    }
    void MaxWarning() override { ++warnings; }
    LevelMap* SelectedLevelMap() const override {
        return generator ? generator->selectedLevelMap.Get() : nullptr;
    }
    bool IsUsingHint2() const override { return isUsingHint2; }
    void SetUsingHint2(bool inUse) override { isUsingHint2 = inUse; }
};

// The level fixture with the swipe, the game's line with its effect packs, sounds and the flow, playing the
// level with three blocks in a row on the ground, a stone that cannot be cut and a two-segment hint.
struct SwipeFixture : LevelFixture {
    static constexpr int HINT_LEVEL = 30;

    RecordingSoundManager& sounds = root.AddComponent<RecordingSoundManager>();
    FlowStandIn& flow = AddFlow();
    SliceLine& line = SliceEffectPackBuilder::Build(root);
    SwipeSlicer& swipe = root.AddComponent<SwipeSlicer>();
    Pointer& pointer = game.pointer();

    FlowStandIn& AddFlow() {
        FlowStandIn& added = root.AddComponent<FlowStandIn>();
        added.generator = &generator;
        return added;
    }

    // Started and past its appearance pause.
    LevelMap& StartHintLevel() {
        LevelMap& map = Start(GameMode::MoveTheBox, HINT_LEVEL);
        Run(0.3);
        return map;
    }

    // Press, drag in frames and release, each in a frame of its own.
    void Swipe(Vec2 from, Vec2 to) {
        pointer.Press(from);
        game.Step(FRAME);
        pointer.MoveTo(to);
        game.Step(FRAME);
        pointer.Release();
        game.Step(FRAME);
    }

    Node& BlockNode(LevelMap& map, const char* name) const {
        return *map.content->Find(std::string("Slice-able Objects/") + name);
    }

    int Logged(std::string_view fragment) {
        int count = 0;
        for (const Log::Line& line : game.log().Lines()) {
            count += line.text.find(fragment) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};
