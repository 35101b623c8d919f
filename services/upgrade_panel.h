#pragma once

#include <string>

#include "interface/panel.h"

// Tells the player a newer version of the game is out.
class UpgradePanel : public ComponentBase<UpgradePanel, Panel> {
public:
    std::string version;

    virtual void SetUp(const std::string& newVersion) { version = newVersion; }
};
