/*
 * Turns script text into a list of ScriptCommand values without touching the game. ParseScript
 * cuts the text into numbered lines, strips comments, splits each line with Words and wraps the
 * result in a LineReader. ReadCommand picks the branch by the first word, checks the word count,
 * then converts the arguments through the reader, which adds the line number to its errors. The
 * first error throws, so a caller gets either the whole list or none of it. Names that depend on
 * the game, such as modes and languages, are left for the runner to judge.
 */
#include "tools/scenario_script.h"

#include <charconv>
#include <cmath>
#include <set>

namespace {

// Keep this in step with ScenarioRunner::Query: a name added here without a branch there would be
// answered with the number of cuts.
const std::set<std::string> QUERIES = {"level", "mode", "won", "stars", "cuts", "coins", "screen", "store"};

// Bounds that keep a script's times and places within what the game can count in frames and world units.
constexpr double MAX_SECONDS = 3600.0;
constexpr double MAX_COORDINATE = 1000.0;

// Words split at spaces; a text in double quotes is one word, quotes included, spaces kept.
std::vector<std::string> Words(std::string_view line) {
    // Quotes matter only at the start of a word: `"a b" c` gives `"a b"` and `c`, but `a"b c"`
    // splits at its space. The quotes are kept so that later readers can tell quoted text from
    // bare words.
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        size_t end = at;
        if (line[at] == '"') {
            end = line.find('"', at + 1);
            // An unclosed quote takes the rest of the line as its word. QuotedRest later rejects
            // such a word for want of a closing quote.
            end = end == std::string_view::npos ? line.size() : end + 1;
        } else {
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') {
                ++end;
            }
        }
        words.emplace_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// Holds one line's words with its number so that conversion errors can name the line. Index 0 is
// the command itself. The accessors use at(), whose out_of_range the runner does not catch, so the
// word count must be checked before any argument is read.
class LineReader {
public:
    LineReader(int number, std::vector<std::string> words) : number_(number), words_(std::move(words)) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw ScriptError("line " + std::to_string(number_) + ": " + problem);
    }

    // Both limits are inclusive and count the command word: swipe takes 5 to 6, being the verb,
    // four coordinates and an optional time.
    void ExpectCount(size_t least, size_t most, const char* usage) const {
        if (words_.size() < least || words_.size() > most) {
            Fail(std::string("expected \"") + usage + "\"");
        }
    }

    double Number(size_t index, const char* what) const {
        const std::string& word = words_.at(index);
        double value = 0.0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be consumed, so "1.5s" fails because parsing stops at the "s".
        // from_chars ignores the locale and accepts "inf" and "nan", which is what the isfinite
        // test is for.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            Fail(std::string(what) + " must be a number, not \"" + word + "\"");
        }
        return value;
    }

    double Seconds(size_t index) const {
        const double seconds = Number(index, "SECONDS");
        if (seconds < 0.0 || seconds > MAX_SECONDS) {
            // The cast to int makes the message read 3600 and not 3600.000000.
            Fail("SECONDS must be between 0 and " + std::to_string(static_cast<int>(MAX_SECONDS)) +
                 ", not \"" + words_.at(index) + "\"");
        }
        return seconds;
    }

    float Coordinate(size_t index, const char* what) const {
        const double value = Number(index, what);
        // The range is checked on the double, before the value is narrowed to float.
        if (std::abs(value) > MAX_COORDINATE) {
            Fail(std::string(what) + " must be between -" + std::to_string(static_cast<int>(MAX_COORDINATE)) +
                 " and " + std::to_string(static_cast<int>(MAX_COORDINATE)) + ", not \"" + words_.at(index) +
                 "\"");
        }
        return static_cast<float>(value);
    }

    Vec2 Point(size_t index, const char* x, const char* y) const {
        // Braces evaluate left to right, so when both coordinates are bad the error names X. The
        // point takes up two words, `index` and the one after it.
        return {Coordinate(index, x), Coordinate(index + 1, y)};
    }

    int Whole(size_t index, const char* what) const {
        const std::string& word = words_.at(index);
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // "2.5" fails because parsing stops at the dot, a number too large for int comes back as
        // an error, and "-1" parses but is refused by the sign test. Zero is allowed.
        if (error != std::errc() || end != word.data() + word.size() || value < 0) {
            Fail(std::string(what) + " must be a whole number, not \"" + word + "\"");
        }
        return value;
    }

    const std::string& Word(size_t index) const { return words_.at(index); }
    // A word that names an element: as it stands, or without the double quotes around it.
    std::string Name(size_t index) const {
        const std::string& word = words_.at(index);
        // The length test keeps a lone quote character as it is, since it would count as both the
        // opening and the closing one.
        return word.size() >= 2 && word.front() == '"' && word.back() == '"' ? word.substr(1, word.size() - 2)
                                                                             : word;
    }
    size_t Size() const { return words_.size(); }
    int number() const { return number_; }

private:
    int number_;
    std::vector<std::string> words_;
};

// The words from `index` on as one text, without the quotes around it.
std::string QuotedRest(const LineReader& reader, size_t index) {
    std::string text;
    for (size_t i = index; i < reader.Size(); ++i) {
        // The words are joined again with single spaces. Runs of spaces survive only inside a
        // quoted word, where Words never split them.
        text += (i > index ? " " : "") + reader.Word(i);
    }
    // `""` passes with length 2 and yields an empty text, so a script can expect an element to
    // show nothing.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        reader.Fail("the text must be in double quotes");
    }
    return text.substr(1, text.size() - 2);
}

// A name of the interface from word `index` to the end of the line; it may have spaces ("Level 12"), and
// may stand in double quotes.
std::string NameFrom(const LineReader& reader, size_t index) {
    std::string name;
    for (size_t i = index; i < reader.Size(); ++i) {
        name += (i > index ? " " : "") + reader.Word(i);
    }
    // Unlike QuotedRest, quotes are optional here. They are needed only when a name holds several
    // spaces in a row, which the joining above would reduce to one.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        return name.substr(1, name.size() - 2);
    }
    return name;
}

// A drag's optional length in time, the last word of its line.
double DragSeconds(const LineReader& reader, size_t index) {
    constexpr double DEFAULT_DRAG = 0.2;
    // `index` is where the time would stand if given. A swipe of 5 words has nothing at index 5
    // and takes 0.2 seconds; with 6 words, the last one is read.
    return reader.Size() > index ? reader.Seconds(index) : DEFAULT_DRAG;
}

void ReadQuery(const LineReader& reader, ScriptCommand& command, bool withValue) {
    const size_t base = 1;
    const bool store = reader.Size() > base && reader.Word(base) == "store";
    // Counts the words after the verb: `print level` needs 1, `expect level 3` needs 2 and `expect
    // store KEY VALUE` needs 3. A value with spaces must therefore be quoted to stay one word.
    const size_t words = (store ? 2 : 1) + (withValue ? 1 : 0);
    if (reader.Size() != base + words) {
        reader.Fail(withValue ? "expected \"expect QUERY VALUE\" (QUERY: level, mode, won, stars, cuts, "
                                "coins, screen, store KEY)"
                              : "expected \"print QUERY\" (QUERY: level, mode, won, stars, cuts, coins, "
                                "screen, store KEY)");
    }
    command.query = reader.Word(base);
    if (!QUERIES.contains(command.query)) {
        reader.Fail("unknown query \"" + command.query + "\"");
    }
    if (store) {
        command.key = reader.Word(base + 1);
    }
    if (withValue) {
        // The value is the last word whether or not a key precedes it, and it loses any quotes,
        // since the runner compares it with unquoted text.
        command.expected = reader.Name(reader.Size() - 1);
    }
}

// Builds one command from a line that has at least one word. In each branch the count is checked
// before the arguments are read, and fields the command does not use keep their defaults.
ScriptCommand ReadCommand(const LineReader& reader) {
    using Kind = ScriptCommand::Kind;
    ScriptCommand command;
    command.line = reader.number();
    const std::string& verb = reader.Word(0);
    if (verb == "wait") {
        reader.ExpectCount(2, 2, "wait SECONDS");
        command.kind = Kind::Wait;
        command.seconds = reader.Seconds(1);
    } else if (verb == "frames") {
        reader.ExpectCount(2, 2, "frames N");
        command.kind = Kind::Frames;
        command.count = reader.Whole(1, "N");
    } else if (verb == "swipe") {
        reader.ExpectCount(5, 6, "swipe X1 Y1 X2 Y2 [SECONDS]");
        command.kind = Kind::Swipe;
        command.from = reader.Point(1, "X1", "Y1");
        command.to = reader.Point(3, "X2", "Y2");
        command.seconds = DragSeconds(reader, 5);
    } else if (verb == "tap") {
        reader.ExpectCount(3, 3, "tap X Y");
        command.kind = Kind::Tap;
        command.from = reader.Point(1, "X", "Y");
    } else if (verb == "press") {
        reader.ExpectCount(3, 3, "press X Y");
        command.kind = Kind::Press;
        command.from = reader.Point(1, "X", "Y");
    } else if (verb == "drag") {
        reader.ExpectCount(3, 4, "drag X Y [SECONDS]");
        command.kind = Kind::Drag;
        command.to = reader.Point(1, "X", "Y");
        command.seconds = DragSeconds(reader, 3);
    } else if (verb == "key") {
        reader.ExpectCount(2, 2, "key back");
        if (reader.Word(1) != "back") {
            reader.Fail("the only key is \"back\"");
        }
        command.kind = Kind::KeyBack;
    } else if (verb == "start") {
        reader.ExpectCount(3, 3, "start MODE N");
        command.kind = Kind::Start;
        // The mode is taken as written. The runner checks it when the command runs, so a misspelt
        // mode stops the script at that point and not during parsing.
        command.mode = reader.Word(1);
        command.count = reader.Whole(2, "N");
    } else if (verb == "screenshot") {
        reader.ExpectCount(2, 2, "screenshot FILE.png");
        command.kind = Kind::Screenshot;
        command.argument = reader.Name(1);
    } else if (verb == "language") {
        reader.ExpectCount(2, 2, "language CODE");
        command.kind = Kind::Language;
        command.argument = reader.Word(1);
    } else if (verb == "click") {
        // The upper limit is the line's own length, so only the minimum has any effect and a name
        // may run over several words.
        reader.ExpectCount(2, reader.Size(), "click NAME");
        command.kind = Kind::Click;
        command.argument = NameFrom(reader, 1);
    } else if (verb == "expect" && reader.Size() > 1 && reader.Word(1) == "visible") {
        // This form and `expect text` must be tested before the general `expect`, which would take
        // "visible" or "text" for the name of a query.
        reader.ExpectCount(3, reader.Size(), "expect visible NAME");
        command.kind = Kind::ExpectVisible;
        command.argument = NameFrom(reader, 2);
    } else if (verb == "expect" && reader.Size() > 1 && reader.Word(1) == "text") {
        if (reader.Size() < 4) {
            reader.Fail("expected \"expect text NAME \"TEXT\"\"");
        }
        command.kind = Kind::ExpectText;
        // The name is a single word here because the text follows it, so a name with spaces needs
        // quotes of its own.
        command.argument = reader.Name(2);
        command.expected = QuotedRest(reader, 3);
    } else if (verb == "expect" || verb == "print") {
        command.kind = verb == "expect" ? Kind::Expect : Kind::Print;
        ReadQuery(reader, command, verb == "expect");
    } else {
        // Commands without arguments share one table; a trailing word after any of them is an
        // error.
        const std::pair<const char*, Kind> plain[] = {{"next", Kind::Next},     {"retry", Kind::Retry},
                                                      {"rewind", Kind::Rewind}, {"skip", Kind::Skip},
                                                      {"solve", Kind::Solve},   {"release", Kind::Release}};
        for (const auto& [word, kind] : plain) {
            if (verb == word) {
                reader.ExpectCount(1, 1, word);
                command.kind = kind;
                return command;
            }
        }
        reader.Fail("unknown command \"" + verb + "\"");
    }
    return command;
}

}  // namespace

std::vector<ScriptCommand> ParseScript(std::string_view text) {
    std::vector<ScriptCommand> commands;
    int number = 0;
    size_t start = 0;
    // The `<=` lets an empty text or a final newline produce one last empty line, which gives no
    // command. The loop ends once `start` has moved past the size.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        // Blank and comment lines are counted too, so the numbers in messages match those in an
        // editor.
        ++number;
        // Scripts written on Windows end their lines with a carriage return too.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The comment is cut before quotes are looked at, so a `#` inside quoted text also ends
        // the line.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        std::vector<std::string> words = Words(line);
        if (!words.empty()) {
            commands.push_back(ReadCommand(LineReader(number, std::move(words))));
        }
        start = end + 1;
    }
    return commands;
}
