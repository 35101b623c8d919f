#pragma once

#include <vector>

#include "base/level_data.h"
#include "base/registered_interface.h"

class PriceData;

// The application controller as the layers below it see it: the way into a level, the chapter prices
// it was given, the play time of this launch and the tutorial levels already shown. The controller implements
// it and is the Instance while it is awake.
class IAppController : public RegisteredInterface<IAppController> {
public:
    // Set in the scene.
    const PriceData* priceData = nullptr;
    // Kept by the code.
    std::vector<int> tutorialLevelList;
    int currentPlayTime = 0;

    // Hides the menu and plays `levelData`.
    virtual void ActiveGame(LevelDataPtr levelData) = 0;
};
