#pragma once

class GameUI;
class InterfaceKit;
class Node;

// Lays out the heads-up panel over the play field and wires it to its GameUI: a slim bar across the top
// (cut counter, level title, goal line) and a row of round buttons along the bottom (home, retry, rewind,
// hint and skip), with the pointing hands that teach them. The middle stays clear for the level. The
// hint, skip and stuck dialogs go under `panels`.
struct GameUILayout {
    static constexpr float TOP_BAR_HEIGHT = 72.0f;
    static constexpr float BUTTON_SIZE = 52.0f;

    static GameUI& Build(const InterfaceKit& kit, Node& hud, Node& panels);
};
