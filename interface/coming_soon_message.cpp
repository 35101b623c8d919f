/*
 * Opens the message dialog with a title and a message, in that order. Each is looked up by key
 * with an English text beside it, and goes in as an argument, not as the format.
 */
#include "interface/coming_soon_message.h"

#include "interface/message_panel.h"
#include "localisation/format_text.h"
#include "localisation/language_manager.h"

void ShowTimeLimitComingSoon() {
    MessagePanel::Show(DialogType::ComingSoonMessage,
                       {FormatText("{0}", {LanguageManager::LookUp("ComingSoon_Title_Text", "COMING SOON")}),
                        FormatText("{0}", {LanguageManager::LookUp(
                                              "ComingSoon_TimeLimit_Text",
                                              "Time Limit Mode will be available soon.-n-Stay tuned.")})});
}
