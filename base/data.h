#pragma once

#include <vector>

#include "base/level_data.h"

// One mode's ordered list of level records; position i holds level i + 1.
class Data {
public:
    // Appends `item`, linking the previous last record to it.
    void Add(LevelDataPtr item);
    // The record of level number `level`; a number past the end gives the last record, one below 1 the
    // first. Null only for an empty list.
    LevelDataPtr Get(int level) const;
    int Count() const { return static_cast<int>(data.size()); }

    std::vector<LevelDataPtr> data;
};
