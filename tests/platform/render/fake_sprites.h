#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_frame.h"

// Pictures by name for renderers under test: each frame sits at a known spot of a made-up atlas.
class FakeSprites : public SpriteSource {
public:
    FakeSprites() {
        frames_["line"] = {7, {0.5f, 0.25f}, {0.75f, 0.5f}, {64, 16}};
        frames_["soft_circle"] = {8, {0.0f, 0.0f}, {0.25f, 0.25f}, {32, 32}};
        frames_["spark"] = {9, {0.25f, 0.0f}, {0.5f, 0.125f}, {32, 8}};
        frames_["smoke"] = {10, {0.0f, 0.5f}, {0.25f, 0.75f}, {32, 32}};
        frames_["star"] = {11, {0.25f, 0.5f}, {0.5f, 0.75f}, {32, 32}};
        frames_["white"] = {12, {0.9f, 0.9f}, {0.95f, 0.95f}, {4, 4}};
    }

    const SpriteFrame* Find(std::string_view name) const override {
        const auto found = frames_.find(std::string(name));
        return found == frames_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, SpriteFrame> frames_;
};

// One frame's drawing of a single renderer.
struct DrawnFrame {
    FakeSprites sprites;
    DrawList list;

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
