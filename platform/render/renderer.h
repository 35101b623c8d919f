#pragma once

#include <cstdint>

#include "platform/render/draw_list.h"
#include "platform/render/sprite_frame.h"
#include "platform/scene/component.h"
#include "platform/scene/field_visitor.h"

class TextEngine;

// What a renderer draws with in one frame.
struct DrawContext {
    DrawList& list;
    const SpriteSource& sprites;
    // Lays out and rasterises text; null when the frame has no text support.
    TextEngine* text = nullptr;
    // Seconds since the game started, unscaled (scrolling textures, pulses).
    double time = 0.0;
    // The canvas of this frame: 360 wide, as tall as the screen's shape makes it.
    Vec2 canvasSize{360.0f, 640.0f};
};

// Base of every component that draws: its place in the drawing order and the triangles it adds. Only
// enabled renderers on nodes active in the hierarchy are drawn. Renderers in world space are mapped by the
// camera; renderers with `screenSpace` are in canvas units (origin bottom left, 360 wide).
class Renderer : public Component {
public:
    // The layers drawn unless a renderer is told otherwise: shapes of the world, and the interface above
    // them. The game names its own layers around these.
    static constexpr int32_t WORLD_LAYER = 20;
    static constexpr int32_t INTERFACE_LAYER = 50;

    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    bool screenSpace = false;

    void Reflect(FieldVisitor& visitor) override {
        visitor.Field("sortingLayer", sortingLayer);
        visitor.Field("sortingOrder", sortingOrder);
        visitor.Field("screenSpace", screenSpace);
    }

    SortKey sortKey() const { return {sortingLayer, sortingOrder}; }

    // Adds this frame's triangles to `context.list`, placed by the node's world matrix.
    virtual void Draw(DrawContext& context) const = 0;
};
