/*
 * Gives the physics tests a whole game to step by hand and a component that logs callbacks. A test
 * places nodes with the helpers, calls Run, and then reads transforms, bodies or a probe's log.
 * Nothing moves between calls to Run, so changes made there fall between two steps.
 */
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/game.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"

// A headless game with helpers to put bodies into it and run it at 60 frames per second.
struct PhysicsFixture {
    static constexpr double FRAME = 1.0 / 60.0;

    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    // Both references point into `game`, which must therefore be declared before them.
    Scene& scene = game.scene();
    PhysicsWorld& physics = game.physics();

    void Run(double seconds) {
        // Rounded, because the division may land just below a whole number and a plain cast would
        // lose a frame. Run(0.8) makes 48 steps.
        const int frames = static_cast<int>(std::lround(seconds / FRAME));
        for (int i = 0; i < frames; ++i) {
            game.Step(FRAME);
        }
    }

    Node& Place(const std::string& name, Vec2 position, Node* parent = nullptr) {
        Node& node = scene.CreateNode(name, parent);
        // The position is local: with a parent it counts from the parent, otherwise it is the
        // place in the world.
        node.transform().SetLocalPosition(position);
        return node;
    }

    // A static box whose top is at `top`.
    Node& Ground(float top = 0.0f, Vec2 size = {20.0f, 1.0f}, const std::string& name = "Ground") {
        // The node sits at the box's centre, half a height below the top: top 0 and height 1 give
        // y = -0.5.
        Node& node = Place(name, {0.0f, top - size.y * 0.5f});
        node.tag = "Ground";
        node.AddComponent<BoxCollider2D>().SetSize(size);
        return node;
    }

    Node& Box(const std::string& name, Vec2 position, Vec2 size = {1.0f, 1.0f}) {
        Node& node = Place(name, position);
        node.AddComponent<Rigidbody2D>();
        node.AddComponent<BoxCollider2D>().SetSize(size);
        return node;
    }

    Node& Ball(const std::string& name, Vec2 position, float radius = 0.5f) {
        Node& node = Place(name, position);
        node.AddComponent<Rigidbody2D>();
        node.AddComponent<CircleCollider2D>().SetRadius(radius);
        return node;
    }

    // The node must have a Rigidbody2D, as the pointer is not checked.
    static Rigidbody2D& Body(Node& node) { return *node.GetComponent<Rigidbody2D>(); }
};

// Writes down every contact and trigger callback its node receives.
class ContactProbe : public ComponentBase<ContactProbe> {
public:
    // Names are copied as text, so an entry stays readable after the partner has been destroyed.
    // Trigger entries leave velocity and points empty, and exits leave the points empty.
    struct Heard {
        std::string what;
        std::string other;
        Vec2 relativeVelocity;
        std::vector<ContactPoint2D> points;
    };

    std::vector<Heard> heard;
    // Runs inside OnCollisionEnter2D, after the call has been written down.
    std::function<void(ContactProbe&, const Collision2D&)> onEnter;

    void OnCollisionEnter2D(const Collision2D& collision) override {
        heard.push_back({"enter", collision.node->name, collision.relativeVelocity, collision.contacts});
        if (onEnter) {
            // Stays the last statement: the handler may destroy this probe's own node, so no
            // member is touched after it.
            onEnter(*this, collision);
        }
    }
    void OnCollisionExit2D(const Collision2D& collision) override {
        heard.push_back({"exit", collision.node->name, collision.relativeVelocity, {}});
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        heard.push_back({"triggerEnter", other.node().name, {}, {}});
    }
    void OnTriggerExit2D(Collider2D& other) override {
        heard.push_back({"triggerExit", other.node().name, {}, {}});
    }

    // "enter Ground, exit Ground": what was heard, with whom.
    std::string Summary() const {
        std::string text;
        for (const Heard& entry : heard) {
            text += (text.empty() ? "" : ", ") + entry.what + " " + entry.other;
        }
        return text;
    }
};
