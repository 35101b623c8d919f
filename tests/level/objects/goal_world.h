#pragma once

#include <memory>
#include <vector>

#include "base/goal_icon.h"
#include "level/level_map_mode3.h"
#include "level/objects/deliver_zone.h"
#include "level/objects/star_box.h"
#include "platform/engine/game.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "tests/support/recording_services.h"

// A box rule that also keeps every pop the moment a box reports it.
class PopRecorder : public ComponentBase<PopRecorder, LevelMap_Mode3> {
public:
    std::vector<Ref<Component>> popped;
    void OnStarBoxDestroyed(Component& box) override {
        popped.emplace_back(&box);
        LevelMap_Mode3::OnStarBoxDestroyed(box);
    }
};

// Gives the game this many goal icons while in scope.
struct GoalIconCount {
    explicit GoalIconCount(int count) { GoalIcon::count = count; }
    ~GoalIconCount() { GoalIcon::count = 0; }
    GoalIconCount(const GoalIconCount&) = delete;
    GoalIconCount& operator=(const GoalIconCount&) = delete;
};

// A level of the box mode built in code: level 12, sounds and effects recorded, and helpers that make star
// boxes, goal zones and floors the way level files do.
struct GoalWorld {
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr Vec2 BOX_SIZE{0.8f, 0.8f};

    Game game{Game::Settings{.profilePath = "", .seed = 11, .captureLog = true}};
    Node& services = game.scene().CreateNode("Services");
    RecordingSoundManager& sounds = services.AddComponent<RecordingSoundManager>();
    RecordingEffectManager& effects = services.AddComponent<RecordingEffectManager>();
    Node& level = game.scene().CreateNode("Level_Move_12");
    PopRecorder& map = MakeMap();

    PopRecorder& MakeMap() {
        PopRecorder& made = level.AddComponent<PopRecorder>();
        made.levelData = std::make_shared<LevelData>(12, GameMode::MoveTheBox);
        return made;
    }

    // A box with its picture and icon children, set up for the level; it wakes on the next frame.
    template <class Kind = StarBox>
    Kind& Box(Vec2 at, BlockType type = BlockType::Default) {
        Node& node = game.scene().CreateNode("Star Box", &level);
        node.tag = "StarBox";
        node.transform().SetLocalPosition(at);
        game.scene().CreateNode("Box", &node);
        game.scene().CreateNode("Icon", &node);
        node.AddComponent<Rigidbody2D>();
        node.AddComponent<BoxCollider2D>().SetSize(BOX_SIZE);
        Kind& box = node.AddComponent<Kind>();
        box.type = type;
        box.SetUp(map);
        return box;
    }

    DeliverZone& Zone(Vec2 at, Vec2 size, BlockType type = BlockType::Default) {
        Node& node = game.scene().CreateNode("Zone", &level);
        node.tag = "DeliverZone";
        node.transform().SetLocalPosition(at);
        game.scene().CreateNode("Icon", &node);
        node.AddComponent<BoxCollider2D>().SetSize(size);
        DeliverZone& zone = node.AddComponent<DeliverZone>();
        zone.type = type;
        zone.SetUp(map);
        return zone;
    }

    // A static floor whose top is at height `top`.
    Node& Floor(float top) {
        Node& node = game.scene().CreateNode("Floor", &level);
        node.tag = "Ground";
        node.transform().SetLocalPosition({0.0f, top - 0.5f});
        node.AddComponent<BoxCollider2D>().SetSize({20.0f, 1.0f});
        return node;
    }

    // Hits the box with a beam every frame for `seconds`.
    void Beam(StarBox& box, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME + 0.5); ++frame) {
            box.HitByLaser();
            game.Step(FRAME);
        }
    }

    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME + 0.5); ++frame) {
            game.Step(FRAME);
        }
    }

    // Frames until `done` holds, at most `seconds`; the seconds it took.
    template <class Done>
    double RunUntil(Done done, double seconds) {
        int frame = 0;
        for (; frame < static_cast<int>(seconds / FRAME) && !done(); ++frame) {
            game.Step(FRAME);
        }
        return frame * FRAME;
    }
};
