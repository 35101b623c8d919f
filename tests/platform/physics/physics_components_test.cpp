/*
 * Feeds JSON to the physics components and checks what they make of it. One test goes the whole
 * way from registry and loader to live bodies and a short run; the other reads single components
 * directly and looks at the problems they report.
 */
#include "platform/physics/physics_components.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/physics/hinge_joint2d.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/node_loader.h"
#include "tests/platform/physics/physics_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(PhysicsComponents, LoadFromALevelFileByNameAndFields) {
    PhysicsFixture world;
    ComponentRegistry registry;
    // Must come before Load, which finds component types by the names registered here.
    RegisterPhysicsComponents(registry);
    TempDir prefabs;
    NodeLoader loader(world.scene, registry, prefabs.path());
    // The crate's hinge refers to "Pin", a node that appears later in the text, so references can
    // only be resolved once the nodes exist.
    Node& level = loader.Load(nlohmann::json::parse(R"({
        "name": "Level",
        "children": [
            {"name": "Floor", "position": [0, -0.5],
             "components": [{"component": "EdgeCollider2D", "points": [[-5, 0.5], [5, 0.5]]}]},
            {"name": "Crate", "position": [0, 3], "layer": 3,
             "components": [
                 {"component": "Rigidbody2D", "mass": 2.5, "bodyType": "Dynamic", "gravityScale": 2,
                  "freezeRotation": true, "collisionDetectionMode": "Continuous", "sharedMaterial": [0.2, 0.5]},
                 {"component": "BoxCollider2D", "size": [1, 1], "offset": [0, 0], "density": 2},
                 {"component": "HingeJoint2D", "connectedBody": {"ref": "Pin"}, "useLimits": true,
                  "lowerAngle": -5, "upperAngle": 5}]},
            {"name": "Pin", "position": [0, 3],
             "components": [{"component": "Rigidbody2D", "bodyType": "Kinematic"},
                            {"component": "CircleCollider2D", "radius": 0.1, "isTrigger": true}]},
            {"name": "Ramp",
             "components": [{"component": "PolygonCollider2D", "paths": [[[2, 0], [4, 0], [4, 1]]]}]}
        ]})"),
                              "level.json");

    Node& crate = *level.Find("Crate");
    Rigidbody2D& body = PhysicsFixture::Body(crate);
    // The mass given in the file wins over the collider's density, which would make 1 * 1 * 2 = 2.
    EXPECT_FLOAT_EQ(body.mass(), 2.5f);
    EXPECT_FLOAT_EQ(body.gravityScale(), 2.0f);
    EXPECT_TRUE(body.constraints().freezeRotation);
    EXPECT_EQ(body.collisionDetectionMode(), CollisionDetectionMode2D::Continuous);
    EXPECT_EQ(body.sharedMaterial(), (PhysicsMaterial2D{.friction = 0.2f, .bounciness = 0.5f}));
    // The box names no material of its own and so takes the one shared by its body.
    EXPECT_EQ(crate.GetComponent<BoxCollider2D>()->material(), *body.sharedMaterial());
    EXPECT_TRUE(crate.GetComponent<HingeJoint2D>()->isConnected());
    EXPECT_EQ(PhysicsFixture::Body(*level.Find("Pin")).bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(level.Find("Ramp")->GetComponent<PolygonCollider2D>()->shapeCount(), 1);
    // Floor, Crate, Pin and Ramp. Floor and Ramp have colliders without a Rigidbody2D and still
    // count as one body each, while the Level node has no collider and adds none.
    EXPECT_EQ(world.physics.bodyCount(), 4u);

    world.Run(0.5);
    // The hinge to the kinematic pin carries the crate. At gravity scale 2 it would otherwise drop
    // about 2.5 m in this time.
    EXPECT_NEAR(crate.transform().position().y, 3.0f, 0.01f);
}

TEST(PhysicsComponents, BadFieldValuesAreReported) {
    const struct {
        const char* name;
        // The owning pointer makes a case impossible to copy, so the loop below has to take it by
        // reference.
        std::unique_ptr<Component> component;
        const char* field;
    } cases[] = {
        {"mass", std::make_unique<Rigidbody2D>(), "mass"},
        {"box size", std::make_unique<BoxCollider2D>(), "size"},
        {"radius", std::make_unique<CircleCollider2D>(), "radius"},
        {"limits", std::make_unique<HingeJoint2D>(), "lowerAngle"},
    };
    // Keyed by the case name, so every name in the table above needs an entry here; at() throws
    // for a missing one.
    const nlohmann::json values = {
        {"mass", {{"mass", 0}}},
        {"box size", {{"size", {1, 0}}}},
        {"radius", {{"radius", -1}}},
        {"limits", {{"lowerAngle", 10}, {"upperAngle", -10}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<PendingRef> refs;
        // The reader needs a list to collect node references in. These components are read without
        // a scene, so the list is never resolved.
        JsonFieldReader reader(values.at(test.name), "test", refs);
        // Reading takes the bad value as it is; only Validate judges it.
        test.component->Reflect(reader);
        const std::vector<FieldProblem> problems = test.component->Validate();
        // Exactly one problem, even for the limits, where two fields contradict each other and the
        // report names lowerAngle. The ASSERT also guards the index below.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].field, test.field);
    }
}

}  // namespace
