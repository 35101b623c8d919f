#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/render/renderer.h"

// A ribbon left behind by its moving node: each frame the node's world position is recorded once it has
// moved `minVertexDistance` from the last point, and points older than `time` seconds fall away. Width
// and colour blend from the start (the node) to the end (the oldest point) by age, so the end colour is
// usually transparent and the tail fades out.
class TrailRenderer : public ComponentBase<TrailRenderer, Renderer> {
public:
    // Seconds a point lives.
    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // The picture stretched from the node to the oldest point; plain colour when empty or unknown.
    std::string sprite;
    BlendMode blend = BlendMode::Alpha;
    // Off: no new points, and the ones there fade out. Turning it back on starts a fresh ribbon rather
    // than joining the old one across the gap.
    bool emitting = true;
    // Age points by real time rather than game time (trails in menus that run while the game is paused).
    bool useUnscaledTime = false;

    TrailRenderer() = default;
    // Copies the settings; the recorded points stay behind.
    TrailRenderer(const TrailRenderer& other);

    void Clear() { points_.clear(); }
    size_t pointCount() const { return points_.size(); }

    void Reflect(FieldVisitor& visitor) override;
    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    void Draw(DrawContext& context) const override;

private:
    struct Point {
        Vec2 position;
        float age = 0.0f;
        // Points of one ribbon share a run; a pause in emitting starts the next.
        uint32_t run = 0;
    };

    void Age(float seconds);
    void Record(Vec2 position);
    void DrawRun(DrawList& list, const SpriteFrame* frame, size_t first, size_t end, bool withHead) const;

    std::deque<Point> points_;
    uint32_t run_ = 0;
    bool wasEmitting_ = false;
};
