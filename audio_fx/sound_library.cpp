/*
 * Scans the whole list without stopping early, so the last match stands.
 */
#include "audio_fx/sound_library.h"

ClipHandle SoundLibrary::GetClip(SFX name) const {
    ClipHandle found;
    for (const Sound& sound : clips) {
        if (sound.name == name) {
            found = sound.clip;
        }
    }
    return found;
}
