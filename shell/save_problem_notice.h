#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/store/preference_store.h"

// Tells the player, once, in a message dialog, that their progress cannot be saved and why. The store
// reports the problem whenever it meets it; the dialog waits for a frame in which no other message is up.
class SaveProblemNotice : public ComponentBase<SaveProblemNotice> {
public:
    static constexpr std::string_view TITLE_KEY = "Save_Problem_Title_Text";

    // Listens to `store` for as long as this notice lives.
    void Listen(PreferenceStore& store);
    void Update() override;

    // The localisation key of the message that explains `problem`.
    static std::string_view MessageKey(PreferenceStore::SaveProblem problem);

private:
    std::optional<PreferenceStore::SaveProblem> pending_;
};
