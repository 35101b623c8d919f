#pragma once

#include <cstdint>

#include "platform/render/renderer.h"

// The drawing layers of the game, back to front.
namespace SortingLayer {
constexpr int32_t Background = 0;
constexpr int32_t Level = 10;
constexpr int32_t Objects = Renderer::WORLD_LAYER;
constexpr int32_t Effects = 30;
constexpr int32_t SwipeLine = 40;
constexpr int32_t Interface = Renderer::INTERFACE_LAYER;
constexpr int32_t Overlay = 60;
// A rewarded video covers the whole game, the overlay's coin counter included.
constexpr int32_t Video = 70;
}  // namespace SortingLayer
