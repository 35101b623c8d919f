#pragma once

class InterfaceKit;
class MenuController;
struct MenuRegions;

// The menu's two bars: the settings button at the top left, and along the bottom the statistics, the
// daily-spin button with its countdown, the gift bar with its button and the daily-challenge button.
class MenuBars {
public:
    static void Build(const InterfaceKit& kit, const MenuRegions& regions, MenuController& menu);
};
