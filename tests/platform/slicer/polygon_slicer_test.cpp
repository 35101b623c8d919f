/*
 * Cuts bodies in a real game scene with PolygonSlicer and checks the pieces that take their place.
 * Slicing builds the bodies and runs CutAll with two hooks that write to a shared log, so that the
 * order of events can be checked as well as the results. A table covers which segments divide an
 * outline; the other tests cover what a piece inherits, hook order, limits and layers, and cutting
 * a piece again.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "platform/engine/game.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/slicer/piece_mesh.h"
#include "platform/slicer/polygon_slicer.h"
#include "platform/slicer/sliceable_body.h"

namespace {

// A component of the game's kind riding on a sliceable body: fields to copy, a reference to re-point.
class Rider : public ComponentBase<Rider> {
public:
    int32_t colour = 0;
    Ref<Rigidbody2D> body;
    // A copy on a piece keeps the value of colour but must get its own body reference, so one
    // field of each kind is visited.
    void Reflect(FieldVisitor& visitor) override {
        visitor.Field("colour", colour);
        visitor.Field("body", body);
    }
};

struct Slicing {
    Game game{Game::Settings{.profilePath = "", .seed = 3, .captureLog = true}};
    // Declared after game, whose scene it takes: members are built in order of declaration.
    PolygonSlicer slicer{game.scene()};
    std::vector<std::string> hookLog;

    // Builds a 2 x 2 box centred on position, or the given outline when it is not empty.
    Node& Body(const std::string& name, Vec2 position, std::vector<Vec2> outline = {}) {
        Node& node = game.scene().CreateNode(name);
        node.SetActive(false);
        node.tag = "Block";
        node.layer = 3;
        node.transform().SetLocalPosition(position);
        auto& rigidbody = node.AddComponent<Rigidbody2D>();
        rigidbody.SetMass(6.0f);
        rigidbody.SetGravityScale(0.0f);
        if (outline.empty()) {
            node.AddComponent<BoxCollider2D>().SetSize({2.0f, 2.0f});
        } else {
            node.AddComponent<PolygonCollider2D>().SetPaths({outline});
        }
        auto& sliceable = node.AddComponent<SliceableBody>();
        sliceable.fillColor = Color{1.0f, 0.0f, 0.0f, 1.0f};
        auto& rider = node.AddComponent<Rider>();
        rider.colour = 7;
        rider.body = &rigidbody;
        node.SetActive(true);
        return node;
    }

    // The mask is matched with SliceableBody::slicingLayer, not with node.layer: these bodies have
    // node.layer 3, yet bit 1 cuts them.
    std::vector<SliceResult> Cut(Vec2 a, Vec2 b, uint32_t layers = PolygonSlicer::LayerBit(1)) {
        return slicer.CutAll(
            a, b, layers,
            [this](Node& body) {
                // The suffix appears if the first piece already exists when the body's hook runs,
                // so a plain entry proves that the hook came first.
                hookLog.push_back("cut " + body.name +
                                  (game.scene().Find("CLONE " + body.name + " (1)") ? " after pieces" : ""));
            },
            [this](Node& piece) { hookLog.push_back("piece " + piece.name); });
    }
};

const std::vector<Vec2> U_SHAPE = {{-3, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {-2, 1}, {-2, 3}, {-3, 3}};

struct CutCase {
    const char* name;
    std::vector<Vec2> outline;
    Vec2 a, b;
    size_t pieces;

    friend void PrintTo(const CutCase& cut, std::ostream* out) { *out << cut.name; }
};

class Cuts : public testing::TestWithParam<CutCase> {};

TEST_P(Cuts, MakeTheRightPieces) {
    Slicing s;
    Node& body = s.Body("Box", {0, 0}, GetParam().outline);
    const auto results = s.Cut(GetParam().a, GetParam().b);
    const size_t made = results.empty() ? 0 : results[0].pieces.size();
    EXPECT_EQ(made, GetParam().pieces);
    EXPECT_EQ(body.activeSelf(), GetParam().pieces == 0) << "a cut body is switched off, an uncut one stays";
}

// The empty outline is the box with corners at -1 and 1. The U has arms at x from -3 to -2 and 2
// to 3 above a base of height 1, so a cut at y = 2 frees two tips and leaves the base, three
// pieces.
INSTANTIATE_TEST_SUITE_P(PolygonSlicer, Cuts,
                         testing::Values(CutCase{"BoxThroughTheMiddle", {}, {-5, 0.2f}, {5, -0.3f}, 2},
                                         CutCase{"ThroughAVertex", {}, {-3, -3}, {3, 3}, 2},
                                         CutCase{"AlongAnEdge", {}, {-5, 1}, {5, 1}, 0},
                                         CutCase{"GrazingACorner", {}, {0, 3}, {3, 0}, 0},
                                         CutCase{"EndingInside", {}, {-5, 0}, {0, 0}, 0},
                                         CutCase{"MissingIt", {}, {-5, 5}, {5, 5}, 0},
                                         CutCase{"UShapeAcrossBothArms", U_SHAPE, {-5, 2}, {5, 2}, 2 + 1}),
                         [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

TEST(PolygonSlicer, PiecesCarryTheBodysComponentsSettingsAndMotion) {
    Slicing s;
    Node& body = s.Body("Box", {1, 1});
    auto* rigidbody = body.GetComponent<Rigidbody2D>();
    rigidbody->SetAngularDrag(0.7f);
    rigidbody->SetVelocity({2.0f, 0.0f});
    rigidbody->SetAngularVelocity(90.0f);
    s.game.Step(1.0 / 60.0);
    // Read after the step and before the cut, because the pieces must continue the motion the body
    // has at that moment, not the values set above.
    const Vec2 velocity = rigidbody->velocity();
    const float spin = rigidbody->angularVelocity();
    const Vec2 center = rigidbody->worldCenterOfMass();

    const auto results = s.Cut({-5, 1.0f}, {5, 1.2f});
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].pieces.size(), 2u);
    float mass = 0.0f;
    for (const Ref<Node>& pieceRef : results[0].pieces) {
        Node& piece = *pieceRef;
        EXPECT_EQ(piece.tag, "Block");
        EXPECT_EQ(piece.layer, 3);
        EXPECT_EQ(piece.parent(), body.parent());
        auto* pieceBody = piece.GetComponent<Rigidbody2D>();
        ASSERT_NE(pieceBody, nullptr);
        mass += pieceBody->mass();
        EXPECT_FLOAT_EQ(pieceBody->angularDrag(), 0.7f);
        EXPECT_FLOAT_EQ(pieceBody->angularVelocity(), spin);
        // A point on a turning body moves at the centre's velocity plus omega times the arm turned
        // a quarter. At 90 degrees a second omega is about 1.571, so a piece whose centre is 0.5
        // above the body's gets 0.785 less x velocity.
        const Vec2 arm = pieceBody->worldCenterOfMass() - center;
        const float omega = spin * 3.14159265f / 180.0f;
        EXPECT_NEAR(pieceBody->velocity().x, velocity.x - omega * arm.y, 1e-3f);
        EXPECT_NEAR(pieceBody->velocity().y, velocity.y + omega * arm.x, 1e-3f);
        EXPECT_EQ(piece.GetComponents<PolygonCollider2D>().size(), 1u);
        EXPECT_EQ(piece.GetComponent<BoxCollider2D>(), nullptr) << "the body's own shape stays behind";
        EXPECT_EQ(piece.GetComponent<SliceableBody>()->sliceCount, 1);
        EXPECT_EQ(piece.GetComponent<PieceMesh>()->fillColor, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
        EXPECT_FALSE(piece.GetComponent<PieceMesh>()->mesh.indices.empty());
        auto* rider = piece.GetComponent<Rider>();
        EXPECT_EQ(rider->colour, 7);
        EXPECT_EQ(rider->body.Get(), pieceBody) << "references to the body follow it onto the piece";
    }
    EXPECT_NEAR(mass, 6.0f, 1e-4f) << "mass is shared by area";
    EXPECT_EQ(results[0].pieces[0]->name, "CLONE Box (1)");
    EXPECT_EQ(results[0].pieces[1]->name, "CLONE Box (2)");
}

TEST(PolygonSlicer, OneSwipeAcrossFiveBodiesCutsEachOnceWithItsHookFirst) {
    Slicing s;
    for (int i = 0; i < 5; ++i) {
        // Boxes 2 wide stand 3 apart, the last from x = 11 to 13, so a swipe from -2 to 15 passes
        // through each.
        s.Body("B" + std::to_string(i), {static_cast<float>(i) * 3.0f, 0.0f});
    }
    const auto results = s.Cut({-2, 0.1f}, {15, 0.3f});
    EXPECT_EQ(results.size(), 5u);
    EXPECT_TRUE(PolygonSlicer::AnyPieces(results));
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "B" + std::to_string(i);
        expected.insert(expected.end(),
                        {"cut " + name, "piece CLONE " + name + " (1)", "piece CLONE " + name + " (2)"});
    }
    EXPECT_EQ(s.hookLog, expected);
}

TEST(PolygonSlicer, LimitsAndLayersKeepBodiesWhole) {
    Slicing s;
    Node& limited = s.Body("Limited", {0, 0});
    auto* sliceable = limited.GetComponent<SliceableBody>();
    sliceable->limitSlices = true;
    sliceable->maxSliceCount = 1;
    // One slice used out of one allowed: the limit is already reached.
    sliceable->sliceCount = 1;
    Node& whole = s.Body("Whole", {4, 0});
    whole.GetComponent<SliceableBody>()->slicingLayer = 8;

    EXPECT_TRUE(s.Cut({-3, 0.1f}, {7, 0.1f}).empty());
    EXPECT_TRUE(limited.activeSelf());
    EXPECT_TRUE(whole.activeSelf());
    // Bit 8 matches Whole, which shows that the mask and not its shape kept it uncut above.
    EXPECT_EQ(s.Cut({-3, 0.1f}, {7, 0.1f}, PolygonSlicer::LayerBit(8)).size(), 1u);
}

TEST(PolygonSlicer, PiecesCanBeCutAgain) {
    Slicing s;
    s.Body("Box", {0, 0});
    const auto first = s.Cut({-5, 0.1f}, {5, 0.1f});
    ASSERT_EQ(first.size(), 1u);
    s.game.Step(1.0 / 60.0);
    // The first cut left an upper and a lower half, and this nearly upright one passes through
    // both, so two bodies are cut. Their pieces count one slice more than the halves.
    const auto second = s.Cut({0.1f, -5}, {0.2f, 5});
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].pieces[0]->GetComponent<SliceableBody>()->sliceCount, 2);
}

}  // namespace
