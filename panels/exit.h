#pragma once

#include <string>

#include "interface/panel.h"

// Asks before the game ends, and tells how long this launch has been played.
class Exit : public ComponentBase<Exit, Panel> {
public:
    std::string text;

    void Active() override;
    void Back() override;
    void Close() override;
    // Ends the application.
    void Quit();
};
