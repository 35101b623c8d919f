#pragma once

#include <functional>

#include "platform/core/vec2.h"

class Game;
class LevelMap;

// A player's hand on a headless game running at a fixed 1/60 s frame: the pointer placed in world units (and
// on the interface canvas over them, as the window shows it), swipes dragged a frame per step, and the
// hint of the level in play followed cut by cut at a person's pace. Every cut goes through the game's own
// swipe, so the interface, the flow and the cut limit may refuse it as they refuse a player's.
class PlayerHand {
public:
    static constexpr double FRAME = 1.0 / 60.0;
    // From press to release of one swipe.
    static constexpr double SWIPE_SECONDS = 0.2;

    explicit PlayerHand(Game& game) : game_(game) {}

    void Frames(int count);
    // Runs the game for `seconds`, or until `done` holds after a frame; true when it did.
    bool Wait(double seconds, const std::function<bool()>& done = {});

    void Press(Vec2 world);
    // From where the pointer is, a frame per step.
    void Drag(Vec2 to, double seconds);
    void Release();
    void Swipe(Vec2 from, Vec2 to, double seconds = SWIPE_SECONDS);

    // Swipes the cuts of the hint of the level in play in reveal order, each after a pause of `pause` seconds
    // (the first counted from now), both ends moved by `nudge` as an inexact finger moves them, and stops
    // once the level is won. Nothing without such a level.
    void FollowHint(double pause, Vec2 nudge = {});

    // The level the in-game flow plays, or null.
    static LevelMap* LevelInPlay();
    // The flow has scored the level in play as won (not skipped).
    static bool LevelWon();

private:
    static Vec2 CanvasAt(Vec2 world);

    Game& game_;
};
