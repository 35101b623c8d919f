/*
 * Passes the prize straight to PrizeGrant; the place changes nothing here.
 */
#include "economy/present_box.h"

#include "economy/prize_grant.h"

void PresentBox::SetUp(int amount, PrizeType type, int place) {
    (void)place;
    PrizeGrant::Grant(amount, type);
}
