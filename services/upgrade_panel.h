#pragma once

#include <string>

#include "interface/panel.h"

// Local stand-in: tells the player a newer version of the game is out. It never asks yet.
class UpgradePanel : public ComponentBase<UpgradePanel, Panel> {
public:
    std::string version;

    virtual void SetUp(const std::string& newVersion) { version = newVersion; }
};
