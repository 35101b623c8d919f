/*
 * Plays clips through SDL_mixer, with channel 0 kept for the music and channels 1 to
 * EFFECT_CHANNELS for effects. Open claims a process-wide flag, starts the audio system and the
 * mixer, and records the format the output really has; Load converts each clip to that format
 * once, before it is ever played. Music is an ordinary chunk on its own channel, not the mixer's
 * music stream. The destructor gives the flag back last, after the mixer is closed, so that
 * another device can be opened.
 */
#include "platform/audio/sdl_mixer_audio_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/log/log.h"

namespace {

constexpr int MUSIC_CHANNEL = 0;
constexpr int BUFFER_FRAMES = 1024;
// SDL_mixer keeps its state in the process, so a second device would take over the first one's output.
std::atomic<bool> deviceOpen{false};

// Maps a scale to the mixer's range of 0 to 128: 0.5 gives 64, and anything above 1 is held at
// 128.
int MixerVolume(float volumeScale) {
    return std::clamp(static_cast<int>(std::lround(volumeScale * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

// Gives the flag back so a later Open can try again. Call it only after this Open has claimed the
// flag.
void Fail(const std::string& what, const char* reason) {
    Log::Current().Error("audio: " + what + " (" + reason + "); the game plays without sound");
    deviceOpen = false;
}

}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open() {
    // exchange sets the flag and returns its old value in one atomic step, so of two threads only
    // one goes on. This branch does not use Fail, which would clear the flag of the device that is
    // open.
    if (deviceOpen.exchange(true)) {
        Log::Current().Error("audio: the mixer is open already; this game plays without sound");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Fail("no audio system", SDL_GetError());
        return nullptr;
    }
    // Mono at the clips' own rate; the mixer may pick another layout, which Load converts to.
    if (Mix_OpenAudio(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_FRAMES) != 0) {
        Fail("cannot open the audio output", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    OutputFormat output{};
    Mix_QuerySpec(&output.rate, &output.format, &output.channels);
    // One channel more than the effects need, for the music.
    Mix_AllocateChannels(EFFECT_CHANNELS + 1);
    Log::Current().Info("audio: mixer open at " + std::to_string(output.rate) + " Hz, " +
                        std::to_string(output.channels) + " channel(s)");
    return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(output));
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // -1 halts all channels. This comes before the chunks are freed, because the mixer reads their
    // samples while they play.
    Mix_HaltChannel(-1);
    for (Chunk& chunk : chunks_) {
        Mix_FreeChunk(chunk.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

bool SdlMixerAudioDevice::Load(ClipHandle, const AudioClip& clip) {
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, AudioClip::SAMPLE_RATE, output_.format, output_.channels,
                          output_.rate) < 0) {
        Log::Current().Error(std::string("audio: no conversion to the output format (") + SDL_GetError() +
                             ")");
        return false;
    }
    const std::vector<int16_t> pcm = clip.ToPcm16();
    Chunk chunk;
    convert.len = static_cast<int>(pcm.size() * sizeof(int16_t));
    // SDL converts in place and the data may grow on the way, so the buffer holds len * len_mult
    // bytes: 1000 samples are 2000 bytes, and a len_mult of 2 makes room for 4000.
    chunk.bytes.resize(static_cast<size_t>(convert.len) * static_cast<size_t>(std::max(1, convert.len_mult)));
    std::memcpy(chunk.bytes.data(), pcm.data(), static_cast<size_t>(convert.len));
    convert.buf = chunk.bytes.data();
    if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0) {
        Log::Current().Error(std::string("audio: conversion failed (") + SDL_GetError() + ")");
        return false;
    }
    // len_cvt is set by a conversion, so without one the length stays len. The buffer gets its
    // final size before the mixer takes its address, since Mix_QuickLoad_RAW keeps the pointer and
    // copies nothing.
    chunk.bytes.resize(static_cast<size_t>(convert.needed != 0 ? convert.len_cvt : convert.len));
    chunk.chunk = Mix_QuickLoad_RAW(chunk.bytes.data(), static_cast<Uint32>(chunk.bytes.size()));
    if (chunk.chunk == nullptr) {
        return false;
    }
    // The entry is moved because the mixer chunk points into its bytes; a copy would have its own
    // buffer and leave that pointer stale. Only successful loads get here, which keeps the list
    // index equal to the handle id.
    chunks_.push_back(std::move(chunk));
    return true;
}

Mix_Chunk* SdlMixerAudioDevice::Find(ClipHandle clip) const {
    if (!clip || static_cast<size_t>(clip.id) >= chunks_.size()) {
        return nullptr;
    }
    return chunks_[static_cast<size_t>(clip.id)].chunk;
}

void SdlMixerAudioDevice::PlayEffect(ClipHandle clip, float volumeScale) {
    Mix_Chunk* chunk = Find(clip);
    if (chunk == nullptr) {
        return;
    }
    // The volume goes on a free channel before the effect starts there, so no sample plays at the
    // previous effect's volume.
    for (int channel = MUSIC_CHANNEL + 1; channel <= EFFECT_CHANNELS; ++channel) {
        // The first idle channel is taken. When all are busy the effect is dropped, and those
        // already playing go on.
        if (Mix_Playing(channel) == 0) {
            Mix_Volume(channel, MixerVolume(volumeScale));
            Mix_PlayChannel(channel, chunk, 0);
            return;
        }
    }
}

void SdlMixerAudioDevice::StopEffects() {
    // Halting channel by channel spares the music, which a halt of -1 would stop too.
    for (int channel = MUSIC_CHANNEL + 1; channel <= EFFECT_CHANNELS; ++channel) {
        Mix_HaltChannel(channel);
    }
}

bool SdlMixerAudioDevice::EffectsPlaying() const {
    for (int channel = MUSIC_CHANNEL + 1; channel <= EFFECT_CHANNELS; ++channel) {
        if (Mix_Playing(channel) != 0) {
            return true;
        }
    }
    return false;
}

void SdlMixerAudioDevice::PlayMusic() {
    Mix_HaltChannel(MUSIC_CHANNEL);
    // Halting the channel does not touch this flag; left true, it would make the restarted clip
    // report as paused.
    musicPaused_ = false;
    if (Mix_Chunk* chunk = Find(Music())) {
        Mix_Volume(MUSIC_CHANNEL, MixerVolume(MusicVolume()));
        Mix_PlayChannel(MUSIC_CHANNEL, chunk, 0);
    }
}

void SdlMixerAudioDevice::PauseMusic() {
    if (IsMusicPlaying()) {
        Mix_Pause(MUSIC_CHANNEL);
        musicPaused_ = true;
    }
}

void SdlMixerAudioDevice::ResumeMusic() {
    if (IsMusicPaused()) {
        Mix_Resume(MUSIC_CHANNEL);
        musicPaused_ = false;
    }
}

void SdlMixerAudioDevice::StopMusic() {
    Mix_HaltChannel(MUSIC_CHANNEL);
    musicPaused_ = false;
}

// A paused channel still counts as playing for the mixer, so the pause is tracked here.
bool SdlMixerAudioDevice::IsMusicPlaying() const {
    return Mix_Playing(MUSIC_CHANNEL) != 0 && !musicPaused_;
}

bool SdlMixerAudioDevice::IsMusicPaused() const {
    return Mix_Playing(MUSIC_CHANNEL) != 0 && musicPaused_;
}

void SdlMixerAudioDevice::ApplyMusicVolume() {
    // Reaches a clip that is already sounding; PlayMusic sets the same volume again at each start.
    Mix_Volume(MUSIC_CHANNEL, MixerVolume(MusicVolume()));
}
