#pragma once

#include <vector>

#include "base/data.h"
#include "base/singleton_component.h"
#include "platform/scene/component.h"

// Holds the level catalogue: one list per mode value 0 to TOTAL_MODE − 1, built when the catalogue
// object is created and kept, unchanged, for the whole run.
class DataLoader : public ComponentBase<DataLoader, SingletonComponent<DataLoader>> {
public:
    void Awake() override;

    // The catalogue; built on the first call, the same lists on every later call.
    const std::vector<Data>& Load();

    std::vector<Data> loadedData;
};
