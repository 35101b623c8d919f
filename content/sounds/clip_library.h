#pragma once

#include <array>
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
    // The clip names by id, readable at compile time so the game can check its enumeration against them.
    static constexpr std::array<std::string_view, COUNT> NAMES = {
        "clickSFX",    "theme",        "backhome",      "hint",          "nextLevel",      "openGame",
        "restart",     "slice",        "star1",         "star2",         "star3",          "start",
        "notUnlocked", "soundOn",      "soundOff",      "popUpOpen",     "popUpClose",     "star",
        "pop",         "blink",        "warning",       "spring",        "dust",           "win",
        "magical",     "button1",      "button2",       "button3",       "door1",          "door2",
        "explode",     "destroy",      "ghost",         "ghostPassBy",   "halloweenTheme", "suprise",
        "jinglebell",  "unboxPresent", "teleportSuck",  "teleportPulse", "teleportScan",   "congrat",
        "coinCollect", "coin",         "cageOpen",      "blockDrop",     "blockSlide",     "message",
        "spinactive",  "spin",         "presentAppear", "spinmusic",     "spinwin",        "swipe",
        "coinSingle1", "coinSingle2",  "coinSingle3",   "coinSingle4",   "coinSingle5",    "coinSingle6",
        "unlock",      "starFly",      "rewind",        "hitScreen",     "punch",          "disappearSmoke",
        "tntExplode1", "tntExplode2",  "twinkleWhoosh", "theme2",        "theme3",         "theme4",
        "endgame",     "clap",         "success",       "starAppear",    "neonBuzz",       "thunderAppear",
        "coinSpent",   "fillUp",
    };

    static std::string_view Name(int id);
    static std::optional<int> Find(std::string_view name);
    // True for the menu music, which plays end to start without a gap.
    static bool IsLoop(int id);
    // The clip of `id`; empty for an id outside [0, COUNT).
    static AudioClip Render(int id);
};
