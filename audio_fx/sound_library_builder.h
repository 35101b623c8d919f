#pragma once

#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "audio_fx/sound_library.h"
#include "content/sounds/clip_library.h"
#include "platform/audio/audio_clip.h"

class AudioDevice;

// Fills a sound library with the synthesized clips, one step at a time so a loading screen can show its
// progress. The effects render on the calling thread, one a step; the long menu themes render side by side
// on worker threads from the moment the builder is made. Every clip is registered with the device on the
// calling thread, in id order, so the device needs no locking and the library comes out the same on every
// run. The device and the library must outlive the builder.
class SoundLibraryBuilder {
public:
    // Must be safe to call from several threads at once.
    using Renderer = AudioClip (*)(int id);

    SoundLibraryBuilder(AudioDevice& device, std::shared_ptr<SoundLibrary> library,
                        Renderer render = &ClipLibrary::Render);
    // Waits for the themes still rendering.
    ~SoundLibraryBuilder() = default;
    SoundLibraryBuilder(const SoundLibraryBuilder&) = delete;
    SoundLibraryBuilder& operator=(const SoundLibraryBuilder&) = delete;

    // Takes in the themes finished so far and renders the next effect, without waiting for a theme;
    // answers the share of clips in the library, 1 once every clip is.
    float BuildNext();
    // The rest of the clips, waiting for the themes.
    void BuildAll();
    // The effects are all in; the game can start while the themes finish.
    bool EffectsReady() const { return nextEffect_ == effects_.size(); }
    bool Done() const;

private:
    void Add(int id, const AudioClip& clip);
    bool AdoptNextTheme(bool wait);

    AudioDevice& device_;
    std::shared_ptr<SoundLibrary> library_;
    Renderer render_;
    std::vector<int> effects_;
    size_t nextEffect_ = 0;
    std::vector<int> themes_;
    std::vector<std::future<AudioClip>> themeClips_;
    size_t nextTheme_ = 0;
    std::vector<std::jthread> workers_;
};
