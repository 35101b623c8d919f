/*
 * Checks the language tables that ship with the game against each other and against the source
 * code. Each table is read into a map with lower-case keys, and English is the reference: it must
 * hold the keys the game asks for, and the translations are compared with it key by key. The keys
 * come from a written list, from loops for the numbered and per-mode ones, and from a search of
 * the sources for literals. Failures name the language or source file and the key, so a text can
 * be corrected from the test output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/game_mode.h"
#include "localisation/language.h"
#include "localisation/language_table.h"
#include "platform/core/data_folder.h"
#include "platform/core/json_file.h"
#include "tools/layer_check.h"

namespace {

using Texts = std::map<std::string, std::string>;  // lower-case key -> value

// Keys with this ending may be absent from a translation; a missing key with another ending is an
// error.
constexpr std::string_view SINGULAR_SUFFIX = "_one";

// Reads the file twice: LanguageTable::Load proves that the game accepts it, and the raw JSON
// shows what the table would hide. The table silently keeps the first of two equal keys, whereas
// here emplace reports the second, for example "level_Text" followed by "LEVEL_TEXT".
Texts ReadShipped(std::string_view member) {
    const auto file = DataFolder() / "lang" / (std::string(member) + "_Language_Data.json");
    LanguageTable::Load(file);  // throws if the game could not use it
    const nlohmann::json table = ReadJsonFile(file);
    Texts texts;
    for (const auto& item : table["items"]) {
        const std::string key = LanguageTable::LowerCase(item["key"].get<std::string>());
        EXPECT_TRUE(texts.emplace(key, item["value"].get<std::string>()).second)
            << member << " has " << key << " twice";
    }
    return texts;
}

// A file that cannot be opened reads as an empty string, so the caller simply finds no look-ups in
// it.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a translation must keep from the English text: format places, rich-text tags and line breaks.
std::multiset<std::string> Markup(const std::string& text) {
    static const std::regex markup(R"(\{\d+\}|<[^>]*>|-n-)");
    // A multiset compares how often each piece occurs but not its order. "{0} of <b>{1}</b>"
    // yields "{0}", "{1}", "<b>" and "</b>", so a translation may put {1} first but may not drop
    // it or use it twice. Tags are compared as whole strings, so a changed attribute counts as a
    // difference.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), markup); it != std::sregex_iterator();
         ++it) {
        found.insert(it->str());
    }
    return found;
}

TEST(ShippedLanguageTables, EnglishHoldsEveryKeyTheGameLooksUp) {
    const Texts english = ReadShipped("EN");
    // Spelled the way the code spells them; case is ignored, so "level_Text" and "LEVEL_TEXT" both
    // ask for the same entry.
    std::vector<std::string> keys = {"TitaniumGift_Text",
                                     "Result_TapToContinue_Text",
                                     "Message_Description_Text",
                                     "NoConnection_Title_Text",
                                     "NoConnection_Description_Text",
                                     "ComingSoon_Title_Text",
                                     "ComingSoon_Description_Text",
                                     "Tutorial_SwipeToCut_Text",
                                     "available_Text",
                                     "Dailychallenge2_Text",
                                     "Daily_Finish_Level_Congrat",
                                     "Daily_Finish_Level_Congrat2",
                                     "Confirm_Unlock_Chapter_Text",
                                     "PurchasePanel_YoullNeed_Text",
                                     "GameUI_ModeName_Level",
                                     "GameUI_ModeName_Daily",
                                     "Warning_Text",
                                     "NoHint_Text",
                                     "level_Text",
                                     "LEVEL_TEXT",
                                     "Coin_Text",
                                     "Cuts_text",
                                     "medals_text",
                                     "levels_text",
                                     "Exit_PlayTime_Text",
                                     "message_text",
                                     "loggingin_text",
                                     "NoData_Text",
                                     "save_description_text",
                                     "Congrat_Description_Text",
                                     "somethingwrong_text",
                                     "Restart_Text",
                                     "BUYNOW_Text",
                                     "LevelMenu_PlayLV_Text",
                                     "LevelMenu_UnlockNow_Text",
                                     "LevelMenu_Finished_Text",
                                     "Chapter_Text",
                                     "PurchasePanel_Description_Text2",
                                     "Play_now_text",
                                     "newmodeunlock_text2",
                                     "SPIN_LETS_SPIN_TEXT",
                                     "Spin_Another_Text",
                                     "Spin_BackHome_Text",
                                     "dailychallenge_levelunlock_text",
                                     "pleasewait_text",
                                     "DailyChallenge_Text",
                                     "timeremain_text",
                                     "DailyChallenge_Ticket_Fee",
                                     "Notification_Text1",
                                     "TodayChallengeAvaiable_Text",
                                     "PlayItNow_Text",
                                     "Gift_GetYourGiftNow_Text",
                                     "GiftRemind_Info_Text",
                                     "Shop_Set_Text",
                                     "Shop_TryitNow_Text",
                                     "TimeReminder_Text1",
                                     "No_rewardedAd_text",
                                     "Language_Change_Successfully2",
                                     "HintPanel_Title_Text",
                                     "HintPanel_Description_Text",
                                     "HintPanel_NoHint_Text",
                                     "SkipPanel_Title_Text",
                                     "SkipPanel_Description_Text",
                                     "SkipPanel_NoSkip_Text",
                                     "StuckPanel_Title_Text",
                                     "StuckPanel_Description_Text",
                                     "UseHint_Text",
                                     "UseSkip_Text"};
    // The mode names are built at run time, so a new game mode needs its Mode_Name_ text in the
    // tables before this test passes.
    for (int mode = 0; mode < GAME_MODE_COUNT; ++mode) {
        keys.push_back("Mode_Name_" + std::string(ToString(static_cast<GameMode>(mode))));
    }
    // Adds twelve keys; n = 2, for instance, gives "Result_Congrat2_Text", "Archivement_2" and
    // "Archivement_2_Description".
    for (int n = 0; n <= 3; ++n) {
        keys.push_back("Result_Congrat" + std::to_string(n) + "_Text");
        keys.push_back("Archivement_" + std::to_string(n));
        keys.push_back("Archivement_" + std::to_string(n) + "_Description");
    }
    for (const std::string& key : keys) {
        // The map holds lower-case keys, so the wanted key has to be lowered too or it would not
        // be found.
        EXPECT_TRUE(english.contains(LanguageTable::LowerCase(key))) << key;
    }
}

TEST(ShippedLanguageTables, EveryTranslationHasEveryKeyAndKeepsItsMarkup) {
    const Texts english = ReadShipped("EN");
    // Starts at 1 because value 0 is English itself. Staying below TOTAL_LANGUAGE keeps the
    // dereferenced name valid.
    for (int32_t value = 1; value < TOTAL_LANGUAGE; ++value) {
        const std::string_view member = *LanguageName(value);
        const Texts translated = ReadShipped(member);
        size_t copied = 0;
        for (const auto& [key, text] : english) {
            const auto found = translated.find(key);
            if (found == translated.end()) {
                // A language that says one thing as it says many has no singular of its own.
                EXPECT_TRUE(key.ends_with(SINGULAR_SUFFIX)) << member << " lacks " << key;
                // There is no translated text to compare, whether the gap was allowed or has just
                // been reported.
                continue;
            }
            EXPECT_EQ(Markup(found->second), Markup(text)) << member << " " << key << ": " << found->second;
            // Some texts may rightly be the same in both languages, so equal ones are only counted
            // here and judged together after the loop.
            copied += found->second == text ? 1 : 0;
        }
        // The loop above walks the English keys and cannot notice extra ones. With both directions
        // checked, the key sets may differ only by missing singulars.
        for (const auto& entry : translated) {
            EXPECT_TRUE(english.contains(entry.first))
                << member << " has " << entry.first << " unknown to English";
        }
        // Guards against a table that was copied from English and left untranslated. The division
        // rounds down: with 95 English keys the limit is 9, so at most 8 texts may be the same.
        EXPECT_LT(copied, english.size() / 10) << member << " repeats too many English texts";
    }
}

TEST(ShippedLanguageTables, ResultCongratulationsSplitIntoWholeAlternatives) {
    // The result panel splits these at every "-", so a line-break mark would tear a word apart.
    for (const std::string_view member : LANGUAGE_NAMES) {
        const Texts texts = ReadShipped(member);
        for (int stars = 0; stars <= 3; ++stars) {
            // The key is written in lower case to match the map; a missing one makes at() throw,
            // which fails the test.
            const std::string text = texts.at("result_congrat" + std::to_string(stars) + "_text");
            EXPECT_EQ(text.find("-n-"), std::string::npos) << member << ": " << text;
            // Two dashes in a row, or one at either end, would produce an empty alternative:
            // "Great--Super" splits into "Great", "" and "Super".
            EXPECT_EQ(text.find("--"), std::string::npos) << member << ": " << text;
            EXPECT_NE(text.front(), '-');
            EXPECT_NE(text.back(), '-');
        }
    }
}

}  // namespace

// Every whole key the game's code looks up, found by reading the sources, is in the tables: the keys given to
// LookUp, and every literal named like a text key ("…_Text"), which is how labels name theirs. Keys built at
// run time ("Mode_Name_" + mode) are listed above.
TEST(ShippedLanguageTables, EveryKeyTheSourcesLookUpIsShipped) {
    const Texts english = ReadShipped("EN");
    // The source folders and layers.txt are expected beside the data folder.
    const std::filesystem::path sources = DataFolder().parent_path();
    // Group 1 is a literal that is the whole first argument of LookUp, and group 2 is a quoted
    // name ending in "_Text" or "_text". A key joined with + does not match group 1, because a
    // comma or closing bracket must follow the quote. The LookUp form is tried first, so a literal
    // that fits both is counted once. The raw string needs its own delimiter because the pattern
    // contains a bracket followed by a quote.
    static const std::regex lookUp(R"re(LookUp\("([^"]+)"\s*[,)]|"([A-Za-z0-9_]+_[Tt]ext)")re");
    size_t found = 0;
    const LayerCheck layers = LayerCheck::FromFile(sources / "layers.txt");
    for (const std::string& folder : layers.Layers()) {
        // Folders whose name starts with "platform" are not searched, and a listed layer without a
        // folder is passed over, since iterating a missing directory would throw.
        if (folder.starts_with("platform") || !std::filesystem::is_directory(sources / folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / folder)) {
            // Only .cpp files are searched, so a key that appears solely in a header is not
            // checked here.
            if (entry.path().extension() != ".cpp") {
                continue;
            }
            // The match iterators point into this string, so it must stay alive and unchanged for
            // the whole loop below.
            const std::string text = ReadText(entry.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), lookUp);
                 it != std::sregex_iterator(); ++it, ++found) {
                // Exactly one of the two groups takes part in a match; the other is unmatched and
                // would read as an empty key.
                const std::string key = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
                EXPECT_TRUE(english.contains(LanguageTable::LowerCase(key)))
                    << entry.path().filename() << " looks up " << key;
            }
        }
    }
    // Without this the test would pass having checked nothing, for example if the folders had
    // moved.
    EXPECT_GT(found, 0u) << "no look-ups found under " << sources;
}
