#pragma once

#include <string>

class Node;
class ParticleSystem;
class Scene;

// Gold sparks drawn over the interface: the in-level spark streaks, sized for canvas units. They are
// emitted by hand where they are wanted (Emit), each batch staying where it was born.
class CanvasSparks {
public:
    CanvasSparks() = delete;

    // Canvas units per world unit: a level's sparks look the same size on the interface.
    static constexpr float CANVAS_SCALE = 64.0f;
    static constexpr int MAX_SPARKS = 300;

    static ParticleSystem& Build(Scene& scene, Node& parent, const std::string& name);
};
