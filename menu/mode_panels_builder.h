#pragma once

class ConfirmPurchasePanel;
class InterfaceKit;
class ModeUnlockedPanel;
class Node;
class SpecialLevelPanel;

// Draws the panels around the modes under `panels`: the mode-lock dialog ("Mode Lock", buttons "Go Play"
// and "Close"), the new-mode panel ("Mode Unlocked", buttons "Play New Mode" and "Close") and the
// special-level banner ("Special Level").
class ModePanelsBuilder {
public:
    static ConfirmPurchasePanel& ModeLock(const InterfaceKit& kit, Node& panels);
    static ModeUnlockedPanel& ModeUnlocked(const InterfaceKit& kit, Node& panels);
    static SpecialLevelPanel& SpecialLevel(const InterfaceKit& kit, Node& panels);
};
