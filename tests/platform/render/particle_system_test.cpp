/*
 * Steps a particle system through short stretches of time and checks its particle count, state
 * flags, motion and drawn vertices. Each test builds its own ParticleFixture, adjusts the settings
 * of the system in it, starts particles with Play, Emit or activation, then advances with Run,
 * which goes through the game's clock, or with Simulate, which steps the system directly. Settings
 * come before the call that creates particles, since start values such as speed and size are taken
 * at birth. Where a test leaves startLifetime alone, its numbers rest on a lifetime of one second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/particle_system.h"
#include "tests/platform/render/drawn_frame.h"
#include "tests/platform/render/particle_fixture.h"

namespace {

TEST(ParticleSystem, BurstLivesItsLifetimeThenTheSystemStops) {
    ParticleFixture f;
    f.Burst(10);
    f.system.main.duration = 0.5f;
    f.system.main.looping = false;
    f.system.Play();

    // The three runs end at about 0.017, 0.917 and 1.067 s. The first falls inside the 0.5 s
    // cycle, the second after the cycle but before the particles reach one second, the third after
    // they have died.
    f.Run(1.0 / 60.0);
    EXPECT_EQ(f.system.particleCount(), 10);
    EXPECT_TRUE(f.system.isEmitting());

    f.Run(0.9);
    EXPECT_EQ(f.system.particleCount(), 10);
    EXPECT_FALSE(f.system.isEmitting()) << "the cycle of 0.5 s is over";
    EXPECT_TRUE(f.system.isPlaying()) << "its particles are still alive";
    EXPECT_FALSE(f.system.isStopped());

    f.Run(0.15);
    EXPECT_EQ(f.system.particleCount(), 0);
    EXPECT_FALSE(f.system.isPlaying());
    EXPECT_TRUE(f.system.isStopped());
}

TEST(ParticleSystem, RateOverTimeEmitsThatManyPerSecond) {
    ParticleFixture f;
    f.system.emission.rateOverTime = 30.0f;
    // Outlives the one second run, so no particle dies and the living count equals the number
    // emitted.
    f.system.main.startLifetime = 5.0f;
    f.system.Play();

    f.Run(1.0);

    EXPECT_NEAR(f.system.particleCount(), 30, 1);
}

TEST(ParticleSystem, LoopingRepeatsItsBurstsEveryCycle) {
    ParticleFixture f;
    f.Burst(5);
    f.system.main.duration = 0.5f;
    f.system.main.startLifetime = 10.0f;
    f.system.Play();

    // Cycles begin at 0, 0.5 and 1.0 s, so three bursts of 5 have fired by 1.1 s. The lifetime of
    // 10 s keeps all 15 alive to be counted.
    f.Run(1.1);

    EXPECT_EQ(f.system.particleCount(), 15);
}

TEST(ParticleSystem, StopLetsParticlesFinishWhileClearRemovesThem) {
    ParticleFixture f;
    f.Burst(10);
    f.system.emission.rateOverTime = 20.0f;
    f.system.Play();
    f.Run(0.5);
    const int alive = f.system.particleCount();

    // An explicit Stop ends isPlaying at once, even with particles alive, unlike a cycle that runs
    // out by itself, where isPlaying holds until the last particle dies.
    f.system.Stop();
    EXPECT_FALSE(f.system.isPlaying());
    EXPECT_FALSE(f.system.isEmitting());
    EXPECT_FALSE(f.system.isStopped()) << "particles are still on screen";
    // The oldest particles are 0.7 s old after this run, still under their lifetime. The next run
    // takes even the youngest past one second.
    f.Run(0.2);
    EXPECT_EQ(f.system.particleCount(), alive) << "no new ones, none dead yet";
    f.Run(1.0);
    EXPECT_TRUE(f.system.isStopped());

    f.system.Play();
    f.Run(0.5);
    f.system.Clear();
    EXPECT_EQ(f.system.particleCount(), 0);
    EXPECT_TRUE(f.system.isEmitting()) << "clearing does not stop the emission";

    // With true, Stop also removes the living particles, so the system counts as stopped without
    // another step.
    f.system.Stop(true);
    EXPECT_TRUE(f.system.isStopped());
}

TEST(ParticleSystem, PlayAndStopReachChildSystemsUnlessTold) {
    ParticleFixture f;
    Node& childNode = f.game.scene().CreateNode("Ring", &f.node);
    ParticleSystem& child = childNode.AddComponent<ParticleSystem>();
    child.main.playOnAwake = false;

    // Passing false keeps the call to this system alone. The Stop that follows returns the parent
    // to rest before the default Play, which does reach the child.
    f.system.Play(false);
    EXPECT_FALSE(child.isPlaying());
    f.system.Stop();
    f.system.Play();
    EXPECT_TRUE(child.isPlaying());
    // The first argument is about clearing, the second about children. The parent is now stopped
    // while the child still plays, and the plain Stop below has to reach the child through a
    // parent that is already stopped.
    f.system.Stop(false, false);
    EXPECT_TRUE(child.isPlaying());
    f.system.Stop();
    EXPECT_FALSE(child.isPlaying());
}

TEST(ParticleSystem, NeverHoldsMoreThanMaxParticles) {
    ParticleFixture f;
    f.Burst(50);
    f.system.main.maxParticles = 20;
    f.system.Play();
    f.Run(0.1);
    EXPECT_EQ(f.system.particleCount(), 20);

    f.system.Emit(100);
    EXPECT_EQ(f.system.particleCount(), 20);

    // A negative limit counts as zero. The 20 living particles are cleared first so that the final
    // count shows only what Emit added.
    f.system.main.maxParticles = -5;
    f.system.Clear();
    f.system.Emit(3);
    EXPECT_EQ(f.system.particleCount(), 0);
}

TEST(ParticleSystem, GravityAndDragBendTheFlight) {
    ParticleFixture f;
    // Without a shape the particle starts at the node itself, which the check on its height relies
    // on.
    f.system.shape.enabled = false;
    f.system.main.startSpeed = 0.0f;
    f.system.main.gravityModifier = 1.0f;
    f.system.Emit(1);

    f.system.Simulate(0.5f);

    const Particle& falling = f.system.particles()[0];
    EXPECT_NEAR(falling.velocity.y, -9.81f * 0.5f, 1e-3f);
    // The exact fall is 0.5 × 9.81 × 0.25, about 1.23 units. The wide tolerance leaves room for
    // the error of moving in steps, while the velocity, a plain sum of the steps, is held to 1e-3.
    EXPECT_NEAR(falling.position.y, -0.5f * 9.81f * 0.25f, 0.1f);

    f.system.Clear();
    f.system.main.gravityModifier = 0.0f;
    f.system.main.startSpeed = 4.0f;
    f.system.main.drag = 2.0f;
    f.system.Emit(1);
    f.system.Simulate(0.5f);
    // Drag shrinks speed exponentially: 4 × exp(-2 × 0.5) is about 1.47. Comparing the length
    // leaves the direction of flight open.
    EXPECT_NEAR(f.system.particles()[0].velocity.Length(), 4.0f * std::exp(-1.0f), 1e-3f);
}

// Where each particle is drawn: the centre of its quad.
std::vector<Vec2> DrawnCentres(const ParticleSystem& system) {
    DrawnFrame frame;
    frame.Of(system);
    std::vector<Vec2> centres;
    const auto& vertices = frame.list.vertices();
    // Four vertices make one quad, and the first and third are opposite corners, so their midpoint
    // is the centre even for a turned quad: (0, 0) and (2, 2) give (1, 1). Adding 3 to the index,
    // instead of subtracting from the size, keeps an empty list from wrapping around.
    for (size_t first = 0; first + 3 < vertices.size(); first += 4) {
        centres.push_back((vertices[first].position + vertices[first + 2].position) * 0.5f);
    }
    return centres;
}

TEST(ParticleSystem, LocalParticlesFollowTheNodeWhileWorldParticlesStayBehind) {
    for (const auto space : {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
        ParticleFixture f;
        f.system.shape.enabled = false;
        f.system.main.startSpeed = 0.0f;
        f.system.main.simulationSpace = space;
        f.node.transform().SetPosition({1.0f, 0.0f});
        f.system.Emit(1);

        // The node moves after the particle is born, and the particle has no speed of its own, so
        // any difference between the two spaces comes from this move alone.
        f.node.transform().SetPosition({6.0f, 2.0f});
        f.Run(0.1);

        const Vec2 expected = space == ParticleSimulationSpace::Local ? Vec2{6.0f, 2.0f} : Vec2{1.0f, 0.0f};
        const std::vector<Vec2> centres = DrawnCentres(f.system);
        ASSERT_EQ(centres.size(), 1u);
        EXPECT_NEAR(centres[0].x, expected.x, 1e-4f);
        EXPECT_NEAR(centres[0].y, expected.y, 1e-4f);
    }
}

TEST(ParticleSystem, SameSeedPlaysTheSameParticles) {
    auto play = [](uint64_t seed) {
        ParticleFixture f(seed);
        // The burst count, speed and colour are all ranges, so each draws on the random generator
        // and a change of seed shows up in the state.
        f.system.emission.bursts = {ParticleBurst(0.0f, 5, 15)};
        f.system.emission.rateOverTime = 12.0f;
        f.system.main.startSpeed = {1.0f, 3.0f};
        f.system.main.startColor = {Color{1.0f, 0.0f, 0.0f, 1.0f}, Color{0.0f, 0.0f, 1.0f, 1.0f}};
        f.system.Play();
        f.Run(0.7);
        std::vector<float> state;
        for (const Particle& particle : f.system.particles()) {
            state.insert(state.end(), {particle.position.x, particle.position.y, particle.color.r});
        }
        return state;
    };

    // The floats are compared exactly, without tolerance, because a repeated seed must give the
    // very same run. The vectors also differ when only the number of particles does.
    EXPECT_EQ(play(3), play(3));
    EXPECT_NE(play(3), play(4));
}

TEST(ParticleSystem, StretchedParticlesStreakBackAlongTheirVelocity) {
    ParticleFixture f;
    f.system.shape.enabled = false;
    f.system.main.startSpeed = 0.0f;
    f.system.main.startSize = 0.1f;
    f.system.renderer.renderMode = ParticleRenderMode::Stretched;
    f.system.renderer.velocityScale = 0.5f;
    f.system.renderer.sprite = "spark";
    f.system.Emit(1);
    // Set by hand after Emit, since startSpeed is zero, so that the streak has a known direction
    // and length.
    f.system.particles()[0].velocity = {0.0f, 2.0f};

    DrawnFrame frame;
    frame.Of(f.system);

    // Length 0.1 + 2 × 0.5 from the tail below up to the head at the particle; 0.1 wide.
    EXPECT_EQ(frame.list.batches()[0].texture, 9u);
    const Vec2 tail = (frame.Vertex(0).position + frame.Vertex(3).position) * 0.5f;
    const Vec2 head = (frame.Vertex(1).position + frame.Vertex(2).position) * 0.5f;
    EXPECT_NEAR(head.y, 0.0f, 1e-5f);
    EXPECT_NEAR(tail.y, -1.1f, 1e-5f);
    EXPECT_NEAR(Distance(frame.Vertex(1).position, frame.Vertex(2).position), 0.1f, 1e-5f);
}

TEST(ParticleSystem, ColourAndSizeChangeOverTheLifetime) {
    ParticleFixture f;
    f.system.shape.enabled = false;
    f.system.main.startSpeed = 0.0f;
    f.system.main.startSize = 0.4f;
    f.system.main.startColor = Color{1.0f, 0.5f, 0.0f, 1.0f};
    f.system.colorOverLifetime = {true, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};
    f.system.sizeOverLifetime = {true, 1.0f, 0.5f};
    f.system.renderer.blend = BlendMode::Additive;
    f.system.Emit(1);
    // Half the lifetime passes, so each curve is read at its middle: alpha falls from 1 to 0.5,
    // and the size is 0.4 × 0.75 = 0.3. Green stays 0.5 because the lifetime colour multiplies the
    // start colour.
    f.system.Simulate(0.5f);

    DrawnFrame frame;
    frame.Of(f.system);

    EXPECT_EQ(frame.list.batches()[0].blend, BlendMode::Additive);
    EXPECT_NEAR(frame.Vertex(0).color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(frame.Vertex(0).color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(Distance(frame.Vertex(0).position, frame.Vertex(1).position), 0.3f, 1e-4f);
    EXPECT_EQ(frame.Vertex(0).uv, (Vec2{0.0f, 0.0f})) << "soft_circle's corner in the atlas";
    EXPECT_EQ(frame.Vertex(2).uv, (Vec2{0.25f, 0.25f}));
}

TEST(ParticleSystem, PlaysOnAwakeWhenSwitchedOnAndClearsWhenSwitchedOff) {
    ParticleFixture f;
    f.system.main.playOnAwake = true;
    f.system.emission.rateOverTime = 60.0f;
    // The node is switched off and on again so that playOnAwake, set after the fixture was built,
    // takes effect.
    f.node.SetActive(false);
    f.node.SetActive(true);
    EXPECT_TRUE(f.system.isPlaying());

    f.Run(0.5);
    EXPECT_GT(f.system.particleCount(), 0);
    f.node.SetActive(false);
    EXPECT_TRUE(f.system.isStopped());

    // With playOnAwake off, switching the node on again must not resume the emission that the
    // switch off ended.
    f.system.main.playOnAwake = false;
    f.node.SetActive(true);
    f.Run(0.1);
    EXPECT_FALSE(f.system.isPlaying());
}

TEST(ParticleSystem, RunsOnGameTimeUnlessToldToUseRealTime) {
    for (const bool unscaled : {false, true}) {
        ParticleFixture f;
        f.system.emission.rateOverTime = 60.0f;
        f.system.useUnscaledTime = unscaled;
        // Game time stands still at scale 0, so particles can appear only if the system follows
        // real time.
        f.game.clock().SetTimeScale(0.0f);
        f.system.Play();
        f.Run(0.5);
        EXPECT_EQ(f.system.particleCount() > 0, unscaled) << "unscaled " << unscaled;
    }
}

TEST(ParticleSystem, NonsenseStepsAreIgnoredOrCut) {
    ParticleFixture f;
    f.system.emission.rateOverTime = 10.0f;
    f.system.main.startLifetime = 1000.0f;
    f.system.Play();

    f.system.Simulate(-1.0f);
    f.system.Simulate(std::nanf(""));
    EXPECT_EQ(f.system.time(), 0.0f);

    // The step is cut to 60 s: at 10 particles a second that gives about 600. The lifetime of 1000
    // s keeps them all alive, so the count measures the time simulated.
    f.system.Simulate(1e6f);
    EXPECT_TRUE(f.game.log().Contains("cannot simulate"));
    EXPECT_NEAR(f.system.particleCount(), 600, 1);
}

}  // namespace
