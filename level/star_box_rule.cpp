/*
 * Counts popped star boxes towards a level's goal. Each pop starts its own delayed routine, so
 * several checks can be pending at once; MarkCleaned changes play_ and those still in their delay
 * end uncounted.
 */
#include "level/star_box_rule.h"

#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {
// How long the refreshed goal line waits after a counted box.
constexpr float REFRESH_DELAY = 0.45f;
}  // namespace

void StarBoxRule::Reflect(FieldVisitor& visitor) {
    LevelMap::Reflect(visitor);
    visitor.Field("totalStarBox", totalStarBox);
}

void StarBoxRule::OnStarBoxDestroyed(Component&) {
    StartRoutine(DelayedCheck());
}

Routine StarBoxRule::DelayedCheck() {
    cleaning = false;
    // Copied before the first wait, so a clean during the delay shows as a difference.
    const uint32_t play = play_;
    float timer = CheckDelay();
    while (timer > 0.0f) {
        co_await Wait::frame();
        if (play != play_) {
            co_return;
        }
        timer -= scene().clock().deltaTime();
    }
    Check();
    if (RefreshAfterCheck()) {
        co_await Wait::seconds(REFRESH_DELAY);
        SetRequirement();
    }
}

void StarBoxRule::CountBox() {
    ++currentTotalStarBox;
    // Equality lets Finish run once: with a target of 3 the third box wins and a fourth does
    // nothing.
    if (currentTotalStarBox == totalStarBox) {
        Finish();
    }
}

void StarBoxRule::MarkCleaned() {
    cleaning = true;
    ++play_;
    currentTotalStarBox = 0;
}
