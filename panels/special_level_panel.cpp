/*
 * Types a banner's text onto a label in timed steps, then closes the panel. Show stores the text
 * and starts TypeThenLeave, which waits for Type, holds the full text and closes. typing_ keeps
 * the running routine's id, with 0 for none.
 */
#include "panels/special_level_panel.h"

#include "base/game_tables.h"
#include "platform/log/log.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

// The length of the UTF-8 character that starts with `lead`.
size_t CharacterLength(unsigned char lead) {
    // The first byte tells the length: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3.
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

}  // namespace

void SpecialLevelPanel::Show(const LevelData& levelData, const std::string& bannerText) {
    sampleText = bannerText;
    if (Text* label = text.Get()) {
        label->text.clear();
    }
    Log::Current().Debug("level:" + std::to_string(levelData.level) + " " +
                         std::string(ToString(levelData.mode)));
    if (UIImage* ribbon = panel.Get()) {
        ribbon->color = GameTables::GetThemeColor(ToInt(levelData.mode) + 1);
    }
    // A routine left from an earlier banner would write to the same label and close the new banner
    // too soon.
    if (typing_ != 0) {
        StopRoutine(typing_);
    }
    Active();
    typing_ = StartRoutine(TypeThenLeave());
}

Routine SpecialLevelPanel::TypeThenLeave() {
    co_await Type();
    co_await Wait::realtime(SHOWN_AFTER_TYPING);
    // Cleared before closing, so a later Show does not try to stop a finished routine.
    typing_ = 0;
    Close();
}

Routine SpecialLevelPanel::Type() {
    size_t typed = 0;
    while (typed < sampleText.size()) {
        co_await Wait::realtime(TYPE_STEP);
        size_t end = typed + CharacterLength(static_cast<unsigned char>(sampleText[typed]));
        // A step that adds only a space would look like a pause: "a b" goes from "a" straight to
        // "a b".
        if (sampleText[typed] == ' ' && end < sampleText.size()) {
            end += CharacterLength(static_cast<unsigned char>(sampleText[end]));
        }
        typed = std::min(end, sampleText.size());
        if (Text* label = text.Get()) {
            label->text = sampleText.substr(0, typed);
        }
    }
}
