/*
 * Checks the language picker: Init builds its buttons, and Select turns a pressed button into a
 * language change and the confirmation to show. Select works through the current LanguageManager
 * and yields no outcome when the change fails, so the tests compare its result with the stored
 * language.
 */
#include "localisation/language_picker.h"

#include <gtest/gtest.h>

#include "localisation/language_manager.h"
#include "profile/pref_info.h"
#include "tests/localisation/language_fixture.h"

namespace {

class LanguagePickerTest : public LanguageFixture {
protected:
    LanguagePickerTest() {
        WriteTable("EN", R"({"key": "Congrat_Description_Text", "value": "CONGRATULATIONS"})");
        WriteTable("DE", R"({"key": "Congrat_Description_Text", "value": "GLÜCKWUNSCH"},
                            {"key": "Language_Change_Successfully2", "value": "Sprache-n-geändert"})");
    }
};

TEST_F(LanguagePickerTest, ButtonsFollowTheLanguageOrder) {
    LanguagePicker picker;
    // Asking for seven buttons gives five, because the count is capped at the number of languages.
    picker.Init(7);
    ASSERT_EQ(picker.buttons().size(), 5u) << "one button per language at most";
    const char* members[] = {"EN", "CN", "KO", "DE", "JP"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(picker.buttons()[i].name, std::to_string(i));
        EXPECT_EQ(picker.buttons()[i].text, members[i]);
        EXPECT_EQ(picker.buttons()[i].icon, i);
    }
}

TEST_F(LanguagePickerTest, ChoosingALanguageStoresItAndConfirmsInTheNewLanguage) {
    LanguageManager manager(folder.path());
    LanguagePicker picker;
    picker.Init(5);
    // The confirmation is looked up after the change, so its texts come from the DE table and not
    // from EN.
    const std::optional<LanguagePicker::Outcome> outcome = picker.Select(picker.buttons()[3]);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->flag, 3);
    EXPECT_EQ(PrefInfo::GetLanguage(), 3);
    EXPECT_EQ(outcome->title, "GLÜCKWUNSCH");
    EXPECT_EQ(outcome->message, "Sprache\ngeändert");
}

TEST_F(LanguagePickerTest, AChoiceThatCannotBeAppliedShowsNothing) {
    LanguagePicker picker;
    EXPECT_FALSE(picker.Select({"1", "CN", 1})) << "no manager yet";
    LanguageManager manager(folder.path());
    EXPECT_FALSE(picker.Select({"1", "CN", 1})) << "no CN table in this folder";
    // The whole name has to be a number: "3x" is refused although it begins with 3, its icon is 3
    // and a DE table exists.
    EXPECT_FALSE(picker.Select({"3x", "DE", 3}));
    EXPECT_TRUE(log.Contains(R"(Language button "3x" does not name a language value)"));
    EXPECT_EQ(PrefInfo::GetLanguage(), 0);
}

}  // namespace
