/*
 * Writes curve values to the nodes that bindings name by path. ApplyCurves and CheckCurveTargets
 * both resolve a binding through Target, so the bindings the check logs are the ones that posing
 * skips without a word.
 */
#include "platform/anim/curve_binding.h"

#include <string>

#include "platform/anim/tint.h"
#include "platform/log/log.h"
#include "platform/scene/node.h"

namespace {

// An alpha binding counts as having a target only when the node has a Tint, which is why Set can
// use the Tint without a test. The const_cast lets the read-only check share this lookup; writing
// happens only through ApplyCurves, whose root is not const.
Node* Target(const Node& root, const CurveBinding& binding) {
    Node* node = binding.path.empty() ? const_cast<Node*>(&root) : root.Find(binding.path);
    if (node != nullptr && binding.property == CurveProperty::Alpha &&
        node->GetComponent<Tint>() == nullptr) {
        return nullptr;
    }
    return node;
}

void Set(Node& node, CurveProperty property, float value) {
    Transform& transform = node.transform();
    // The setters take both axes at once, so the axis that is not driven is written back
    // unchanged. Separate X and Y curves on one node therefore add up.
    Vec2 position = transform.localPosition();
    Vec2 scale = transform.localScale();
    switch (property) {
        case CurveProperty::PositionX:
            transform.SetLocalPosition({value, position.y});
            break;
        case CurveProperty::PositionY:
            transform.SetLocalPosition({position.x, value});
            break;
        case CurveProperty::Rotation:
            transform.SetLocalRotation(value);
            break;
        case CurveProperty::ScaleX:
            transform.SetLocalScale({value, scale.y});
            break;
        case CurveProperty::ScaleY:
            transform.SetLocalScale({scale.x, value});
            break;
        case CurveProperty::Alpha:
            node.GetComponent<Tint>()->color.a = value;
            break;
    }
}

}  // namespace

void ApplyCurves(Node& root, const std::vector<CurveBinding>& bindings, float time) {
    for (const CurveBinding& binding : bindings) {
        if (Node* node = Target(root, binding)) {
            Set(*node, binding.property, binding.curve.Evaluate(time));
        }
    }
}

bool CheckCurveTargets(const Node& root, const std::vector<CurveBinding>& bindings, std::string_view what) {
    bool complete = true;
    // Goes on after a miss, so one call logs all missing targets.
    for (const CurveBinding& binding : bindings) {
        if (Target(root, binding) == nullptr) {
            Log::Current().Error("Animation '" + std::string(what) + "' on '" + root.name +
                                 "': nothing to animate at '" + binding.path + "'");
            complete = false;
        }
    }
    return complete;
}
