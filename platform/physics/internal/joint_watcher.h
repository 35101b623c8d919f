#pragma once

#include <box2d/box2d.h>

class WorldState;

// Box2D destroys the joints of a body it destroys; this tells the world so the joint's component stops
// pointing at it and waits for the body to come back.
class JointWatcher final : public b2DestructionListener {
public:
    explicit JointWatcher(WorldState& state) : state_(state) {}

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

private:
    WorldState& state_;
};
