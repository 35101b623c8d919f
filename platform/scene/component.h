#pragma once

#include <memory>
#include <vector>

#include "platform/scene/field_visitor.h"
#include "platform/scene/object.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"

class Collider2D;
class Node;
class Scene;
class Transform;
struct Collision2D;

// Behaviour attached to a node. The scene calls the lifecycle hooks:
//   Awake      once, when the node is first active (at once for a component added to an active node);
//   OnEnable   each time the component becomes enabled on an active node;
//   Start      once, before its first FixedUpdate or Update;
//   FixedUpdate per physics step, Update and LateUpdate per frame, while enabled on an active node;
//   OnDisable  when it stops being enabled on an active node;
//   OnDestroy  when it is destroyed, if it was ever awake.
// Deactivating the node (or a parent) also stops the component's routines; disabling the component
// alone does not.
class Component : public Object {
public:
    Component() = default;
    // Copies keep the fields but none of the runtime state: a copy is a fresh, unattached component.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    // A copy of this component with every field; see ComponentBase.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Lists the public fields (for cloning, data files and tools).
    virtual void Reflect(FieldVisitor&) {}
    // Problems with the field values (a polygon that crosses itself, say), checked after loading.
    virtual std::vector<FieldProblem> Validate() const { return {}; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}

    Node& node() const { return *node_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    bool isAwake() const { return awake_; }

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component; it runs at once up to its first wait. A component
    // on an inactive node cannot start routines (the call is logged and the routine dropped).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    uint64_t RoutineOwnerKey() const { return id().Key(); }

private:
    friend class Node;
    friend class Scene;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
    size_t liveIndex_ = 0;
};

// Base for concrete components: gives `Clone` from the copy constructor.
template <class Derived, class Base = Component>
class ComponentBase : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};
