/*
 * Gives the level list's virtual methods bodies that do nothing.
 */
#include "selection/level_button_manager.h"

void LevelButtonManager::SetUp(ModeButton&) {}

void LevelButtonManager::Show(bool) {}

void LevelButtonManager::Deactive() {}

void LevelButtonManager::Close() {}
