#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class Node;

// A seasonal panel that shows one of its two pictures, chosen afresh each time it is shown.
class XmasPanel : public ComponentBase<XmasPanel> {
public:
    std::array<Ref<Node>, 2> objs;

    void OnEnable() override;
};
