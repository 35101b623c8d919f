/*
 * Gives the mode list's Show and Clean bodies that do nothing.
 */
#include "selection/mode_button_manager.h"

void ModeButtonManager::Show() {}

void ModeButtonManager::Clean() {}
