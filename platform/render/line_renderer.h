#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/render/renderer.h"

// A wide polyline through a list of points: the swipe line, zone outlines, laser beams. Width and colour
// blend from the start to the end by distance along the line; the picture repeats every `textureScale`
// world units and slides by `textureOffset` (in repeats), so scrolling the offset animates the line.
class LineRenderer : public ComponentBase<LineRenderer, Renderer> {
public:
    // Points are world positions; otherwise they are placed by the node.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    // The picture drawn along the line; plain colour when empty or unknown.
    std::string sprite;
    // World units per repeat of the picture; 0 or less stretches one picture over the whole line.
    float textureScale = 1.0f;
    Vec2 textureOffset;
    BlendMode blend = BlendMode::Alpha;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    Vec2 GetPosition(int index) const;
    void SetPosition(int index, Vec2 position);
    void SetPositions(std::span<const Vec2> positions);
    const std::vector<Vec2>& positions() const { return positions_; }

    void Reflect(FieldVisitor& visitor) override;
    void Draw(DrawContext& context) const override;

private:
    bool IsValidIndex(int index, const char* operation) const;

    std::vector<Vec2> positions_;
};
