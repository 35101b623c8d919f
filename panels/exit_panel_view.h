#pragma once

class Exit;
class InterfaceKit;

// Draws the exit question: how long this launch has been played, a button to quit and one to stay.
class ExitPanelView {
public:
    static void Build(const InterfaceKit& kit, Exit& exit);
};
