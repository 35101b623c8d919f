/*
 * Pays the reward immediately through the controller, whatever the place.
 */
#include "app/present_box.h"

#include "app/controller.h"

void PresentBox::SetUp(int amount, PrizeType type, int place) {
    (void)place;
    Controller::RewardHandler(amount, type);
}
