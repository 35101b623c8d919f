#pragma once

#include <span>

#include "platform/audio/recipe.h"

// The menu music: gentle looping tracks of chords, bass and a melody.
std::span<const Recipe> ThemeRecipes();
