/*
 * Replaces sound and effects with components that write each request into a vector, so tests can
 * check what was asked for without playing or drawing it. The sound manager notes the request
 * directly. The effect manager hands out one shared effect, which writes to its owner's list when
 * it is activated.
 */
#pragma once

#include <string>
#include <vector>

#include "audio_fx/effect_manager.h"
#include "audio_fx/sound_manager.h"

// Keeps every sound asked for.
class RecordingSoundManager : public ComponentBase<RecordingSoundManager, SoundManager> {
public:
    struct Request {
        SFX sound;
        float volume;
    };
    std::vector<Request> requests;

    using SoundManager::PlaySFX;
    // The base is not called, so a request through this overload ends as an entry in the list.
    void PlaySFX(SFX sound, float volume) override { requests.push_back({sound, volume}); }
    // Counts requests for the sound at whatever volume they were made.
    int Count(SFX sound) const {
        int count = 0;
        for (const Request& request : requests) {
            count += request.sound == sound ? 1 : 0;
        }
        return count;
    }
};

// Hands out effects that only note how they were shown.
class RecordingEffectManager : public ComponentBase<RecordingEffectManager, EffectManager> {
public:
    struct Shown {
        EffectType type;
        Vec2 position;
        Color color;
        float strength;
        std::string sprite = {};
        bool playSFX = false;
    };
    std::vector<Shown> shown;

    // No pools: every request is noted instead.
    void OnEnable() override {}

    class Effect : public ComponentBase<Effect, EffectAbstract> {
    public:
        RecordingEffectManager* owner = nullptr;
        EffectType type = EffectType::Explode;
        // Stays false even after Active, since nothing is left running.
        bool IsActive() const override { return false; }
        // Values that an overload does not receive are noted as a default colour, zero strength,
        // no sprite and no sound.
        void Active(Vec2 position) override { owner->shown.push_back({type, position, {}, 0.0f}); }
        void Active(Vec2 position, float strength) override {
            owner->shown.push_back({type, position, {}, strength});
        }
        void Active(Vec2 position, Color color) override {
            owner->shown.push_back({type, position, color, 0.0f});
        }
        void Active(Vec2 position, Color color, const std::string& sprite, bool playSFX) override {
            owner->shown.push_back({type, position, color, 0.0f, sprite, playSFX});
        }
    };

    // The same component is returned each time with its type overwritten, so call Active before
    // asking for the next effect. If two are fetched first, both pointers note the type asked for
    // last.
    EffectAbstract* GetEffect(EffectType type) override {
        if (effect_ == nullptr) {
            effect_ = &node().AddComponent<Effect>();
            effect_->owner = this;
        }
        effect_->type = type;
        return effect_;
    }

private:
    Effect* effect_ = nullptr;
};
