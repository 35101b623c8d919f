#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/core/vec2.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

// One value of an object record's list of extra data.
using BoxedValue = std::variant<int32_t, bool, float, std::vector<Vec2>>;

// A record from which a level object can be built: its placement, extra data for its builder, and the
// template node it is a copy of.
struct ObjectData {
    int32_t objType = 0;
    float x = 0.0f;
    float y = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // Degrees.
    float rotation = 0.0f;
    std::vector<BoxedValue> additionalDatas;
    Ref<Node> objectTemplate;

    // A new copy of the template (beside it), or null when the template is gone.
    Node* GetObject() const;
};
