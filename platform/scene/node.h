/*
 * Keeps the scene as a tree: a node owns its children and components through unique_ptr and points
 * back at its parent with a plain pointer. The component searches are templates that test types
 * with dynamic_cast, so asking for a base class also finds derived ones, and they pass over
 * components marked destroyed. Scene is a friend and builds, clones and tears down nodes through
 * the private members. A new node becomes active in two steps, first joining a parent and then
 * receiving that parent's state through Propagate.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

class Scene;

// A scene object: name, tag, physics layer, an ordered list of children and a list of components.
// Nodes are made by a Scene (CreateNode, Instantiate) and belong to their parent.
class Node : public Object {
public:
    Node(Scene& scene, std::string name);
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Active and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    // Null for a node at the top of the scene.
    Node* parent() const;
    void SetParent(Node* newParent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Node* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    // The first direct child with this name.
    Node* FindChild(std::string_view childName) const;
    // A descendant by a path of names such as "Goal/Zone 1".
    Node* Find(std::string_view path) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move empties the pointer. The object stays at the same heap address
        // while its unique_ptr changes hands, so the reference holds until the component is
        // destroyed.
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            // A destroyed component can still sit in the list while its OnDestroy hook runs, so
            // the flag decides, not presence in the list. With several matches the earliest in the
            // list wins.
            if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && !component->destroyed_) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }

    // Searches this node and its descendants, depth first; inactive nodes only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive node ends the search for its whole subtree, since nothing below it can be
        // active either. Called on an inactive node without includeInactive, this gives null even
        // if the node itself has the component.
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // Searches this node and its parents.
    template <class T>
    T* GetComponentInParent() const {
        // Activity plays no part here, unlike in the child searches: an inactive node can still
        // supply the component. The nearest match wins, starting with this node.
        for (const Node* node = this; node != nullptr; node = node->parent()) {
            if (T* found = node->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

private:
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    void Propagate(bool parentActive);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void AdoptChild(std::unique_ptr<Node> child, size_t index);
    std::unique_ptr<Node> ReleaseChild(Node& child);

    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->destroyed_) {
                found.push_back(typed);
            }
        }
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        CollectComponents(found);
        for (const auto& child : children_) {
            child->CollectInChildren(found, includeInactive);
        }
    }

    Scene* scene_;
    Node* parent_ = nullptr;
    Transform transform_{*this};
    bool activeSelf_ = true;
    // Starts off although activeSelf_ starts on, so a new node counts as inactive until Scene
    // calls Propagate with its owner's state.
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    // Defined after Node because the call needs the complete class; node_ must already be set.
    return node_->GetComponent<T>();
}
