#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/render/render_device.h"

// Where a batch is drawn: lower sorting layers first, then lower orders, then in the order batches were
// added.
struct SortKey {
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
};

// The triangles of one frame, before the camera: renderers add batches of world-space (or canvas-space)
// vertices; the scene renderer sorts the batches and maps them to pixels.
class DrawList {
public:
    struct Batch {
        SortKey key;
        uint64_t sequence = 0;
        TextureId texture = 0;
        BlendMode blend = BlendMode::Alpha;
        size_t firstVertex = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    // Starts a batch; the vertices and triangles added next belong to it.
    void Begin(SortKey key, TextureId texture, BlendMode blend = BlendMode::Alpha) {
        batches_.push_back({key, nextSequence_++, texture, blend, vertices_.size(), indices_.size(), 0});
    }
    // Adds a vertex to the current batch and returns its number within the batch.
    int Vertex(Vec2 position, Color color, Vec2 uv = {}) {
        vertices_.push_back({position, color, uv});
        return static_cast<int>(vertices_.size() - batches_.back().firstVertex - 1);
    }
    // A triangle of vertices numbered within the current batch.
    void Triangle(int a, int b, int c) {
        indices_.insert(indices_.end(), {a, b, c});
        batches_.back().indexCount += 3;
    }
    // A quad from four corners in order around it, with the texture area from uvMin (first corner) to
    // uvMax (third corner).
    void Quad(const Vec2 (&corners)[4], Color color, Vec2 uvMin = {0.0f, 0.0f}, Vec2 uvMax = {1.0f, 1.0f}) {
        const int a = Vertex(corners[0], color, uvMin);
        const int b = Vertex(corners[1], color, {uvMax.x, uvMin.y});
        const int c = Vertex(corners[2], color, uvMax);
        const int d = Vertex(corners[3], color, {uvMin.x, uvMax.y});
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    void Clear() {
        batches_.clear();
        vertices_.clear();
        indices_.clear();
        nextSequence_ = 0;
    }

    const std::vector<Batch>& batches() const { return batches_; }
    std::vector<Batch>& batches() { return batches_; }
    std::vector<RenderVertex>& vertices() { return vertices_; }
    const std::vector<RenderVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<Batch> batches_;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
    uint64_t nextSequence_ = 0;
};
