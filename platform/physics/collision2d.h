#pragma once

#include <string>
#include <vector>

#include "platform/core/vec2.h"

class Collider2D;
class Node;
class Rigidbody2D;

// One point where two colliders touch, in world coordinates.
struct ContactPoint2D {
    Vec2 point;
    // Points from the other collider towards the receiving one.
    Vec2 normal;
    // Negative while the shapes overlap.
    float separation = 0.0f;
};

// What a component hears of a contact between its node's collider and another one. The pointers are valid
// during the callback only; keep a Ref for anything longer.
struct Collision2D {
    // The other collider, its body (null for colliders without a rigidbody) and its node.
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Node* node = nullptr;
    // The receiving side's own collider and body.
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // The other body's velocity minus the own body's, taken before the solver resolved the contact.
    Vec2 relativeVelocity;
    // Every point of the contact (up to two per pair of convex pieces); empty when the contact ends.
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
    // The normal of the first point, or zero when there is none.
    Vec2 normal() const { return contacts.empty() ? Vec2{} : contacts.front().normal; }
    // The tag of the other collider's node.
    const std::string& tag() const;
};
