/*
 * Keeps records in level order and chained through next; with 20 records, level 25 reads index 19.
 */
#include "base/data.h"

#include <algorithm>

void Data::Add(LevelDataPtr item) {
    if (!data.empty()) {
        // Shares the pointer here, before the move below empties it.
        data.back()->next = item;
    }
    data.push_back(std::move(item));
}

LevelDataPtr Data::Get(int level) const {
    if (data.empty()) {
        return nullptr;
    }
    const int index = std::clamp(level, 1, Count()) - 1;
    return data[static_cast<size_t>(index)];
}
