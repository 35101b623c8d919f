/*
 * Renders a particle and a line through a whole frame and samples pixels inside and just outside
 * each of them.
 */
#include <gtest/gtest.h>

#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "tests/platform/render/render_fixture.h"

namespace {

constexpr Color ORANGE{1.0f, 0.5f, 0.0f, 1.0f};

// Through the real scene renderer and the SDL software device: what the player would see.
TEST(EffectFrame, ParticlesAndLinesReachTheScreen) {
    RenderFixture frame;
    Node& puff = frame.game.scene().CreateNode("Puff");
    puff.transform().SetPosition({1.0f, 1.0f});
    ParticleSystem& particles = puff.AddComponent<ParticleSystem>();
    particles.main.playOnAwake = false;
    // No speed and no shape keep the particle on its node at (1, 1). With size 1 it reaches 0.5
    // from there, so the sample at y = 1.8 must show the background.
    particles.main.startSpeed = 0.0f;
    particles.main.startSize = 1.0f;
    particles.main.startColor = ORANGE;
    particles.shape.enabled = false;
    particles.renderer.sprite = "";
    particles.Emit(1);
    LineRenderer& line = frame.game.scene().CreateNode("Swipe").AddComponent<LineRenderer>();
    line.SetPositions(std::vector<Vec2>{{-2.0f, -1.0f}, {2.0f, -1.0f}});
    // A width of 0.4 around y = −1 covers −1.2 to −0.8, which leaves the sample at −1.4 clear of
    // the line.
    line.startWidth = line.endWidth = 0.4f;
    line.startColor = line.endColor = ORANGE;

    frame.Render();

    EXPECT_TRUE(Near(frame.AtWorld({1.0f, 1.0f}), ORANGE));
    EXPECT_TRUE(Near(frame.AtWorld({1.0f, 1.8f}), RenderFixture::BACKGROUND));
    EXPECT_TRUE(Near(frame.AtWorld({0.0f, -1.0f}), ORANGE));
    EXPECT_TRUE(Near(frame.AtWorld({0.0f, -1.4f}), RenderFixture::BACKGROUND));
}

}  // namespace
