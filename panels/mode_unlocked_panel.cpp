/*
 * Fills the panel that announces a newly opened mode and passes its level on. Show sets the texts,
 * the icon and the colour, stores the level record in nextLevel and activates the panel last;
 * OnAccept later hands that stored record to the game flow and closes.
 */
#include "panels/mode_unlocked_panel.h"

#include <string>

#include "base/game_tables.h"
#include "base/i_game_flow.h"
#include "base/theme_table.h"
#include "content/game_sprites.h"
#include "localisation/format_text.h"
#include "localisation/language_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* target = label.Get()) {
        target->text = text;
    }
}

}  // namespace

void ModeUnlockedPanel::Show(GameMode current, int level) {
    const Color color = ThemeTable::Current().ModeColor(current);
    SetText(titleText, LanguageManager::LookUp("ModeUnlocked_Title_Text", "NEW MODE"));
    SetText(descriptionText,
            FormatText(LanguageManager::LookUp("newmodeunlock_text2"),
                       {GameTables::HexConverter(color.r, color.g, color.b, color.a),
                        LanguageManager::LookUp("Mode_Name_" + std::string(ToString(current)))}));
    SetText(acceptText, FormatText("{0}", {LanguageManager::LookUp("Play_now_text")}));
    // The mode's number indexes MODE_ICONS, so both ends of the range are checked; a mode outside
    // the table leaves the sprite as it was.
    if (UIImage* icon = iconImage.Get(); icon != nullptr && ToInt(current) >= 0 &&
                                         ToInt(current) < static_cast<int>(Sprites::MODE_ICONS.size())) {
        icon->sprite = std::string(Sprites::MODE_ICONS[static_cast<size_t>(ToInt(current))]);
    }
    if (UIImage* disc = iconPanel.Get()) {
        disc->color = color;
    }
    nextLevel = GameTables::LevelRecord(current, level);
    Active();
}

void ModeUnlockedPanel::OnAccept() {
    // Without a flow or a level record the selection stays untouched, but the panel still closes.
    if (IGameFlow::Instance != nullptr && nextLevel != nullptr) {
        IGameFlow::Instance->selectedLevelData = nextLevel;
    }
    Close();
}
