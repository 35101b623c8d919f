/*
 * Records where a node has been and draws the points as ribbons whose width and colour change with
 * age. Each late update ages and drops old points, then starts a new run if emitting has just
 * begun, then records the position; drawing only reads. Points are kept oldest first in one queue,
 * and their run numbers split it into separate ribbons.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/render/blend_mode_field.h"
#include "platform/render/color_math.h"
#include "platform/render/strip_mesh.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

// A fast node with a tiny vertex distance and a long life would otherwise collect points without end.
constexpr size_t MAX_POINTS = 512;

}  // namespace

// Settings are listed by hand, so a new one must be added here or copies will get its default. The
// run state starts afresh too.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : ComponentBase(other),
      time(other.time),
      minVertexDistance(other.minVertexDistance),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      startColor(other.startColor),
      endColor(other.endColor),
      sprite(other.sprite),
      blend(other.blend),
      emitting(other.emitting),
      useUnscaledTime(other.useUnscaledTime) {}

void TrailRenderer::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    visitor.Field("time", time);
    visitor.Field("minVertexDistance", minVertexDistance);
    visitor.Field("startWidth", startWidth);
    visitor.Field("endWidth", endWidth);
    visitor.Field("startColor", startColor);
    visitor.Field("endColor", endColor);
    visitor.Field("sprite", sprite);
    visitor.Enum("blend", blend, BLEND_MODE_NAMES);
    visitor.Field("emitting", emitting);
    visitor.Field("useUnscaledTime", useUnscaledTime);
}

void TrailRenderer::LateUpdate() {
    const Clock& clock = scene().clock();
    Age(useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
    // Must come before Record, so that the first point after a pause already carries the new run.
    if (emitting && !wasEmitting_) {
        ++run_;
    }
    wasEmitting_ = emitting;
    if (emitting) {
        Record(transform().position());
    }
}

void TrailRenderer::Age(float seconds) {
    for (Point& point : points_) {
        point.age += seconds;
    }
    // All points age by the same amount, so the front is always the oldest and the loop can stop
    // at the first one still alive.
    while (!points_.empty() && points_.front().age > time) {
        points_.pop_front();
    }
}

void TrailRenderer::Record(Vec2 position) {
    // A new run takes its first point at any distance. After that, with a minimum of 0.1 and steps
    // of 0.04 in a straight line, every third frame records one.
    const bool moved = points_.empty() || points_.back().run != run_ ||
                       Distance(points_.back().position, position) >= minVertexDistance;
    if (!moved) {
        return;
    }
    points_.push_back({position, 0.0f, run_});
    // One point is added per call, so dropping one is enough to keep the limit.
    if (points_.size() > MAX_POINTS) {
        points_.pop_front();
    }
}

void TrailRenderer::Draw(DrawContext& context) const {
    if (points_.empty()) {
        return;
    }
    const SpriteFrame* frame = sprite.empty() ? nullptr : context.sprites.Find(sprite);
    context.list.Begin(sortKey(), frame != nullptr ? frame->texture : 0, blend);
    size_t end = points_.size();
    // Goes from the newest run to the oldest. For runs 1 1 2 2 2 it draws [2, 5), then [0, 2).
    while (end > 0) {
        size_t first = end - 1;
        while (first > 0 && points_[first - 1].run == points_[end - 1].run) {
            --first;
        }
        // Only the run still being recorded reaches to the node; earlier ones end at their last
        // point.
        const bool live = emitting && points_[end - 1].run == run_;
        DrawRun(context.list, frame, first, end, live);
        end = first;
    }
}

// Newest first, so the start width and colour sit at the node; a live ribbon reaches up to where the
// node is now rather than to the last point it left.
void TrailRenderer::DrawRun(DrawList& list, const SpriteFrame* frame, size_t first, size_t end,
                            bool withHead) const {
    // Kept between calls to reuse its memory, so it must be cleared each time.
    thread_local std::vector<StripPoint> strip;
    strip.clear();
    // Keeps the division below valid when `time` is 0.
    const float life = std::max(time, 1e-6f);
    auto add = [&](Vec2 position, float age) {
        // An age of 0.25 in a life of 0.5 gives 0.5, so a width going from 0.2 to 0 is 0.1 there.
        const float t = std::clamp(age / life, 0.0f, 1.0f);
        strip.push_back(
            {position, startWidth + (endWidth - startWidth) * t, LerpColor(startColor, endColor, t), t});
    };
    if (withHead) {
        add(transform().position(), 0.0f);
    }
    for (size_t index = end; index > first; --index) {
        add(points_[index - 1].position, points_[index - 1].age);
    }
    StripMesh::Add(list, strip, frame);
}
