#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

class Node;

// Keeps the interface below its node inside the node's rect: pictures are cut at its edges, whatever
// lies wholly outside is not drawn, and presses outside it do not reach what is below.
class RectMask : public ComponentBase<RectMask> {
public:
    // Where the masks on the node and above it let drawing through; nothing when there is no mask.
    static std::optional<UIRect> ClipAbove(const Node& node);
};
