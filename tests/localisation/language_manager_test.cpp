/*
 * Checks how texts are looked up, how broken tables are reported and how a language change is
 * loaded, stored and passed on to labels. LookUp is static and answers through
 * LanguageManager::Instance, which the first living manager holds until it is destroyed, so the
 * scopes in these tests decide which manager serves a look-up. The chosen language lives in the
 * fixture's preference store and outlasts a manager, which is how a restart is imitated.
 */
#include "localisation/language_manager.h"

#include <gtest/gtest.h>

#include "localisation/language_component.h"
#include "profile/pref_info.h"
#include "tests/localisation/language_fixture.h"

namespace {

class LanguageManagerTest : public LanguageFixture {
protected:
    LanguageManagerTest() {
        // The third key equals the first once case is ignored, so its "second" must not show up
        // under either spelling.
        WriteTable("EN", R"({"key": "Warning_Text", "value": "WARNING"},
                            {"key": "NoHint_Text", "value": "No hint-n-here"},
                            {"key": "warning_text", "value": "second"})");
        WriteTable("DE", R"({"key": "Warning_Text", "value": "ACHTUNG"})");
    }
};

TEST_F(LanguageManagerTest, LooksUpKeysWhateverTheirCaseAndKeepsTheFirstOfTwo) {
    LanguageManager manager(folder.path());
    ASSERT_TRUE(manager.IsReady());
    EXPECT_EQ(LanguageManager::LookUp("Warning_Text", "null"), "WARNING");
    EXPECT_EQ(LanguageManager::LookUp("warning_text", "null"), "WARNING");
    EXPECT_EQ(LanguageManager::LookUp("WARNING_TEXT"), "WARNING");
}

TEST_F(LanguageManagerTest, AMissingKeyReadsAsItsDefaultAndBothBreakLinesAtTheMark) {
    LanguageManager manager(folder.path());
    EXPECT_EQ(LanguageManager::LookUp("NoHint_Text", "null"), "No hint\nhere");
    EXPECT_EQ(LanguageManager::LookUp("Absent_Text", "null"), "null");
    // The mark is the full "-n-": the text splits into "-n-", "a", "-n-", "-n-" and "b-n", giving
    // three line breaks, while the last "-n" lacks its closing dash and stays as written.
    EXPECT_EQ(LanguageManager::LookUp("Absent_Text", "-n-a-n--n-b-n"), "\na\n\nb-n");
    // With no default given, the key itself is the default.
    EXPECT_EQ(LanguageManager::LookUp("Absent_Text"), "Absent_Text");
}

TEST_F(LanguageManagerTest, WithoutAManagerEveryKeyReadsAsItsDefault) {
    EXPECT_EQ(LanguageManager::LookUp("Warning_Text", "Careful-n-now"), "Careful\nnow");
}

TEST_F(LanguageManagerTest, OnlyTheFirstManagerServesTheTexts) {
    LanguageManager first(folder.path());
    {
        // Had the second manager tried to load from this empty folder, the missing EN table would
        // have put an error in the log. Its destruction must also leave Instance pointing at the
        // first.
        TempDir empty;
        LanguageManager second(empty.path());
        EXPECT_EQ(LanguageManager::Instance, &first);
        EXPECT_TRUE(log.Lines().empty()) << "the idle manager loads nothing";
    }
    EXPECT_EQ(LanguageManager::Instance, &first);
    EXPECT_EQ(LanguageManager::LookUp("Warning_Text", "null"), "WARNING");
}

TEST_F(LanguageManagerTest, ABrokenTableIsNamedInTheLogAndDefaultsAreShown) {
    struct Case {
        const char* bytes;
        const char* problem;
    };
    const Case cases[] = {
        {nullptr, "cannot be read"},
        {"{\"items\": [", "not valid JSON"},
        {R"({"entries": []})", R"(expected an object with an "items" array)"},
        {R"({"items": [{"key": "A", "value": "a"}, {"value": "b"}]})", R"(items[1]: expected a text "key")"},
        {R"({"items": [{"key": "A", "value": 3}]})", R"(items[0]: expected a text "value")"},
    };
    for (const Case& c : cases) {
        TempDir broken;
        const std::string file = broken.File("EN_Language_Data.json");
        // For the null case no file is written, so it tests a missing table rather than an empty
        // one.
        if (c.bytes != nullptr) {
            TempDir::Write(file, c.bytes);
        }
        // Lines from the previous case would break the check for exactly one line below.
        log.ClearLines();
        LanguageManager manager(broken.path());
        EXPECT_FALSE(manager.IsReady()) << c.problem;
        // In the fourth case items[0] is a valid "A", yet the default comes back: one bad entry
        // rejects the whole table.
        EXPECT_EQ(LanguageManager::LookUp("A", "default"), "default") << c.problem;
        ASSERT_EQ(log.Lines().size(), 1u) << c.problem;
        EXPECT_EQ(log.Lines()[0].level, Log::Level::Error);
        EXPECT_TRUE(log.Contains(file + ": " + c.problem)) << log.Lines()[0].text;
    }
}

TEST_F(LanguageManagerTest, ChangingLanguageStoresItRefreshesLabelsAndIsLoadedAtTheNextStart) {
    {
        LanguageManager manager(folder.path());
        LanguageComponent label("WarningLabel", "warning_TEXT");
        ASSERT_TRUE(label.Start());
        EXPECT_EQ(label.text(), "WARNING");

        manager.ChangeLanguage(3);
        EXPECT_EQ(PrefInfo::GetLanguage(), 3);
        EXPECT_EQ(label.text(), "ACHTUNG");
        EXPECT_TRUE(log.Contains("WarningLabel")) << "a refresh names its label";
    }
    // The first manager must be gone by now, or this one would stay idle and the look-up would be
    // answered by the old one.
    LanguageManager nextStart(folder.path());
    EXPECT_EQ(LanguageManager::LookUp("Warning_Text", "null"), "ACHTUNG");
}

TEST_F(LanguageManagerTest, ALanguageThatCannotBeLoadedIsNeverStored) {
    LanguageManager manager(folder.path());
    LanguageComponent label("WarningLabel", "Warning_Text");
    ASSERT_TRUE(label.Start());

    manager.ChangeLanguage(4);  // no JP table in this folder
    EXPECT_FALSE(manager.IsReady());
    // The stored value changes only after the table has loaded, so the next start does not pick a
    // language that failed.
    EXPECT_EQ(PrefInfo::GetLanguage(), 0);
    EXPECT_EQ(label.text(), "WARNING") << "labels keep their text until a change completes";
    EXPECT_TRUE(log.Contains("JP_Language_Data.json: cannot be read"));

    log.ClearLines();
    // The values run from 0 to 4, so 5 is the first one past the end.
    manager.ChangeLanguage(5);
    EXPECT_TRUE(log.Contains("No language with value 5"));
    EXPECT_EQ(PrefInfo::GetLanguage(), 0);
}

TEST_F(LanguageManagerTest, AnUnknownStoredLanguageStartsInEnglish) {
    // Stored before the manager is built, because the constructor reads the language; 42 names
    // none, so EN is loaded.
    PrefInfo::SetLanguage(42);
    LanguageManager manager(folder.path());
    EXPECT_EQ(LanguageManager::LookUp("Warning_Text", "null"), "WARNING");
}

}  // namespace
