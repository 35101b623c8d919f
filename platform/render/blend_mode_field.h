#pragma once

#include <array>
#include <string_view>

#include "platform/render/render_device.h"

// The names data files use for a renderer's blending.
inline constexpr std::array<std::string_view, 3> BLEND_MODE_NAMES{"Alpha", "Additive", "Opaque"};
