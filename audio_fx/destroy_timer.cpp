/*
 * Stamps the clock's real time in Start, then has Update destroy the whole node once more than
 * LIFETIME_MS has passed.
 */
#include "audio_fx/destroy_timer.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

double NowMs(const Scene& scene) {
    return scene.clock().realtimeSinceStartup() * 1000.0;
}

}  // namespace

void DestroyTimer::Start() {
    startedAt_ = NowMs(scene());
}

void DestroyTimer::Update() {
    if (NowMs(scene()) - startedAt_ > LIFETIME_MS) {
        scene().Destroy(node());
    }
}
