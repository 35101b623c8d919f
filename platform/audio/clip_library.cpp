/*
 * Turns a clip id into samples by way of its name: the position in NAMES is the id, the name picks
 * a Recipe from the effect or theme list, and a Sequencer made for that one call renders what the
 * recipe lays down. No result is kept, so each Render composes the clip again. Id and recipe are
 * tied only by equal spelling, and a name without a recipe renders as an empty clip.
 */
#include "platform/audio/clip_library.h"

#include <array>

#include "platform/audio/effect_recipes.h"
#include "platform/audio/theme_recipes.h"

namespace {

// The order matters because the index is the id: clickSFX is 0, theme is 1 and fillUp is 79.
// Inserting or moving a name shifts the ids behind it. Too many names for COUNT fail to compile,
// but too few leave empty entries at the end.
constexpr std::array<std::string_view, ClipLibrary::COUNT> NAMES = {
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

const Recipe* FindRecipe(std::string_view name) {
    // Effects are searched first, so an effect wins over a theme of the same name.
    for (const auto& recipes : {EffectRecipes(), ThemeRecipes()}) {
        for (const Recipe& recipe : recipes) {
            if (recipe.name == name) {
                return &recipe;
            }
        }
    }
    return nullptr;
}

}  // namespace

std::string_view ClipLibrary::Name(int id) {
    if (id < 0 || id >= COUNT) {
        return {};
    }
    return NAMES[static_cast<size_t>(id)];
}

std::optional<int> ClipLibrary::Find(std::string_view name) {
    for (int id = 0; id < COUNT; ++id) {
        if (NAMES[static_cast<size_t>(id)] == name) {
            return id;
        }
    }
    return std::nullopt;
}

bool ClipLibrary::IsLoop(int id) {
    // Being in the theme list makes a clip a loop here, while Render goes by the length that
    // compose returns; the two agree only while themes return more than 0 and effects return 0.
    for (const Recipe& recipe : ThemeRecipes()) {
        if (recipe.name == Name(id)) {
            return true;
        }
    }
    return false;
}

AudioClip ClipLibrary::Render(int id) {
    const Recipe* recipe = FindRecipe(Name(id));
    if (recipe == nullptr) {
        return {};
    }
    Sequencer sequencer;
    // This must run before either render call, since it puts the tones on the sequencer.
    const double loopSeconds = recipe->compose(sequencer);
    AudioClip clip = loopSeconds > 0.0 ? sequencer.RenderLoop(loopSeconds) : sequencer.Render();
    clip.LimitPeak(loopSeconds > 0.0 ? MUSIC_PEAK : EFFECT_PEAK);
    return clip;
}
