/*
 * Keeps an editable list of points and turns it into a textured strip on each draw. Edits with a
 * bad count or index log an error and carry on. Draw goes over the points twice, because width and
 * colour depend on the total length, which is known only after the first pass; StripMesh then adds
 * the geometry to the batch begun just before.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <string>

#include "platform/log/log.h"
#include "platform/render/blend_mode_field.h"
#include "platform/render/color_math.h"
#include "platform/render/strip_mesh.h"
#include "platform/scene/node.h"

namespace {

// A line of thousands of points is a content mistake; more are dropped rather than drawn.
constexpr int MAX_POSITIONS = 4096;

}  // namespace

// Growing appends default points and shrinking drops them from the end. A count out of range is
// logged and clamped: 5000 becomes 4096 and -1 becomes 0.
void LineRenderer::SetPositionCount(int count) {
    if (count < 0 || count > MAX_POSITIONS) {
        Log::Current().Error("LineRenderer on " + node().name + ": position count " + std::to_string(count) +
                             " is outside 0.." + std::to_string(MAX_POSITIONS));
        count = std::clamp(count, 0, MAX_POSITIONS);
    }
    positions_.resize(static_cast<size_t>(count));
}

Vec2 LineRenderer::GetPosition(int index) const {
    return IsValidIndex(index, "GetPosition") ? positions_[static_cast<size_t>(index)] : Vec2{};
}

// A bad index is logged and leaves the points as they were.
void LineRenderer::SetPosition(int index, Vec2 position) {
    if (IsValidIndex(index, "SetPosition")) {
        positions_[static_cast<size_t>(index)] = position;
    }
}

void LineRenderer::SetPositions(std::span<const Vec2> positions) {
    SetPositionCount(static_cast<int>(positions.size()));
    // Copies as many points as the list now holds, not as many as were given, since the count may
    // have been clamped.
    std::copy_n(positions.begin(), positions_.size(), positions_.begin());
}

bool LineRenderer::IsValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < positionCount()) {
        return true;
    }
    Log::Current().Error("LineRenderer on " + node().name + ": " + operation + " index " +
                         std::to_string(index) + " with " + std::to_string(positionCount()) + " positions");
    return false;
}

void LineRenderer::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    visitor.Field("positions", positions_);
    // The visitor can fill the vector directly, bypassing SetPositionCount, so the limit is
    // applied again here.
    if (positions_.size() > static_cast<size_t>(MAX_POSITIONS)) {
        positions_.resize(static_cast<size_t>(MAX_POSITIONS));
    }
    visitor.Field("useWorldSpace", useWorldSpace);
    visitor.Field("startWidth", startWidth);
    visitor.Field("endWidth", endWidth);
    visitor.Field("startColor", startColor);
    visitor.Field("endColor", endColor);
    visitor.Field("sprite", sprite);
    visitor.Field("textureScale", textureScale);
    visitor.Field("textureOffset", textureOffset);
    visitor.Enum("blend", blend, BLEND_MODE_NAMES);
}

void LineRenderer::Draw(DrawContext& context) const {
    if (positions_.size() < 2) {
        return;
    }
    // Reused between calls to save allocations, and separate for each thread so that draws cannot
    // share it.
    thread_local std::vector<StripPoint> points;
    points.clear();
    const Affine2 placement = useWorldSpace ? Affine2{} : transform().WorldMatrix();
    float length = 0.0f;
    for (size_t index = 0; index < positions_.size(); ++index) {
        // Lengths are measured after placement, so the picture repeats by world units even when
        // the node is scaled.
        const Vec2 position = placement.Apply(positions_[index]);
        if (index > 0) {
            length += Distance(points.back().position, position);
        }
        // For now u holds the distance from the start; the second pass fills in the width and
        // colour.
        points.push_back({position, 0.0f, {}, length});
    }
    // The small floor avoids dividing by zero when all points coincide.
    const float repeat = textureScale > 0.0f ? textureScale : std::max(length, 1e-6f);
    for (StripPoint& point : points) {
        const float t = length > 0.0f ? point.u / length : 0.0f;
        point.width = startWidth + (endWidth - startWidth) * t;
        point.color = LerpColor(startColor, endColor, t);
        point.u = point.u / repeat + textureOffset.x;
    }
    const SpriteFrame* frame = sprite.empty() ? nullptr : context.sprites.Find(sprite);
    context.list.Begin(sortKey(), frame != nullptr ? frame->texture : 0, blend);
    StripMesh::Add(context.list, points, frame, textureOffset.y);
}
