/*
 * Gives the mode card's dialog and purchase handlers empty bodies.
 */
#include "selection/mode_button.h"

void ModeButton::ShowConfirmPurchasePanel() {}

void ModeButton::OnPurchased() {}
