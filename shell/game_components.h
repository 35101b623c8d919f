#pragma once

class ComponentRegistry;

// Makes every component type of the game known by name: those of level files and those of the scenes'
// own files (the title, the transitions). Safe to call more than once.
void RegisterGameComponents(ComponentRegistry& registry);
