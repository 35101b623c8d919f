#pragma once

#include <string>

class Scene;

// The names of the panels and screens shown, the one on top first, separated by ", ": every open panel
// (a message names its dialog, "Messages (Coming Soon)"), the heads-up display, and the menu's mode or
// level list. "(none)" when nothing is shown.
std::string ShownScreens(const Scene& scene);
