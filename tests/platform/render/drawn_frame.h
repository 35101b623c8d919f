#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "tests/platform/render/render_fixture.h"

// One frame's drawing of a single renderer, with its pictures at known spots of a made-up atlas.
struct DrawnFrame {
    MapSpriteSource sprites;
    DrawList list;

    DrawnFrame() {
        sprites.frames["line"] = {7, {0.5f, 0.25f}, {0.75f, 0.5f}, {64, 16}};
        sprites.frames["soft_circle"] = {8, {0.0f, 0.0f}, {0.25f, 0.25f}, {32, 32}};
        sprites.frames["spark"] = {9, {0.25f, 0.0f}, {0.5f, 0.125f}, {32, 8}};
        sprites.frames["smoke"] = {10, {0.0f, 0.5f}, {0.25f, 0.75f}, {32, 32}};
        sprites.frames["star"] = {11, {0.25f, 0.5f}, {0.5f, 0.75f}, {32, 32}};
        sprites.frames["white"] = {12, {0.9f, 0.9f}, {0.95f, 0.95f}, {4, 4}};
    }

    DrawnFrame& Of(const Renderer& renderer) {
        list.Clear();
        DrawContext context{list, sprites};
        renderer.Draw(context);
        return *this;
    }

    size_t triangles() const { return list.indices().size() / 3; }
    // A vertex by its number within the first batch.
    const RenderVertex& Vertex(int index) const {
        return list.vertices()[list.batches().front().firstVertex + static_cast<size_t>(index)];
    }
};
