#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/thread_current.h"

// The game's log: plain text lines, debug, normal or error. Each thread has a current log (the one of the
// game running on it); tests capture its lines instead of printing them. Debug lines are the developers'
// trace of the flow: always captured, printed only in verbose runs.
class Log : public ThreadCurrent<Log> {
public:
    enum class Level { Debug, Normal, Error };

    struct Line {
        Level level;
        std::string text;
    };

    Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Debug(std::string_view text);
    void Info(std::string_view text);
    void Error(std::string_view text);

    // Keeps every line from now on in `Lines()`; with `echo` false nothing is printed any more.
    void Capture(bool echo = false);
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void ClearLines() { lines_.clear(); }

    // Prints the debug lines of every log in the process from now on (the command line's --verbose).
    static void SetVerbose(bool verbose);

    // The log of the game on this thread; a process-wide console log when no game has made one.
    static Log& Current();

private:
    void Write(Level level, std::string_view text);

    struct Console;
    std::shared_ptr<Console> console_;
    bool capturing_ = false;
    bool echo_ = true;
    std::vector<Line> lines_;
};
