#pragma once

#include <string_view>

#include "profile/pref_value.h"

// One key of the profile: its name, the type of its value and what a missing key reads as. The name is
// a fixed text, or a PrefKey built for a level, a mode, a chapter or an id (see PrefPattern).
template <typename T, typename Name = std::string_view>
struct Pref {
    Name name;
    typename PrefValue<T>::Default defaultValue;
};
