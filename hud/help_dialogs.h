#pragma once

class HintPanel;
class HintPanel_Stuck;
class InterfaceKit;
class Node;
class SkipPanel;

// The three dialogs the heads-up panel opens for help with a level: spend a hint, spend a skip, and the
// offer of either to a player who seems stuck. Each is a white card over the dimmed level; all start closed.
struct HelpDialogs {
    HintPanel& hint;
    SkipPanel& skip;
    HintPanel_Stuck& stuck;

    static HelpDialogs Build(const InterfaceKit& kit, Node& panels);
};
