#pragma once

#include "base/singleton_component.h"

// Local stand-in: the achievements, told of cuts (0), minutes of play (1) and won levels (2). It keeps
// nothing yet.
class ArchivementPanel : public ComponentBase<ArchivementPanel, SingletonComponent<ArchivementPanel>> {
public:
    virtual void UpdateStats(int id, bool updateView) { (void)id, (void)updateView; }

    static void Stats(int id, bool updateView) {
        if (Instance != nullptr) {
            Instance->UpdateStats(id, updateView);
        }
    }
};
