/*
 * Follows a press from frame to frame: the press stores the start, held frames add up the time,
 * and the release lets Finish judge the whole movement.
 */
#include "interface/swipe_handler.h"

#include <cmath>

#include "base/i_on_swipe.h"
#include "platform/engine/game.h"
#include "platform/input/pointer.h"

void SwipeHandler::Update() {
    const Pointer* pointer = Pointer::Current();
    if (pointer == nullptr || !(pointer->held() || pointer->up())) {
        return;
    }
    // Added before the press resets it, so the press frame itself counts as 0.
    touchTime += Game::Current() != nullptr ? Game::Current()->clock().deltaTime() : 0.0f;
    const Vec2 at = pointer->worldPosition();
    if (at.y > top || at.y < above) {
        return;
    }
    if (pointer->down()) {
        touchTime = 0.0f;
        lastPos = at;
    } else if (pointer->up()) {
        Finish(at);
    }
}

void SwipeHandler::Finish(Vec2 end) const {
    const Vec2 d = end - lastPos;
    // With the defaults, 25 across and 0.5 up in 0.1 seconds passes, while 15 across is too short.
    if (std::abs(d.y) > 1.0f || std::abs(d.x) < maxDistance || touchTime > time) {
        return;
    }
    auto* listener = GetComponent<IOnSwipe>();
    if (listener == nullptr) {
        return;
    }
    if (d.x > 0.0f) {
        listener->OnSwipeRight();
    } else {
        listener->OnSwipeLeft();
    }
}
