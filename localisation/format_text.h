#pragma once

#include <string>
#include <string_view>
#include <vector>

// Fills the places {0}, {1}, ... of a localised text with `arguments`; a place without an argument stays as
// written, so a translation with a missing argument still reads.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& arguments);
