#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/vec2.h"

class InterfaceKit;
class Node;
class Text;
class UIImage;

// A small round count on the corner of a button: a coloured disc with a white rim and a white number.
struct CountBadge {
    static constexpr float SIZE = 24.0f;

    Node& node;
    UIImage& image;
    Text& count;

    static CountBadge Build(const InterfaceKit& kit, Node& parent, const std::string& name, Vec2 position,
                            Color color);
};
