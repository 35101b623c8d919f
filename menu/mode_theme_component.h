#pragma once

#include <vector>

#include "platform/scene/ref.h"

class Node;

// Decorations that belong to one mode (or one event) and are shown and hidden together.
struct ModeThemeComponent {
    std::vector<Ref<Node>> components;

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }
    bool IsEmpty() const { return components.empty(); }

private:
    void SetShown(bool shown) const;
};
