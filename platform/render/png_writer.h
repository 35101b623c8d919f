#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/render/render_device.h"

// Writes an RGBA picture (pixels 0xRRGGBBAA, row by row from the top) as a PNG file. The file appears
// whole or not at all: it is written beside its place and renamed into it. Returns why it failed, or
// nothing on success.
std::optional<std::string> WritePng(const std::string& path, PixelSize size,
                                    std::span<const uint32_t> pixels);

// Writes what the device last drew as a PNG file; see WritePng.
std::optional<std::string> SaveScreenshot(RenderDevice& device, const std::string& path);
