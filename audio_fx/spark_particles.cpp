/*
 * Starts a particle system and, a frame later, turns its live particles to face their velocity.
 * Play starts the routine that does the turning, and both work on the system found in Awake or set
 * beforehand.
 */
#include "audio_fx/spark_particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/scene/node.h"

void SparkParticles::Reflect(FieldVisitor& visitor) {
    visitor.Field("system", system);
}

void SparkParticles::Awake() {
    if (!system) {
        system = GetComponent<ParticleSystem>();
    }
}

void SparkParticles::Play() {
    ParticleSystem* sparks = system.Get();
    if (sparks == nullptr) {
        Log::Current().Error("Sparks on '" + node().name + "' have no particle system");
        return;
    }
    sparks->Play();
    // On an inactive node the sparks are played but not turned.
    if (node().activeInHierarchy()) {
        StartRoutine(AlignNextFrame());
    }
}

Routine SparkParticles::AlignNextFrame() {
    co_await Wait::frame();
    // Looked up again because the system may have gone during the wait.
    ParticleSystem* sparks = system.Get();
    if (sparks == nullptr) {
        co_return;
    }
    const auto live = sparks->particles();
    const size_t count = std::min(live.size(), static_cast<size_t>(BUFFER_SIZE));
    for (size_t index = 0; index < count; ++index) {
        Particle& spark = live[index];
        // The angle is in degrees from the x axis: velocity (0, 3) gives 90, (-1, 0) gives 180.
        spark.rotation = std::atan2(spark.velocity.y, spark.velocity.x) * 180.0f / std::numbers::pi_v<float>;
    }
}
