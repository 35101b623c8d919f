#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Colour type of blocks, stars, star boxes, zones, lasers, doors, buttons and cages. Default means the
// colour of the level's mode.
enum class BlockType : int32_t {
    Default = 0,
    Blue = 1,
    Yellow = 2,
    Orange = 3,
    BlueBery = 4,
    Green = 5,
    Lavender = 6,
    Red = 7,
    Grass = 8,
    Brown = 9,
    Wood = 10,
};

inline constexpr std::array<std::string_view, 11> BLOCK_TYPE_NAMES = {
    "Default", "Blue", "Yellow", "Orange", "BlueBery", "Green", "Lavender", "Red", "Grass", "Brown", "Wood"};

// How a body behaves in water.
enum class BlockMaterial : int32_t { Metal = 0, Plastic = 1, Wood = 2 };

inline constexpr std::array<std::string_view, 3> BLOCK_MATERIAL_NAMES = {"Metal", "Plastic", "Wood"};
