#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The language-choice panel: one button per language in value order. The panel is drawn elsewhere;
// this holds what each button shows and what choosing one leads to.
class LanguagePicker {
public:
    struct Button {
        std::string name;  // the language value as text; `Select` reads it back
        std::string text;  // the language's member name, e.g. "EN"
        int32_t icon;      // index of the flag image
    };

    // What the panel shows once a choice has been applied.
    struct Outcome {
        int32_t flag;  // the language now stored, for the settings panel's flag
        std::string title;
        std::string message;
    };

    // One button for each of the first `buttonCount` languages.
    void Init(size_t buttonCount);
    const std::vector<Button>& buttons() const { return buttons_; }

    // Switches to the button's language. Nothing to show when the button's name is not a language value
    // or its table cannot be loaded (both are logged).
    std::optional<Outcome> Select(const Button& button);

private:
    std::vector<Button> buttons_;
};
