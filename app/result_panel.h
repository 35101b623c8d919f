#pragma once

#include "app/panel.h"
#include "app/singleton_component.h"

// The level result: medals for the stars, the payout as flying coins, the multiply offer and the buttons
// to go on or try again.
class ResultPanel : public ComponentBase<ResultPanel, SingletonComponent<ResultPanel, Panel>> {
public:
    // Fills and starts the panel for `level`, paying `coin` for the stars and `bonus` for the rest.
    virtual void SetUp(int level, int coin, int bonus, int totalStar);
};
