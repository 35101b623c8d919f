/*
 * Checks the script parser alone, without starting the game. The parser turns text into a flat
 * list of commands, each with its kind, its line number and the fields that kind uses, or throws
 * an error that names the offending line. The tests look commands up by position, so a command
 * added in the middle of a sample script shifts the indexes of those after it.
 */
#include <gtest/gtest.h>

#include "tools/scenario_script.h"

namespace {

using Kind = ScriptCommand::Kind;

TEST(ScenarioScript, ReadsEveryCommand) {
    const auto commands = ParseScript(R"(# a whole level
start MoveTheBox 1
wait 0.5
frames 10
swipe -1 2.5 1 2.5
swipe -1 2 1 2 0.4   # slower
tap 0 0
key back
next
retry
rewind
skip
solve

expect won true
expect store LEVEL_2_MoveTheBox_STATS 1000
print coins
print store Coin)");
    // Has to be an ASSERT, since the checks below index the list and would read past its end if it
    // were shorter.
    ASSERT_EQ(commands.size(), 16u);
    EXPECT_EQ(commands[0].kind, Kind::Start);
    EXPECT_EQ(commands[0].mode, "MoveTheBox");
    // `count` serves two commands: the level number of `start` here, the number of frames of
    // `frames` below.
    EXPECT_EQ(commands[0].count, 1);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_DOUBLE_EQ(commands[1].seconds, 0.5);
    EXPECT_EQ(commands[2].count, 10);
    EXPECT_EQ(commands[3].from, (Vec2{-1.0f, 2.5f}));
    EXPECT_DOUBLE_EQ(commands[3].seconds, 0.2) << "a swipe takes 0.2 s unless told";
    // The note after # on that line is dropped, together with the spaces before it.
    EXPECT_DOUBLE_EQ(commands[4].seconds, 0.4);
    EXPECT_EQ(commands[6].kind, Kind::KeyBack);
    EXPECT_EQ(commands[11].kind, Kind::Solve);
    EXPECT_EQ(commands[12].query, "won");
    EXPECT_EQ(commands[12].expected, "true");
    // A `store` query takes one more word than the others, the key to look up, so the expected
    // value is the word after it.
    EXPECT_EQ(commands[13].key, "LEVEL_2_MoveTheBox_STATS");
    EXPECT_EQ(commands[13].expected, "1000");
    EXPECT_EQ(commands[15].key, "Coin");
    EXPECT_EQ(commands[15].line, 18);
}

TEST(ScenarioScript, ReadsAPressADragAndARelease) {
    const auto commands = ParseScript("press -1 2.5\ndrag 1 2\ndrag 0 0 0.5\nrelease\n");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, Kind::Press);
    EXPECT_EQ(commands[0].from, (Vec2{-1.0f, 2.5f}));
    EXPECT_EQ(commands[1].kind, Kind::Drag);
    // A drag gives only its end in `to`; a press puts its one point in `from`, as a swipe does
    // with its start.
    EXPECT_EQ(commands[1].to, (Vec2{1.0f, 2.0f}));
    EXPECT_DOUBLE_EQ(commands[1].seconds, 0.2) << "as long as a swipe's drag unless told";
    EXPECT_DOUBLE_EQ(commands[2].seconds, 0.5);
    EXPECT_EQ(commands[3].kind, Kind::Release);
}

TEST(ScenarioScript, ReadsTheInterfaceCommands) {
    // Quotes are optional for a name, even one with a space, because `click` takes the rest of its
    // line: `Level 12` is one name. `expect text` has a name and a text on one line, and the
    // quotes show where the text begins.
    const std::vector<ScriptCommand> commands = ParseScript(
        "click Play\nexpect visible Panels/Settings\nexpect text Title \"PLAY LEVEL 4\"\n"
        "click Level 12\nexpect visible \"Chapter 2 Lock\"\n");
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Click);
    EXPECT_EQ(commands[0].argument, "Play");
    EXPECT_EQ(commands[1].kind, ScriptCommand::Kind::ExpectVisible);
    EXPECT_EQ(commands[1].argument, "Panels/Settings");
    EXPECT_EQ(commands[2].kind, ScriptCommand::Kind::ExpectText);
    EXPECT_EQ(commands[2].argument, "Title");
    EXPECT_EQ(commands[2].expected, "PLAY LEVEL 4");
    EXPECT_EQ(commands[3].argument, "Level 12") << "names may have spaces";
    EXPECT_EQ(commands[4].argument, "Chapter 2 Lock");

    // The compiler joins neighbouring literals, so the counter's text arrives as one quoted
    // string, `1  /  3`, with two spaces on either side of the slash.
    const std::vector<ScriptCommand> quoted = ParseScript(
        "click \"Next Level\"\nexpect visible \"Menu/Mode List\"\nexpect text \"Cut Counter\" \"1  /  "
        "3\"\nprint screen\n");
    ASSERT_EQ(quoted.size(), 4u);
    EXPECT_EQ(quoted[0].argument, "Next Level") << "a name with spaces is quoted";
    EXPECT_EQ(quoted[1].argument, "Menu/Mode List");
    EXPECT_EQ(quoted[2].argument, "Cut Counter");
    EXPECT_EQ(quoted[2].expected, "1  /  3") << "the spaces inside the quotes are kept";
    EXPECT_EQ(quoted[3].query, "screen");
}

TEST(ScenarioScript, ReadsWindowsLineEndsAndQuotedFiles) {
    const std::vector<ScriptCommand> commands =
        ParseScript("wait 1\r\nscreenshot \"/tmp/my shots/end.png\"\r\nkey back\r\n");
    // With the carriage returns left in, `1` would not read as a number and `back` would not match
    // the key. The final line end must not add a fourth, empty command.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_DOUBLE_EQ(commands[0].seconds, 1.0);
    EXPECT_EQ(commands[1].argument, "/tmp/my shots/end.png");
    EXPECT_EQ(commands[2].kind, Kind::KeyBack);
}

TEST(ScenarioScript, BadLinesAreNamed) {
    // Each message is matched as a part of the error text, so some rows leave off its tail. 1e39
    // fits a double but is beyond the largest float, about 3.4e38, and must still be reported as
    // out of range with the text as written. The second row starts with an empty line to show that
    // it is counted. `expect colour red` has the right shape but an unknown query, while `expect
    // won` has a known query and lacks its value, so their messages differ.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jump 3", "line 1: unknown command \"jump\""},
        {"\nwait soon", "line 2: SECONDS must be a number, not \"soon\""},
        {"wait -1", "line 1: SECONDS must be between 0 and 3600, not \"-1\""},
        {"wait 1e12", "line 1: SECONDS must be between 0 and 3600, not \"1e12\""},
        {"swipe 0 0 1 1 1e12", "line 1: SECONDS must be between 0 and 3600"},
        {"swipe 0 1e39 1 1", "line 1: Y1 must be between -1000 and 1000, not \"1e39\""},
        {"frames 2.5", "line 1: N must be a whole number"},
        {"swipe 1 2 3", "line 1: expected \"swipe X1 Y1 X2 Y2 [SECONDS]\""},
        {"key home", "line 1: the only key is \"back\""},
        {"press 1", "line 1: expected \"press X Y\""},
        {"drag 1 up", "line 1: Y must be a number, not \"up\""},
        {"drag 1 2 -0.1", "line 1: SECONDS must be between 0 and 3600"},
        {"release 1 2", "line 1: expected \"release\""},
        {"expect colour red", "line 1: unknown query \"colour\""},
        {"expect won", "line 1: expected \"expect QUERY VALUE\""},
        {"print store", "line 1: expected \"print QUERY\""},
        {"next now", "line 1: expected \"next\""},
        {"click", "line 1: expected \"click NAME\""},
        {"expect visible", "line 1: expected \"expect visible NAME\""},
        {"expect text Title unquoted", "line 1: the text must be in double quotes"},
    };
    // Every text is parsed on its own, as the first error ends a parse.
    for (const auto& [text, message] : cases) {
        try {
            ParseScript(text);
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining texts are still tried.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
