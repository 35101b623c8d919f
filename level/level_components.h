#pragma once

class ComponentRegistry;

// Makes every component type a level file may hold known by name (the engine's physics, render and
// slicer components included). Safe to call more than once.
void RegisterLevelComponents(ComponentRegistry& registry);
