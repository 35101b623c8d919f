#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/vec2.h"

// A line of a scenario script that cannot be understood; the message names the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One command of a scenario script. Scripts drive the real game headless, one command a line, `#` starts a
// comment:
//   wait SECONDS | frames N | swipe X1 Y1 X2 Y2 [SECONDS] | tap X Y | key back | start MODE N
//   press X Y | drag X Y [SECONDS] | release
//   next | retry | rewind | skip | solve | expect QUERY VALUE | print QUERY
//   screenshot FILE.png | language CODE
//   click NAME | expect visible NAME | expect text NAME "TEXT"
// where QUERY is level, mode, won, stars, cuts, coins or "store KEY".
struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Swipe,
        Tap,
        Press,
        Drag,
        Release,
        KeyBack,
        Start,
        Next,
        Retry,
        Rewind,
        Skip,
        Solve,
        Expect,
        Print,
        Screenshot,
        Language,
        Click,
        ExpectVisible,
        ExpectText
    };

    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0.0;
    int count = 0;
    Vec2 from;
    Vec2 to;
    std::string mode;
    // For screenshot: the file; for language: the language's code (EN, CN, KO, DE, JP); for click and the
    // interface expectations: the element's name or path.
    std::string argument;
    // For expect and print: the query ("level", …, "store") and, for store, the key.
    std::string query;
    std::string key;
    std::string expected;
};

// Reads a whole script; throws ScriptError naming the first bad line.
std::vector<ScriptCommand> ParseScript(std::string_view text);
