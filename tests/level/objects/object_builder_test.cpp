/*
 * Hands hand-made records to ObjectBuilderHandler::GetObject and checks the node that comes back.
 * The builder component on the record's template decides how the extra data is used: both builders
 * set up the block, but only the polygon one replaces the collider's shape. A record with bad
 * extra data still gives a node, and one without a template gives null.
 */
#include <gtest/gtest.h>

#include "level/objects/block.h"
#include "level/objects/block_object_builder.h"
#include "level/objects/block_polygon_object_builder.h"
#include "level/objects/object_builder_handler.h"
#include "platform/engine/game.h"
#include "platform/physics/polygon_collider2d.h"

namespace {

struct Builders {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    Node& holder = game.scene().CreateNode("Templates");

    // The template's collider is a triangle, so its 3 points can be told apart from the 4 in the
    // record's outline.
    template <class Builder>
    Node& Template(const char* name) {
        Node& node = game.scene().CreateNode(name, &holder);
        node.SetActive(false);
        node.AddComponent<Rigidbody2D>();
        node.AddComponent<PolygonCollider2D>().SetPaths({{{0, 0}, {1, 0}, {0, 1}}});
        node.AddComponent<Block>();
        node.AddComponent<Builder>();
        return node;
    }
};

TEST(ObjectBuilderHandler, BuildsBlocksFromRecords) {
    Builders b;
    ObjectData data;
    data.x = 2.0f;
    data.y = -1.0f;
    data.scaleX = 3.0f;
    data.rotation = 45.0f;
    // Extra data is read by position and kind: 7 becomes BlockType::Red, false becomes isCutable,
    // 5.5 the mass, and the four points the outline.
    data.additionalDatas = {int32_t{7}, false, 5.5f, std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}};

    data.objectTemplate = &b.Template<BlockObjectBuilder>("Box");
    Node* box = ObjectBuilderHandler::GetObject(data);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform().localPosition(), (Vec2{2.0f, -1.0f}));
    EXPECT_EQ(box->transform().localScale(), (Vec2{3.0f, 1.0f}));
    EXPECT_FLOAT_EQ(box->transform().localRotation(), 45.0f);
    EXPECT_EQ(box->GetComponent<Block>()->type, BlockType::Red);
    EXPECT_FALSE(box->GetComponent<Block>()->isCutable);
    EXPECT_FLOAT_EQ(box->GetComponent<Rigidbody2D>()->mass(), 5.5f);
    EXPECT_EQ(box->GetComponent<PolygonCollider2D>()->points().size(), 3u)
        << "the plain builder keeps the shape";

    // Only the template changes here, so the different point count comes from the builder.
    data.objectTemplate = &b.Template<BlockPolygonObjectBuilder>("Polygon");
    Node* polygon = ObjectBuilderHandler::GetObject(data);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->GetComponent<PolygonCollider2D>()->points().size(), 4u);
    EXPECT_EQ(polygon->GetComponent<Block>()->type, BlockType::Red);
}

TEST(ObjectBuilderHandler, BadRecordsAreLoggedNotFatal) {
    Builders b;
    ObjectData data;
    // A bool stands where the block type's number belongs; the block keeps its default type.
    data.additionalDatas = {true};
    data.objectTemplate = &b.Template<BlockObjectBuilder>("Box");
    Node* box = ObjectBuilderHandler::GetObject(data);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetComponent<Block>()->type, BlockType::Default);
    EXPECT_TRUE(b.game.log().Contains("extra data 0 has the wrong kind"));

    data.objectTemplate = {};
    EXPECT_EQ(ObjectBuilderHandler::GetObject(data), nullptr);
}

}  // namespace
