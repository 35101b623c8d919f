/*
 * Prints log lines to stderr through spdlog and can keep them in memory as well. Debug, Info and
 * Error all go through Write, which captures first and then decides about printing.
 */
#include "platform/log/log.h"

#include <spdlog/logger.h>

#include <spdlog/sinks/stdout_sinks.h>
#include <atomic>

struct Log::Console {
    spdlog::logger logger{"kerfel", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    Console() {
        logger.set_pattern("%v");
        // Debug lines are filtered in Write and sent at info level, so this level does not hold
        // them back.
        logger.set_level(spdlog::level::info);
    }
};

namespace {

// Shared by the logs of all threads, hence atomic.
std::atomic<bool> verbose{false};

}  // namespace

Log::Log() : console_(std::make_shared<Console>()) {}

void Log::SetVerbose(bool on) {
    verbose = on;
}

void Log::Debug(std::string_view text) {
    Write(Level::Debug, text);
}

void Log::Info(std::string_view text) {
    Write(Level::Normal, text);
}

void Log::Error(std::string_view text) {
    Write(Level::Error, text);
}

void Log::Capture(bool echo) {
    capturing_ = true;
    echo_ = echo;
}

bool Log::Contains(std::string_view fragment) const {
    for (const Line& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Log::Write(Level level, std::string_view text) {
    // Captured before the filter below, so unprinted debug lines are kept too.
    if (capturing_) {
        lines_.push_back({level, std::string(text)});
    }
    if (!echo_ || (level == Level::Debug && !verbose)) {
        return;
    }
    if (level == Level::Error) {
        // The text is an argument, not the format, so braces in it print literally.
        console_->logger.error("ERROR {}", text);
    } else {
        console_->logger.info("{}", text);
    }
    console_->logger.flush();
}

Log& Log::Current() {
    if (Log* log = Latest()) {
        return *log;
    }
    // Built on a thread's first need, one for each thread.
    thread_local Log fallback;
    return fallback;
}
