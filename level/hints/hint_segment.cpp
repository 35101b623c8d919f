/*
 * Makes a cut out of a node with two end markers, and keeps its object's visibility in step with
 * the activated flag. ProblemWith must report nothing before FromObject is called, since
 * FromObject reads both markers unchecked and needs a direction between them. Points stay in the
 * object's space and are converted to world space on request.
 */
#include "level/hints/hint_segment.h"

#include <algorithm>

HintSegment HintSegment::FromObject(Node& segment, int32_t number, float sortKey, Color labelColor) {
    HintSegment made;
    made.obj = &segment;
    made.pointA = segment.GetChild(0)->transform().localPosition();
    made.pointB = segment.GetChild(1)->transform().localPosition();
    made.timeSinceStart = sortKey;
    // `d` points from B to A, so subtracting it moves A inwards. Markers at x = 1 and x = 0 give a
    // line from about 0.91 to 0.09.
    const Vec2 d = (made.pointA - made.pointB).Normalized();
    made.lr = {made.pointA - d * LINE_INSET, made.pointB + d * LINE_INSET};
    made.hintTexts.fill({number, labelColor});
    segment.SetActive(false);
    return made;
}

std::string HintSegment::ProblemWith(const Node& segment) {
    if (segment.childCount() < 2) {
        return "segment '" + segment.name + "' needs two end markers as its first children";
    }
    if (segment.GetChild(0)->transform().localPosition() ==
        segment.GetChild(1)->transform().localPosition()) {
        return "segment '" + segment.name + "' has both end markers at one place";
    }
    return {};
}

void HintSegment::Active() {
    isActivated = true;
    if (obj) {
        obj->SetActive(true);
    }
}

void HintSegment::Deactive() {
    isActivated = false;
    if (obj) {
        obj->SetActive(false);
    }
}

void HintSegment::SetAlpha(float a) {
    c.a = std::clamp(a, 0.0f, 1.0f);
}

Vec2 HintSegment::WorldPointA() const {
    return obj ? obj->transform().TransformPoint(pointA) : pointA;
}

Vec2 HintSegment::WorldPointB() const {
    return obj ? obj->transform().TransformPoint(pointB) : pointB;
}
