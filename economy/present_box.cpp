#include "economy/present_box.h"

#include "flow/controller.h"

void PresentBox::SetUp(int amount, PrizeType type, int place) {
    (void)place;
    Controller::RewardHandler(amount, type);
}
