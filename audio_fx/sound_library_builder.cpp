/*
 * Splits the clip ids into looping themes and the remaining effects, then feeds both into one
 * library. A theme travels from its worker through a promise to a future that AdoptNextTheme
 * empties, while BuildNext renders effects inline. The cursors nextEffect_ and nextTheme_ hold the
 * progress, and both paths end in Add.
 */
#include "audio_fx/sound_library_builder.h"

#include <chrono>
#include <exception>
#include <string>
#include <utility>

#include "platform/audio/audio_device.h"
#include "platform/log/log.h"

SoundLibraryBuilder::SoundLibraryBuilder(AudioDevice& device, std::shared_ptr<SoundLibrary> library,
                                         Renderer render)
    : device_(device), library_(std::move(library)), render_(render) {
    for (int id = 0; id < ClipLibrary::COUNT; ++id) {
        (ClipLibrary::IsLoop(id) ? themes_ : effects_).push_back(id);
    }
    for (int id : themes_) {
        std::promise<AudioClip> promise;
        themeClips_.push_back(promise.get_future());
        // The worker captures the function, the id and its own promise, never the builder, so it
        // shares no members with the calling thread.
        workers_.emplace_back([render, id, promise = std::move(promise)]() mutable {
            try {
                promise.set_value(render(id));
            } catch (...) {
                // An exception leaving the thread would end the program; stored here, it is thrown
                // again by get() in AdoptNextTheme.
                promise.set_exception(std::current_exception());
            }
        });
    }
}

float SoundLibraryBuilder::BuildNext() {
    while (AdoptNextTheme(false)) {
    }
    if (nextEffect_ < effects_.size()) {
        const int id = effects_[nextEffect_++];
        Add(id, render_(id));
    }
    // With 10 effects and 4 themes, 6 effects and 1 theme taken give 7 / 14 = 0.5.
    const size_t built = nextEffect_ + nextTheme_;
    return static_cast<float>(built) / static_cast<float>(effects_.size() + themes_.size());
}

void SoundLibraryBuilder::BuildAll() {
    while (!EffectsReady()) {
        BuildNext();
    }
    while (AdoptNextTheme(true)) {
    }
}

bool SoundLibraryBuilder::Done() const {
    return EffectsReady() && nextTheme_ == themes_.size();
}

void SoundLibraryBuilder::Add(int id, const AudioClip& clip) {
    const ClipHandle handle = device_.Register(clip, std::string(ClipLibrary::Name(id)));
    library_->clips.push_back({handle, static_cast<SFX>(id)});
}

// Themes go in in id order, so a theme that finishes early waits for the one before it.
bool SoundLibraryBuilder::AdoptNextTheme(bool wait) {
    if (nextTheme_ == themes_.size()) {
        return false;
    }
    std::future<AudioClip>& pending = themeClips_[nextTheme_];
    if (!wait && pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    // The cursor moves before the clip is fetched, so a theme that failed still counts as handled
    // and Done can be reached.
    const int id = themes_[nextTheme_++];
    try {
        Add(id, pending.get());
    } catch (const std::exception& error) {
        Log::Current().Error("audio: the theme '" + std::string(ClipLibrary::Name(id)) +
                             "' could not be made (" + error.what() + "); it stays silent");
    }
    return true;
}
