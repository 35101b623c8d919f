#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

// Marks a body the slicer may cut, with how it is cut: its slicing layer (1 to 8), the colour its pieces
// are filled with, an optional limit on how often it and its pieces may be cut, and whether pieces
// get a share of the body's mass by area.
class SliceableBody : public ComponentBase<SliceableBody> {
public:
    static constexpr int CUTTABLE_LAYER = 1;
    static constexpr int WHOLE_LAYER = 8;

    int32_t slicingLayer = CUTTABLE_LAYER;
    Color fillColor;
    bool limitSlices = false;
    int32_t sliceCount = 0;
    int32_t maxSliceCount = 1;
    bool recalculateMass = true;

    // With the limit on and the counter at the maximum the body is not cut any more.
    bool CanBeCut() const { return !limitSlices || sliceCount < maxSliceCount; }

    void Reflect(FieldVisitor& visitor) override {
        visitor.Field("slicingLayer", slicingLayer);
        visitor.Field("fillColor", fillColor);
        visitor.Field("limitSlices", limitSlices);
        visitor.Field("sliceCount", sliceCount);
        visitor.Field("maxSliceCount", maxSliceCount);
        visitor.Field("recalculateMass", recalculateMass);
    }

    std::vector<FieldProblem> Validate() const override {
        if (slicingLayer < 1 || slicingLayer > 8) {
            return {{"slicingLayer", "must be 1 to 8"}};
        }
        return {};
    }
};
