/*
 * Turns a component on or off within its node and scene, and passes its routines to the scene's
 * scheduler under its owner key. The accessors need an attached component; enabling and routine
 * calls first check for a missing node.
 */
#include "platform/scene/component.h"

#include "platform/log/log.h"
#include "platform/scene/guarded_call.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const {
    return node_->transform();
}

Scene& Component::scene() const {
    return node_->scene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    // The flag is stored even while the node is missing or inactive; Node::ActivateComponent reads
    // it later.
    enabled_ = enabled;
    if (node_ == nullptr || destroyed_ || !node_->activeInHierarchy()) {
        return;
    }
    Scene& owner = scene();
    if (enabled && !live_) {
        // Set before the hook runs, so an OnEnable that disables its own component finds it live
        // and reaches the branch below.
        live_ = true;
        owner.RegisterLive(*this);
        GuardedCall(*this, "OnEnable", [this] { OnEnable(); });
        owner.QueueStart(*this);
    } else if (!enabled && live_) {
        live_ = false;
        owner.UnregisterLive(*this);
        GuardedCall(*this, "OnDisable", [this] { OnDisable(); });
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (node_ == nullptr || destroyed_ || !node_->activeInHierarchy()) {
        Log::Current().Error("A routine cannot start on '" +
                             (node_ != nullptr ? node_->name : std::string("?")) + "': the node is inactive");
        return 0;
    }
    return scene().routines().Start(RoutineOwnerKey(), std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (node_ != nullptr) {
        scene().routines().Stop(id);
    }
}

void Component::StopAllRoutines() {
    if (node_ != nullptr) {
        scene().routines().StopAll(RoutineOwnerKey());
    }
}
