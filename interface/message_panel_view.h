#pragma once

class InterfaceKit;
class MessagePanel;

// Draws the message dialogs: one card whose title and message are those of the dialog shown, and an OK
// button that closes it.
class MessagePanelView {
public:
    static void Build(const InterfaceKit& kit, MessagePanel& panel);
};
