#pragma once

#include <string>

#include "base/level_data.h"
#include "base/singleton_component.h"
#include "interface/panel.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"

class Text;
class UIImage;

// The banner shown before the last level of a chapter: a ribbon in the mode's colour on which its text is
// typed letter by letter; it leaves on its own a moment later.
class SpecialLevelPanel
    : public ComponentBase<SpecialLevelPanel, SingletonComponent<SpecialLevelPanel, Panel>> {
public:
    // Real seconds, so the banner types while the level's clock is still held.
    static constexpr float TYPE_STEP = 0.03f;
    static constexpr float SHOWN_AFTER_TYPING = 1.0f;

    Ref<Text> text;
    Ref<UIImage> panel;
    std::string sampleText;

    virtual void Show(const LevelData& levelData, const std::string& bannerText);
    // Types the stored text one character a step; a space comes with the character after it.
    Routine Type();

    static void Open(const LevelData& levelData, const std::string& bannerText) {
        if (Instance != nullptr) {
            Instance->Show(levelData, bannerText);
        }
    }

private:
    Routine TypeThenLeave();

    RoutineId typing_ = 0;
};
