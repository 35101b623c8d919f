#pragma once

class InterfaceKit;
class Node;

// The three bands of the menu screen: a bar across the top (settings on the left, the coin counter on the
// right), the content between (the mode list or the level list of one mode) and a bar across the bottom
// (gift bar, daily buttons, statistics). Each is a node whose rect is its band, in canvas units.
struct MenuRegions {
    static constexpr float TOP_BAR_HEIGHT = 64.0f;
    static constexpr float BOTTOM_BAR_HEIGHT = 112.0f;

    Node& topBar;
    Node& content;
    Node& bottomBar;

    // Lays the bands out under `menu`, which is made to cover the canvas.
    static MenuRegions Build(const InterfaceKit& kit, Node& menu);
};
