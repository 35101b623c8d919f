#pragma once

#include <vector>

#include "base/data.h"
#include "platform/scene/component.h"

// Holds the level catalogue: one list per mode value 0 to TOTAL_MODE − 1, built when the catalogue
// object is created and kept, unchanged, for the whole run.
class DataLoader : public ComponentBase<DataLoader> {
public:
    static inline thread_local DataLoader* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // The catalogue; built on the first call, the same lists on every later call.
    const std::vector<Data>& Load();

    std::vector<Data> loadedData;
};
