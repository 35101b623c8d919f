#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/audio_clip.h"

// Every clip the game can play, made from a recipe instead of an asset. Ids run from 0 in the order
// of the game's sound names, so the game's own sound enumeration converts to an id directly.
class ClipLibrary {
public:
    static constexpr int COUNT = 80;
    // Loudest peak a rendered clip may reach; music is held lower so it sits under the effects.
    static constexpr float EFFECT_PEAK = 0.9f;
    static constexpr float MUSIC_PEAK = 0.6f;

    static std::string_view Name(int id);
    static std::optional<int> Find(std::string_view name);
    // True for the menu music, which plays end to start without a gap.
    static bool IsLoop(int id);
    // The clip of `id`; empty for an id outside [0, COUNT).
    static AudioClip Render(int id);
};
