#pragma once

#include <string>

class LanguageManager;

// Keeps one text label in the current language: it shows its key's text from the moment its scene
// starts and again after every language change. The label itself is drawn elsewhere; `text()` is what
// it shows.
class LanguageComponent {
public:
    // `objectName` names the label in the log.
    LanguageComponent(std::string objectName, std::string key);
    ~LanguageComponent();
    LanguageComponent(const LanguageComponent&) = delete;
    LanguageComponent& operator=(const LanguageComponent&) = delete;

    // Sets the label and registers for refreshes. Without a manager it logs the label's name and returns
    // false: the label then cannot follow the language and should be dropped.
    bool Start();
    void ReCheck();
    // The manager is going away; stop refreshing through it.
    void Detach() { manager_ = nullptr; }

    const std::string& key() const { return key_; }
    const std::string& text() const { return text_; }

private:
    std::string objectName_;
    std::string key_;
    std::string text_;
    LanguageManager* manager_ = nullptr;
};
