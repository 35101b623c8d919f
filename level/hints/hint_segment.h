#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

// One cut of a level's hint: a line between two numbered end markers, hidden until revealed. The segment
// object's child 0 and child 1 are the end markers. An empty segment (no object) stands in for a malformed
// one, so that a hint reaching it shows nothing rather than a wrongly numbered solution.
class HintSegment {
public:
    // The number drawn at one end: an index into the number sprites, in a colour.
    struct Label {
        int32_t number = 0;
        Color color;
    };

    // Each end of the drawn line stops this far short of its marker, towards the other end.
    static constexpr float LINE_INSET = 1.0f / 11.0f;

    Ref<Node> obj;
    // The line's two points, in the segment object's space.
    std::array<Vec2, 2> lr;
    // The end markers' positions in the segment object's space.
    Vec2 pointA;
    Vec2 pointB;
    // Position in reveal order, from 0.
    int32_t index = 0;
    float timeSinceStart = -1.0f;
    std::array<Label, 2> hintTexts;
    HintSegment* next = nullptr;
    // Revealed and pulsing.
    bool isActivated = false;
    // The line's colour; only its alpha changes.
    Color c;

    // The segment authored as `segment`, numbered `number` in `labelColor`, sorted by `sortKey`. The object
    // is hidden until the segment is revealed.
    static HintSegment FromObject(Node& segment, int32_t number, float sortKey, Color labelColor);
    // What keeps `segment` from being a hint segment, or nothing.
    static std::string ProblemWith(const Node& segment);

    bool IsEmpty() const { return !obj; }
    void Active();
    void Deactive();
    // Alpha of the line; values outside 0..1 show as fully transparent or fully opaque.
    void SetAlpha(float a);
    // The end points where the world has them, for swipes and guided cuts.
    Vec2 WorldPointA() const;
    Vec2 WorldPointB() const;
};
