#pragma once

#include <vector>

#include "content/sfx.h"
#include "platform/audio/audio_device.h"

struct Sound {
    ClipHandle clip;
    SFX name;
};

// Which clip each sound name plays. A later entry for a name wins over an earlier one, so a library can
// be amended by appending.
struct SoundLibrary {
    std::vector<Sound> clips;

    // No clip when no entry has the name.
    ClipHandle GetClip(SFX name) const;
};
