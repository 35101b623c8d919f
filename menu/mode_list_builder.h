#pragma once

class InterfaceKit;
class ModeButtonManager;
class Node;

// Draws the mode list into the menu's content band: a title over a vertical scroll of one card per basic
// mode, the list node named "Mode List".
class ModeListBuilder {
public:
    static ModeButtonManager& Build(const InterfaceKit& kit, Node& content);
};
