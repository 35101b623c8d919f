/*
 * Checks where a label gets its text: from the current manager when it starts, again when the
 * language changes, and on an explicit ReCheck. Labels are never handed a manager, so the tests
 * vary which of the two exists, starts or is destroyed first and read the outcome from the label's
 * text and the log.
 */
#include "localisation/language_component.h"

#include <gtest/gtest.h>

#include <memory>

#include "localisation/language_manager.h"
#include "tests/localisation/language_fixture.h"

namespace {

class LanguageComponentTest : public LanguageFixture {
protected:
    LanguageComponentTest() {
        WriteTable("EN", R"({"key": "Play_now_text", "value": "PLAY NOW"})");
        WriteTable("KO", R"({"key": "Play_now_text", "value": "지금 플레이"})");
    }
};

TEST_F(LanguageComponentTest, ALabelWithoutATranslationShowsNull) {
    LanguageManager manager(folder.path());
    LanguageComponent label("Title", "Missing_Text");
    ASSERT_TRUE(label.Start());
    EXPECT_EQ(label.text(), "null");
}

TEST_F(LanguageComponentTest, ALabelThatStartsBeforeTheTableShowsNullUntilTheNextChange) {
    TempDir empty;
    LanguageManager manager(empty.path());
    LanguageComponent label("PlayButton", "Play_now_text");
    ASSERT_TRUE(label.Start());
    EXPECT_EQ(label.text(), "null");

    // The manager was built on an empty folder, so ChangeLanguage(0) has to read the file anew
    // even though 0 is already the stored language.
    TempDir::Write(empty.File("EN_Language_Data.json"),
                   R"({"items": [{"key": "Play_now_text", "value": "GO"}]})");
    manager.ChangeLanguage(0);
    EXPECT_EQ(label.text(), "GO");
}

TEST_F(LanguageComponentTest, ALabelWithoutAManagerNamesItselfAndGivesUp) {
    LanguageComponent label("Orphan", "Play_now_text");
    EXPECT_FALSE(label.Start());
    EXPECT_TRUE(log.Contains("ADD LOI LANGUAGE COMPONENT +Orphan"));
    // A failed Start leaves the text empty; it does not even fall back to "null".
    EXPECT_EQ(label.text(), "");
}

TEST_F(LanguageComponentTest, LabelsAndTheManagerMayGoInEitherOrder) {
    auto manager = std::make_unique<LanguageManager>(folder.path());
    auto early = std::make_unique<LanguageComponent>("Early", "Play_now_text");
    LanguageComponent late("Late", "Play_now_text");
    ASSERT_TRUE(early->Start());
    ASSERT_TRUE(late.Start());

    // The change that follows must reach the remaining label without touching the destroyed one.
    early.reset();
    manager->ChangeLanguage(2);
    EXPECT_EQ(late.text(), "지금 플레이");
    manager.reset();
    late.ReCheck();
    EXPECT_EQ(late.text(), "null") << "without a manager the label falls back to its default";
}

}  // namespace
