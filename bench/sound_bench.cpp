#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <vector>

#include "audio_fx/sound_library_builder.h"
#include "content/sounds/clip_library.h"
#include "platform/audio/null_audio_device.h"
#include "platform/audio/sdl_mixer_audio_device.h"

namespace {

// Goal: the loading screen waits at most 300 ms: the effects, one BuildNext each, while the themes
// start on the workers beside them.
void StartUpUntilEffectsReady(benchmark::State& state) {
    for (auto _ : state) {
        NullAudioDevice audio;
        SoundLibraryBuilder builder(audio, std::make_shared<SoundLibrary>());
        while (!builder.EffectsReady()) {
            builder.BuildNext();
        }
        state.PauseTiming();
        builder.BuildAll();
        state.ResumeTiming();
    }
    state.SetLabel("goal <= 300 ms");
}
BENCHMARK(StartUpUntilEffectsReady)->Unit(benchmark::kMillisecond)->UseRealTime();

// Until the last theme is in: the longest theme on its worker sets the pace, given free cores.
void BuildWholeLibrary(benchmark::State& state) {
    for (auto _ : state) {
        NullAudioDevice audio;
        SoundLibraryBuilder builder(audio, std::make_shared<SoundLibrary>());
        builder.BuildAll();
        benchmark::DoNotOptimize(builder.Done());
    }
}
BENCHMARK(BuildWholeLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

// Handing the four themes to the mixer: conversion to the output format and the copies it needs.
void RegisterThemesWithTheMixer(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::unique_ptr<SdlMixerAudioDevice> mixer = SdlMixerAudioDevice::Open();
    if (mixer == nullptr) {
        state.SkipWithError("no audio output");
        return;
    }
    std::vector<AudioClip> themes;
    for (int id = 0; id < ClipLibrary::COUNT; ++id) {
        if (ClipLibrary::IsLoop(id)) {
            themes.push_back(ClipLibrary::Render(id));
        }
    }
    for (auto _ : state) {
        for (const AudioClip& theme : themes) {
            benchmark::DoNotOptimize(mixer->Register(theme, "theme"));
        }
    }
}
BENCHMARK(RegisterThemesWithTheMixer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
