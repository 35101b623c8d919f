#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/render_device.h"
#include "platform/render/sprite_frame.h"

class Node;
class Renderer;
class Scene;
class TextEngine;

// Draws a scene's renderers through the main camera: bars around the camera's viewport, the camera's
// background, then every batch in drawing order, with neighbouring batches of the same texture and
// blending drawn in one call. Keep one per device: it reuses its buffers from frame to frame.
class SceneRenderer {
public:
    void Render(Scene& scene, RenderDevice& device, const SpriteSource& sprites, double time,
                TextEngine* text = nullptr);

private:
    void Collect(const Node& node);
    void DrawBatches(RenderDevice& device);
    void Flush(RenderDevice& device, const DrawList::Batch& style);

    DrawList list_;
    std::vector<const Renderer*> renderers_;
    std::vector<size_t> vertexEnds_;
    std::vector<size_t> order_;
    std::vector<RenderVertex> runVertices_;
    std::vector<int> runIndices_;
    bool reportedNoCamera_ = false;
};
