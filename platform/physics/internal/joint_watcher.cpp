/*
 * Forwards each joint Box2D destroys along with a body to WorldState.
 */
#include "platform/physics/internal/joint_watcher.h"

#include "platform/physics/internal/world_state.h"

void JointWatcher::SayGoodbye(b2Joint* joint) {
    state_.ForgetJoint(joint);
}
