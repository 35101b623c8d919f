#pragma once

#include <array>
#include <string_view>

#include "base/singleton_component.h"
#include "interface/panel.h"
#include "localisation/language_picker.h"

class InterfaceKit;

// The language choice: one button per language, each named in its own language. Choosing one switches the
// game's texts, updates the settings panel's flag and says so in a message.
class LanguagePanel : public ComponentBase<LanguagePanel, SingletonComponent<LanguagePanel, Panel>> {
public:
    // In Language order.
    static constexpr std::array<std::string_view, 5> NATIVE_NAMES = {"English", "中文", "한국어", "Deutsch",
                                                                     "日本語"};

    void Init() override;
    // The language of button `index`.
    void Choose(size_t index);

    // Draws the panel on its node.
    void Build(const InterfaceKit& kit);

private:
    LanguagePicker picker_;
};
