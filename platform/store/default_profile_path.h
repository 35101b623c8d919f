#pragma once

#include <string>

// Where the player's profile lives: "Kerfel/profile.db" in the user's data folder ($XDG_DATA_HOME, else
// ~/.local/share), or "./profile.db" when the user has no home folder.
std::string DefaultProfilePath();
