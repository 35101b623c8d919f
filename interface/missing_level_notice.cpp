#include "interface/missing_level_notice.h"

#include "base/i_game_flow.h"
#include "interface/message_panel.h"
#include "localisation/language_manager.h"

bool MissingLevelNotice::Allows(const LevelDataPtr& level) {
    if (level == nullptr) {
        return false;
    }
    // A menu on its own, without the in-game flow, has no level files to check.
    IGameFlow* flow = IGameFlow::Instance;
    if (flow == nullptr || flow->IsLevelPlayable(*level)) {
        return true;
    }
    MessagePanel::Show(DialogType::ComingSoonMessage,
                       {LanguageManager::LookUp("MissingLevel_Title_Text", "COMING SOON"),
                        LanguageManager::LookUp("MissingLevel_Description_Text",
                                                "This level is on its way.\nPlease check back soon!")});
    return false;
}
