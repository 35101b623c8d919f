/*
 * Drives a headless game by moving its pointer and stepping it one fixed frame at a time. Each
 * pointer change is followed by a frame, so the game runs with the pointer down, at each point of
 * the drag and up again. FollowHint builds on this, alternating Wait and Swipe until the flow
 * scores a win or the hint runs out.
 */
#include "tools/player_hand.h"

#include <algorithm>

#include "flow/game_controller.h"
#include "level/hints/hint.h"
#include "level/level_map.h"
#include "platform/engine/game.h"
#include "platform/render/camera.h"
#include "platform/render/window.h"

void PlayerHand::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        game_.Step(FRAME);
    }
}

bool PlayerHand::Wait(double seconds, const std::function<bool()>& done) {
    // Adding 0.5 rounds to the nearest frame: 0.5 s is 30 frames, even if the division comes out
    // just under 30.
    const int frames = static_cast<int>(seconds / FRAME + 0.5);
    for (int frame = 0; frame < frames; ++frame) {
        game_.Step(FRAME);
        // Asked after each step, so a wait of 0 seconds returns false without asking.
        if (done && done()) {
            return true;
        }
    }
    return false;
}

// Scripts and hints place the pointer in world units; the interface hit-tests it in canvas units.
Vec2 PlayerHand::CanvasAt(Vec2 world) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return world;
    }
    const PixelRect viewport = Camera::ViewportFor(Window::Settings{}.size);
    return Camera::PixelToCanvas(camera->WorldToPixel(world, viewport), viewport);
}

void PlayerHand::Press(Vec2 world) {
    game_.pointer().Press(world, CanvasAt(world));
    Frames(1);
}

void PlayerHand::Drag(Vec2 to, double seconds) {
    const Vec2 from = game_.pointer().worldPosition();
    // A 0.2 s swipe takes 12 steps; at least one is made, so the pointer reaches `to` even for 0
    // seconds.
    const int steps = std::max(1, static_cast<int>(seconds / FRAME + 0.5));
    for (int step = 1; step <= steps; ++step) {
        const Vec2 at = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        game_.pointer().MoveTo(at, CanvasAt(at));
        Frames(1);
    }
}

void PlayerHand::Release() {
    game_.pointer().Release();
    Frames(1);
}

void PlayerHand::Swipe(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    Drag(to, seconds);
    Release();
}

void PlayerHand::FollowHint(double pause, Vec2 nudge) {
    const LevelMap* map = LevelInPlay();
    if (map == nullptr || !map->hint) {
        return;
    }
    for (const auto& [a, b] : map->hint->Solution()) {
        // The win is also checked before waiting, because a pause of 0 would never ask.
        if (LevelWon() || Wait(pause, LevelWon)) {
            return;
        }
        Swipe(a + nudge, b + nudge);
    }
}

LevelMap* PlayerHand::LevelInPlay() {
    return GameController::Instance != nullptr ? GameController::Instance->SelectedLevelMap() : nullptr;
}

bool PlayerHand::LevelWon() {
    const LevelMap* map = LevelInPlay();
    return map != nullptr && map->isChecked && map->totalEarnedStar > 0;
}
