/*
 * Carries a save problem from the store's callback to a message dialog. The callback only records
 * the problem; Update opens the dialog when it can and clears the record. A second report before
 * then replaces the first.
 */
#include "shell/save_problem_notice.h"

#include "interface/message_panel.h"
#include "localisation/language_manager.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

void SaveProblemNotice::Listen(PreferenceStore& store) {
    // The store may outlive the scene (it flushes once more when the game ends).
    store.OnSaveProblem([notice = Ref<SaveProblemNotice>(this)](PreferenceStore::SaveProblem problem) {
        if (notice) {
            notice->pending_ = problem;
        }
    });
}

void SaveProblemNotice::Update() {
    // Without a panel, or with one still active, the problem stays pending and is tried again on
    // the next Update.
    const Node* shown = MessagePanel::Shown();
    if (!pending_ || shown == nullptr || shown->activeSelf()) {
        return;
    }
    MessagePanel::Show(DialogType::Message,
                       {LanguageManager::LookUp(TITLE_KEY), LanguageManager::LookUp(MessageKey(*pending_))});
    pending_.reset();
}

std::string_view SaveProblemNotice::MessageKey(PreferenceStore::SaveProblem problem) {
    switch (problem) {
        case PreferenceStore::SaveProblem::DiskFull:
            return "Save_Problem_Disk_Full_Text";
        case PreferenceStore::SaveProblem::ReadOnly:
            return "Save_Problem_Read_Only_Text";
        case PreferenceStore::SaveProblem::InUse:
            return "Save_Problem_In_Use_Text";
        case PreferenceStore::SaveProblem::NotAFile:
            return "Save_Problem_Not_A_File_Text";
        // Shares the fallback below, which also answers a value outside the enumerators.
        case PreferenceStore::SaveProblem::Unopenable:
            break;
    }
    return "Save_Problem_Unopenable_Text";
}
