/*
 * Holds the node tree together: parents own their children and components, and children point back
 * to their parent. Switching a node, or moving it under another parent, ends in Propagate, which
 * works out the effective active state and carries changes down through components and then
 * children. Component hooks run in the middle of this and may change the tree, so flags are set
 * before hooks are called and checked again afterwards.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/guarded_call.h"
#include "platform/scene/scene.h"

Node::Node(Scene& scene, std::string nodeName) : name(std::move(nodeName)), scene_(&scene) {}

Node::~Node() = default;

Node* Node::parent() const {
    // Top-level nodes hang under the scene's hidden root, which has no parent itself.
    return parent_ != nullptr && parent_->parent_ != nullptr ? parent_ : nullptr;
}

void Node::SetActive(bool active) {
    if (active == activeSelf_ || destroyed_) {
        return;
    }
    activeSelf_ = active;
    Propagate(parent_ != nullptr && parent_->activeInHierarchy_);
}

// An unchanged state ends the walk, since the children depend on nothing else from above. The
// loops go by index and read the size again each time, because a hook may attach components and
// make the vector reallocate. A component met twice is held back by its awake_ and live_ flags.
void Node::Propagate(bool parentActive) {
    const bool active = parentActive && activeSelf_;
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    // A hook may switch this node again; the newer switch then owns the rest of the work.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_ == active; ++i) {
        if (active) {
            ActivateComponent(*components_[i]);
        } else {
            DeactivateComponent(*components_[i]);
        }
    }
    for (size_t i = 0; i < children_.size() && activeInHierarchy_ == active; ++i) {
        children_[i]->Propagate(active);
    }
}

void Node::ActivateComponent(Component& component) {
    if (component.destroyed_) {
        return;
    }
    if (!component.awake_) {
        // Set before the hook, so that a nested activation from inside Awake does not call it a
        // second time. Awake runs for disabled components too.
        component.awake_ = true;
        GuardedCall(component, "Awake", [&component] { component.Awake(); });
    }
    // Everything is tested again because Awake may have disabled or destroyed the component,
    // switched off the node, or already made the component live through SetEnabled.
    if (component.enabled_ && !component.live_ && activeInHierarchy_ && !component.destroyed_) {
        component.live_ = true;
        scene_->RegisterLive(component);
        GuardedCall(component, "OnEnable", [&component] { component.OnEnable(); });
        scene_->QueueStart(component);
    }
}

void Node::DeactivateComponent(Component& component) {
    if (component.live_) {
        component.live_ = false;
        scene_->UnregisterLive(component);
        GuardedCall(component, "OnDisable", [&component] { component.OnDisable(); });
    }
    // Outside the live_ test on purpose: a disabled component can still have routines running, and
    // they must stop with the node.
    scene_->routines().StopAll(component.RoutineOwnerKey());
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    // The link must exist before activation, since hooks and the error messages of GuardedCall
    // reach the node through it.
    attached.node_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        ActivateComponent(attached);
    }
    return attached;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    Node* target = newParent != nullptr ? newParent : scene_->root_.get();
    // The walk starts at the target itself, so making a node its own parent is refused as well as
    // moving it below a descendant.
    for (const Node* ancestor = target; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == this) {
            Log::Current().Error("'" + name + "' cannot become a child of its own subtree");
            return;
        }
    }
    if (target == parent_ || destroyed_) {
        return;
    }
    // Taken before the move, while the node still hangs under its old parent.
    const Affine2 world = transform_.WorldMatrix();
    std::unique_ptr<Node> self = parent_->ReleaseChild(*this);
    target->AdoptChild(std::move(self), target->children_.size());
    if (worldPositionStays) {
        // Expresses the old world placement in the new parent's space. With an unrotated, unscaled
        // parent at (10, 0), a node at world (15, 0) gets the local position (5, 0).
        const Affine2 relative = target->transform_.WorldMatrix().Inverse() * world;
        transform_.SetLocalPosition(relative.Translation());
        transform_.SetLocalRotation(relative.RotationDegrees());
        transform_.SetLocalScale(relative.Scale());
    }
    // Comes last, so hooks triggered by a different active state see the new parent and placement.
    Propagate(target->activeInHierarchy_);
}

size_t Node::GetSiblingIndex() const {
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void Node::SetSiblingIndex(size_t index) {
    auto& siblings = parent_->children_;
    const size_t from = GetSiblingIndex();
    // The index is the position after the move. In [A, B, C, D], moving A to 2 first leaves [B, C,
    // D] and then gives [B, C, A, D]. The limit is size - 1 because the list is one shorter when
    // the node goes back in.
    const size_t to = std::min(index, siblings.size() - 1);
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

Node* Node::FindChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

// Descends one name per slash: "Map/Block" looks for "Map" here, then for "Block" below it. Among
// siblings of the same name the first wins, and a missing step ends the search with null. An empty
// path never leaves this node and also gives null.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (node != nullptr && !path.empty()) {
        const size_t slash = path.find('/');
        node = node->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(node == this ? nullptr : node);
}

// Sets only the link and the place in the list; the active state is left to the caller, as
// SetParent does with Propagate.
void Node::AdoptChild(std::unique_ptr<Node> child, size_t index) {
    child->parent_ = this;
    const size_t at = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
}

std::unique_ptr<Node> Node::ReleaseChild(Node& child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == &child) {
            // Ownership is moved out before the slot is erased, otherwise erasing would destroy
            // the child.
            std::unique_ptr<Node> released = std::move(*it);
            children_.erase(it);
            released->parent_ = nullptr;
            return released;
        }
    }
    return nullptr;
}
