/*
 * Turns a clip id into sound: the id gives a name, the name picks a recipe, and the recipe writes
 * notes into a sequencer, which is rendered and held under a peak.
 */
#include "content/sounds/clip_library.h"

#include "content/sounds/effect_recipes.h"
#include "content/sounds/theme_recipes.h"

namespace {

// Points into the recipe tables, so the caller owns nothing; null when no recipe has the name.
const Recipe* FindRecipe(std::string_view name) {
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
    // A recipe returns its loop length in seconds, or 0 to play once; that number picks both the
    // way of rendering and the peak.
    const double loopSeconds = recipe->compose(sequencer);
    AudioClip clip = loopSeconds > 0.0 ? sequencer.RenderLoop(loopSeconds) : sequencer.Render();
    clip.LimitPeak(loopSeconds > 0.0 ? MUSIC_PEAK : EFFECT_PEAK);
    return clip;
}
