/*
 * Exercises the pooled burst effects, the star pop-up and the spark streaks in a small scene
 * stepped frame by frame. The pooled tests fetch an effect from the manager, start it with Active
 * in its plain, coloured or piece form, and read the particle system's settings straight away;
 * frames are run only where live particles or the end of a burst matter. The star test uses a
 * recording manager instead, to see which follow-up effects are asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "audio_fx/effect_manager.h"
#include "audio_fx/explode_fx.h"
#include "audio_fx/fire_work_ps.h"
#include "audio_fx/mesh_effect_ps.h"
#include "audio_fx/spark_particles.h"
#include "audio_fx/star_pop_up_effect.h"
#include "content/particle_presets.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/slicer/piece_mesh.h"
#include "tests/audio_fx/effect_world.h"
#include "tests/support/recording_services.h"

namespace {

constexpr Color TEAL{0.1f, 0.7f, 0.6f, 1.0f};

struct PooledEffects : ::testing::Test {
    EffectWorld world;
    EffectManager& manager = world.Make("Services").AddComponent<EffectManager>();

    template <class Kind>
    Kind& Get(EffectType type) {
        // The cast checks that the manager's effect for this type is really of this kind, so tests
        // can reach the kind's own members.
        auto* kind = dynamic_cast<Kind*>(manager.GetEffect(type));
        EXPECT_NE(kind, nullptr);
        return *kind;
    }
    static Color StartColor(const ParticleSystem& system) { return system.main.startColor.min; }
};

TEST_F(PooledEffects, ExplodeIsBlackUnlessGivenTheBlocksColour) {
    auto& plain = Get<ExplodeFX>(EffectType::Explode);
    plain.Active({1.0f, 2.0f});
    EXPECT_EQ(StartColor(*plain.ps), ExplodeFX::BLACK);
    EXPECT_EQ(plain.transform().position(), (Vec2{1.0f, 2.0f}));
    EXPECT_TRUE(plain.IsActive());

    // The first effect is still active, so the manager must hand out another one; reusing it would
    // recolour a burst in play.
    auto& coloured = Get<ExplodeFX>(EffectType::Explode);
    EXPECT_NE(&coloured, &plain);
    coloured.Active({0.0f, 0.0f}, TEAL);
    EXPECT_EQ(StartColor(*coloured.ps), TEAL);
    // The settings are checked first; the frame lets the system emit, so a live particle's colour
    // can be checked too.
    world.Frames(1);
    EXPECT_EQ(coloured.ps->particles().front().color, TEAL);
}

TEST_F(PooledEffects, ColourFormsPaintTheParticlesOfTheKindsThatTakeAColour) {
    for (EffectType type : {EffectType::ExplodeFirework, EffectType::Smoke, EffectType::Coin2,
                            EffectType::EffectMesh, EffectType::WhiteSmokeAppear}) {
        SCOPED_TRACE(static_cast<int>(type));
        EffectAbstract* effect = manager.GetEffect(type);
        ASSERT_NE(effect, nullptr);
        effect->Active({0.5f, 0.5f}, TEAL);
        EXPECT_TRUE(effect->IsActive());
        EXPECT_EQ(StartColor(*effect->GetComponent<ParticleSystem>()), TEAL);
    }
}

TEST_F(PooledEffects, BurstsWithColoursOfTheirOwnIgnoreTheColourForm) {
    for (EffectType type : {EffectType::TNT, EffectType::LightingAppear}) {
        EffectAbstract* effect = manager.GetEffect(type);
        effect->Active({0.0f, 0.0f}, TEAL);
        // The coloured form must leave the effect switched off; the plain form then starts the
        // same object.
        EXPECT_FALSE(effect->IsActive());
        EXPECT_FALSE(effect->node().activeSelf());
        effect->Active({0.0f, 0.0f});
        EXPECT_TRUE(effect->IsActive());
    }
}

TEST_F(PooledEffects, FireworkRocketsRiseFromAboveTheirStartTowardTheMiddle) {
    const Vec2 starts[] = {{3.0f, -2.0f}, {-4.0f, 0.0f}, {0.0f, -3.0f}, {0.0f, 5.0f}};
    for (Vec2 start : starts) {
        SCOPED_TRACE(testing::Message() << start.x << "," << start.y);
        auto& firework = Get<FireWorkPS>(EffectType::FireworkDestroy);
        firework.Active(start, TEAL);
        EXPECT_NEAR(Distance(firework.transform().position(), start + FireWorkPS::LIFT), 0.0f, 1e-5f);
        const Vec2 up = firework.transform().TransformPoint({0.0f, 1.0f}) - firework.transform().position();
        // The aim is taken from the start, not from the lifted position. A start equal to AIM has
        // no direction, so straight up is expected there instead of a normalised zero vector.
        const Vec2 aim = FireWorkPS::AIM - start;
        const Vec2 expected = aim.LengthSquared() > 0.0f ? aim.Normalized() : Vec2{0.0f, 1.0f};
        EXPECT_NEAR(up.x, expected.x, 1e-4f);
        EXPECT_NEAR(up.y, expected.y, 1e-4f);
        for (const Ref<ParticleSystem>& system : firework.ps) {
            EXPECT_TRUE(system->isPlaying());
            EXPECT_EQ(StartColor(*system), TEAL);
        }
        EXPECT_TRUE(firework.IsActive());
    }
}

struct PieceFixture : PooledEffects {
    Node& piece = world.Make("Piece");
    PieceMesh& mesh = piece.AddComponent<PieceMesh>();

    void SetUp() override {
        // The move and the uneven scale make the outline's world points differ from its local
        // ones, so a missed transform shows.
        piece.transform().SetLocalPosition({2.0f, 1.0f});
        piece.transform().SetLocalScale({2.0f, 0.5f});
        mesh.mesh.vertices = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        mesh.fillColor = TEAL;
    }
};

TEST_F(PieceFixture, CrumbsComeFromThePiecesOutlineInItsColourAndProportions) {
    auto& crumbs = Get<MeshEffectPS>(EffectType::EffectMesh);
    crumbs.Active(piece.transform().position(), mesh);
    const ParticleSystem& system = *crumbs.ps;
    EXPECT_EQ(system.shape.shapeType, ParticleShapeType::MeshEdges);
    EXPECT_EQ(system.shape.radiusMode, ParticleSpawnMode::Random);
    ASSERT_EQ(system.shape.mesh.size(), 4u);
    // Corner 0 is (-0.5, -0.5): scaled by (2, 0.5) to (-1, -0.25), then moved by (2, 1) to (1,
    // 0.75).
    EXPECT_EQ(system.shape.mesh[0], (Vec2{1.0f, 0.75f}));
    EXPECT_EQ(system.shape.mesh[2], (Vec2{3.0f, 1.25f}));
    EXPECT_TRUE(system.main.startSize3D);
    EXPECT_FLOAT_EQ(system.main.startSizeX.min, 0.2f);
    // The crumb's height is divided by the piece's height-to-width ratio: 0.2 / 0.25 = 0.8.
    EXPECT_FLOAT_EQ(system.main.startSizeY.min, 0.2f / (0.5f / 2.0f));
    EXPECT_EQ(StartColor(system), TEAL);
    EXPECT_TRUE(system.isPlaying());

    world.Frames(1);
    for (const Particle& crumb : system.particles()) {
        // The outline spans x from 1 to 3; the 0.1 on either side leaves room for one frame of
        // movement.
        EXPECT_GE(crumb.position.x, 0.9f);
        EXPECT_LE(crumb.position.x, 3.1f);
    }
}

TEST_F(PieceFixture, ACrumbBurstWithoutAPieceForgetsTheLastPiecesOutline) {
    auto& crumbs = Get<MeshEffectPS>(EffectType::EffectMesh);
    crumbs.Active({0.0f, 0.0f}, mesh);
    // Long enough for the burst to end, so that the manager hands out the same object again; the
    // next two checks confirm both before it is reused.
    world.Run(1.5);
    ASSERT_FALSE(crumbs.IsActive());
    ASSERT_EQ(&Get<MeshEffectPS>(EffectType::EffectMesh), &crumbs);
    crumbs.Active({-3.0f, 0.0f}, Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_NE(crumbs.ps->shape.shapeType, ParticleShapeType::MeshEdges);
    // The piece had set this to 0.8, so a leftover would fail here.
    EXPECT_FALSE(crumbs.ps->main.startSizeY.min > 0.2f);
}

TEST_F(PieceFixture, APieceWithoutSizeIsLoggedAndGetsSquareCrumbs) {
    // A height of zero makes the ratio zero, and dividing the crumb size by it would give no
    // finite height.
    piece.transform().SetLocalScale({2.0f, 0.0f});
    auto& crumbs = Get<MeshEffectPS>(EffectType::EffectMesh);
    crumbs.Active({0.0f, 0.0f}, mesh);
    EXPECT_FLOAT_EQ(crumbs.ps->main.startSizeY.min, MeshEffectPS::CRUMB_SIZE);
    EXPECT_TRUE(world.game.log().Contains("has no size"));
}

TEST(StarPopUpEffectTest, PopsIntoDustAndAFireworkOfItsColourWhereTheStarRose) {
    EffectWorld world;
    auto& recorder = world.Make("Services").AddComponent<RecordingEffectManager>();
    Node& node = world.Make("Star Pop Up");
    Node& star = world.Make("Star", &node);
    auto& effect = node.AddComponent<StarPopUpEffect>();
    effect.star = &star;
    effect.sr = &star.AddComponent<SpriteRenderer>();
    effect.glowSr = &world.Make("Glow", &star).AddComponent<SpriteRenderer>();
    node.SetActive(false);

    effect.Active({1.0f, -1.0f}, TEAL);
    EXPECT_TRUE(effect.IsActive());
    EXPECT_EQ(effect.sr->color, TEAL);
    EXPECT_EQ(effect.glowSr->color, TEAL);
    // Halfway through, nothing may have been asked for yet. The second run goes 0.05 seconds past
    // the end, so rounding in the frame steps can't leave the pop unfinished.
    world.Run(StarPopUpEffect::POP_TIME * 0.5);
    EXPECT_TRUE(effect.IsActive());
    EXPECT_TRUE(recorder.shown.empty());

    world.Run(StarPopUpEffect::POP_TIME * 0.5 + 0.05);
    EXPECT_FALSE(effect.IsActive());
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].type, EffectType::dirtEffect);
    EXPECT_EQ(recorder.shown[0].strength, StarPopUpEffect::DUST_STRENGTH);
    EXPECT_EQ(recorder.shown[0].position, (Vec2{1.0f, -1.0f}));
    EXPECT_EQ(recorder.shown[1].type, EffectType::ExplodeFirework);
    EXPECT_EQ(recorder.shown[1].color, TEAL);
    // The dust stays where the star started, while the firework goes off RISE higher.
    EXPECT_NEAR(recorder.shown[1].position.y, -1.0f + StarPopUpEffect::RISE, 1e-5f);
}

// Plays its sparks from inside a frame, as game code does.
class SparkTrigger : public ComponentBase<SparkTrigger> {
public:
    Ref<SparkParticles> sparks;
    bool fired = false;
    void Update() override {
        // Fires once, so later frames don't start the sparks again and the test sees a single
        // burst.
        if (!fired && sparks) {
            fired = true;
            sparks->Play();
        }
    }
};

TEST(SparkParticlesTest, SparksPointTheWayTheyFlyOneFrameAfterPlaying) {
    EffectWorld world;
    Node& node = world.Make("Sparks");
    auto& system = node.AddComponent<ParticleSystem>();
    ParticlePresets::SparkStreaks(system);
    system.emission.bursts = {ParticleBurst(0.0f, 40)};
    system.main.maxParticles = 40;
    auto& sparks = node.AddComponent<SparkParticles>();
    world.Make("Trigger").AddComponent<SparkTrigger>().sparks = &sparks;

    world.Frames(2);
    ASSERT_EQ(system.particleCount(), 40);
    int turned = 0;
    for (const Particle& spark : system.particles()) {
        // The heading is in degrees, as the rotation is: a velocity of (1, 1) gives 45.
        const float heading =
            std::atan2(spark.velocity.y, spark.velocity.x) * 180.0f / std::numbers::pi_v<float>;
        turned += std::abs(spark.rotation - heading) < 1.0f ? 1 : 0;
    }
    // At least a buffer's worth must be turned; a few more may match by chance, but not all 40.
    EXPECT_GE(turned, SparkParticles::BUFFER_SIZE);
    EXPECT_LT(turned, 40);
}

TEST(SparkParticlesTest, SparksWithoutASystemAreLogged) {
    EffectWorld world;
    world.Make("Sparks").AddComponent<SparkParticles>().Play();
    EXPECT_TRUE(world.game.log().Contains("have no particle system"));
}

}  // namespace
