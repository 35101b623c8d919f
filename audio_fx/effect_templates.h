#pragma once

#include <span>
#include <string>

#include "audio_fx/effect_type.h"
#include "platform/core/vec2.h"

class Node;
class Scene;

// The game's own effects, built in code: one template per kind, and the firework holders. Templates are
// built switched off under `holder`; the effect manager copies them into its pools.
class EffectTemplates {
public:
    EffectTemplates() = delete;

    // Null for a value outside the kinds.
    static Node* Build(EffectType type, Scene& scene, Node& holder);
    // A holder with one looping firework shell at each spot (local to the holder).
    static Node& BuildFireworks(Scene& scene, Node& parent, const std::string& name,
                                std::span<const Vec2> spots);
};
