#include "platform/physics/internal/contact_dispatcher.h"

#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene/guarded_call.h"
#include "platform/scene/node.h"

namespace {

Collider2D* Resolve(ObjectId id) {
    return dynamic_cast<Collider2D*>(Object::Resolve(id));
}

// Calls `hook` on every component of the collider's node and, when it is another node, of its rigidbody's
// node. The components are listed first and each is looked up again before its call, so a callback that
// deactivates or destroys things never makes the next call reach a component that has gone.
template <class Hook>
void Notify(Collider2D& receiver, const char* hookName, Hook hook) {
    Node* nodes[2] = {&receiver.node(), nullptr};
    if (Rigidbody2D* rigidbody = receiver.attachedRigidbody();
        rigidbody != nullptr && &rigidbody->node() != nodes[0]) {
        nodes[1] = &rigidbody->node();
    }
    for (Node* node : nodes) {
        if (node == nullptr || !node->activeInHierarchy()) {
            continue;
        }
        std::vector<Ref<Component>> listeners;
        for (Component* component : node->GetComponents<Component>()) {
            listeners.emplace_back(component);
        }
        for (const Ref<Component>& listener : listeners) {
            Component* component = listener.Get();
            if (component != nullptr && component->isAwake() && node->activeInHierarchy()) {
                GuardedCall(*component, hookName, [&] { hook(*component); });
            }
        }
    }
}

Collision2D Describe(Collider2D& self, Collider2D& other, const ContactEvent& event, bool selfIsA) {
    Collision2D collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.node = &other.node();
    collision.otherCollider = &self;
    collision.otherRigidbody = self.attachedRigidbody();
    collision.relativeVelocity = selfIsA ? event.relativeVelocity : -event.relativeVelocity;
    collision.contacts = event.points;
    // Recorded normals point from A to B; a receiver sees them pointing at itself.
    if (selfIsA) {
        for (ContactPoint2D& point : collision.contacts) {
            point.normal = -point.normal;
        }
    }
    return collision;
}

void DeliverTrigger(Collider2D& self, Collider2D& other, bool enter) {
    if (enter) {
        Notify(self, "OnTriggerEnter2D",
               [&other](Component& component) { component.OnTriggerEnter2D(other); });
    } else {
        Notify(self, "OnTriggerExit2D", [&other](Component& component) { component.OnTriggerExit2D(other); });
    }
}

void DeliverCollision(Collider2D& self, Collider2D& other, const ContactEvent& event, bool selfIsA) {
    const Collision2D collision = Describe(self, other, event, selfIsA);
    if (event.enter) {
        Notify(self, "OnCollisionEnter2D",
               [&collision](Component& component) { component.OnCollisionEnter2D(collision); });
    } else {
        Notify(self, "OnCollisionExit2D",
               [&collision](Component& component) { component.OnCollisionExit2D(collision); });
    }
}

}  // namespace

void ContactDispatcher::Dispatch(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& event : events) {
        // Colliders are only ever freed at the end of a frame, so two that resolve here stay valid
        // throughout.
        Collider2D* a = Resolve(event.colliderA);
        Collider2D* b = Resolve(event.colliderB);
        if (a == nullptr || b == nullptr) {
            continue;
        }
        if (event.trigger) {
            DeliverTrigger(*a, *b, event.enter);
            DeliverTrigger(*b, *a, event.enter);
        } else {
            DeliverCollision(*a, *b, event, true);
            DeliverCollision(*b, *a, event, false);
        }
    }
}
