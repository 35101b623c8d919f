#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/curve.h"

class Node;

// What an animation curve drives on its node. Alpha goes to the node's Tint.
enum class CurveProperty { PositionX, PositionY, Rotation, ScaleX, ScaleY, Alpha };

// One animated property: the node by a path of names below the animated node ("" for that node itself).
struct CurveBinding {
    std::string path;
    CurveProperty property = CurveProperty::PositionX;
    Curve curve;
};

// Sets every bound property to its curve's value at `time`; bindings whose node is missing are skipped.
void ApplyCurves(Node& root, const std::vector<CurveBinding>& bindings, float time);

// Logs each binding whose node (or, for alpha, whose Tint) is missing below `root`; `what` names the
// animation in the log line. True when every binding has its target.
bool CheckCurveTargets(const Node& root, const std::vector<CurveBinding>& bindings, std::string_view what);
