#pragma once

class InterfaceKit;
class Node;
class ResultPanel;

// Lays out the level result card: the level and the congratulation, three medal slots, the coin and bonus
// amounts, the multiply offer, the gift bar, and the buttons to go on or play again.
struct ResultPanelLayout {
    // The panel under `parent`, closed.
    static ResultPanel& Build(const InterfaceKit& kit, Node& parent);
};
