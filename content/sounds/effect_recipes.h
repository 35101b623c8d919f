#pragma once

#include <span>

#include "platform/audio/recipe.h"

// The short one-shot effects: clicks, pops, chimes, swishes, thuds and little fanfares.
std::span<const Recipe> EffectRecipes();
