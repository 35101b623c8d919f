#pragma once

class ComponentRegistry;

// Makes the text components known to data files by their class names: TextLabel.
void RegisterTextComponents(ComponentRegistry& registry);
