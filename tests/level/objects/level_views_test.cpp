/*
 * Draws the views of a star box, a goal zone and a star straight into a recorded vertex list,
 * without stepping the game, and measures what comes out. Each test changes fields of the
 * component or its child nodes, draws again at a time of its choosing and compares. Draw empties
 * the list first, so a measurement covers the latest draw alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "level/objects/deliver_zone.h"
#include "level/objects/deliver_zone_view.h"
#include "level/objects/star.h"
#include "level/objects/star_box.h"
#include "level/objects/star_box_view.h"
#include "level/objects/star_view.h"
#include "platform/engine/game.h"
#include "platform/physics/box_collider2d.h"
#include "platform/scene/node.h"
#include "tests/platform/render/drawn_frame.h"

namespace {

struct ViewWorld {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    DrawnFrame frame;

    // Draws at `time` seconds.
    DrawnFrame& Draw(const Renderer& view, double time = 0.0) {
        // Left uncleared, the vertices of earlier draws would still count in Widest and in the
        // triangle count.
        frame.list.Clear();
        DrawContext context{frame.list, frame.sprites, nullptr, time};
        view.Draw(context);
        return frame;
    }
    // The largest distance of a vertex from x = 0, which is half the width of a shape centred
    // there; an empty list gives 0.
    float Widest() const {
        float widest = 0.0f;
        for (const RenderVertex& vertex : frame.list.vertices()) {
            widest = std::max(widest, std::abs(vertex.position.x));
        }
        return widest;
    }
};

TEST(LevelViews, AStarBoxGrowsWithItsPartsAndPopsAway) {
    ViewWorld w;
    Node& node = w.game.scene().CreateNode("Box");
    node.AddComponent<BoxCollider2D>().SetSize({0.8f, 0.8f});
    auto& box = node.AddComponent<StarBox>();
    box.iconIndex = 2;
    Node& picture = w.game.scene().CreateNode("Box", &node);
    Node& icon = w.game.scene().CreateNode("Icon", &node);
    const auto& view = node.AddComponent<StarBoxView>();

    picture.transform().SetLocalScale({});
    icon.transform().SetLocalScale({});
    w.Draw(view);
    EXPECT_EQ(w.Widest(), 0.0f) << "an appearing box starts from nothing";
    picture.transform().SetLocalScale({1.0f, 1.0f});
    icon.transform().SetLocalScale({1.0f, 1.0f});
    w.Draw(view);
    EXPECT_FLOAT_EQ(w.Widest(), 0.4f);

    box.isDestroyed = true;
    // This draw starts the pop at 1.0, so the draw at 1.0 + POP_TIME lands on its end. Without it
    // the pop would only begin at the later draw.
    w.Draw(view, 1.0);
    EXPECT_GT(w.frame.triangles(), 0u) << "the pop starts where the box is";
    w.Draw(view, 1.0 + StarBoxView::POP_TIME);
    EXPECT_EQ(w.frame.triangles(), 0u);
}

TEST(LevelViews, AGoalZonesDashesTravelWithItsTextureOffset) {
    ViewWorld w;
    Node& node = w.game.scene().CreateNode("Zone");
    node.AddComponent<BoxCollider2D>().SetSize({2.0f, 1.0f});
    auto& zone = node.AddComponent<DeliverZone>();
    const auto& view = node.AddComponent<DeliverZoneView>();
    // The first dash on the bottom side that starts away from the corner.
    const auto firstDashStart = [&] {
        // 10 lies far outside the zone, whose right side is at x = 1, so it can only be returned
        // when no vertex passes the filter. The filter keeps the bottom side at y = -0.5 and
        // leaves out the corner at x = -1.
        float first = 10.0f;
        const auto& vertices = w.frame.list.vertices();
        for (const RenderVertex& vertex : vertices) {
            if (vertex.position.y < -0.45f && vertex.position.x > -0.9f) {
                first = std::min(first, vertex.position.x);
            }
        }
        return first;
    };
    w.Draw(view);
    const float resting = firstDashStart();
    zone.textureOffset = {-0.05f, 0.0f};
    w.Draw(view);
    // A negative offset moves the dashes towards positive x: -0.05 of a tile shifts the first
    // start right by 0.05 * TILE_LENGTH.
    EXPECT_NEAR(firstDashStart() - resting, 0.05f * DeliverZoneView::TILE_LENGTH, 1e-4f)
        << "a waiting zone's dashes run forwards along the bottom";
}

TEST(LevelViews, AStarIsDrawnInItsColourUntilItsPopHasPlayed) {
    ViewWorld w;
    Node& node = w.game.scene().CreateNode("Star");
    auto& star = node.AddComponent<Star>();
    star.spriteColor = {0.9f, 0.3f, 0.2f, 1.0f};
    const auto& view = node.AddComponent<StarView>();
    w.Draw(view);
    const auto& vertices = w.frame.list.vertices();
    EXPECT_TRUE(std::any_of(vertices.begin(), vertices.end(),
                            [&](const RenderVertex& vertex) { return vertex.color == star.spriteColor; }));

    star.isActivated = true;
    // The draw at 2.0 is needed to start the pop; the next one then falls on its end.
    w.Draw(view, 2.0);
    w.Draw(view, 2.0 + StarView::POP_TIME);
    EXPECT_EQ(w.frame.triangles(), 0u);
    star.Clean();
    w.Draw(view, 3.0);
    EXPECT_GT(w.frame.triangles(), 0u) << "a reset level shows it again";
}

}  // namespace
