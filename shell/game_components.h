#pragma once

class ComponentRegistry;

// Makes every component type of the game known by name to level files (the engine's physics and
// slicer components included). Safe to call more than once.
void RegisterGameComponents(ComponentRegistry& registry);
