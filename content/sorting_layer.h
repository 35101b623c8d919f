#pragma once

#include <cstdint>

// The drawing layers of the game, back to front.
namespace SortingLayer {
constexpr int32_t Background = 0;
constexpr int32_t Level = 10;
constexpr int32_t Objects = 20;
constexpr int32_t Effects = 30;
constexpr int32_t SwipeLine = 40;
constexpr int32_t Interface = 50;
constexpr int32_t Overlay = 60;
}  // namespace SortingLayer
