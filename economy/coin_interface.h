#pragma once

class ConfirmPurchasePanel2;
class InterfaceKit;
class Node;
class RewardPanel;

// Puts the coins on screen: the counter at the right of the menu's top bar, the counter over the level
// result (shown with `resultPanel`), the coin flight (above every panel) and the coin dialogs' looks.
struct CoinInterface {
    static void Build(const InterfaceKit& kit, Node& menuTopBar, ConfirmPurchasePanel2& confirm,
                      RewardPanel& reward, Node& resultPanel);
};
