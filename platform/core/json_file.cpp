/*
 * Loads a whole file into memory, measures its nesting with a plain scan, and only then parses it.
 * Each failure leaves as a std::runtime_error that starts with the file name.
 */
#include "platform/core/json_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int MAX_JSON_DEPTH = 256;

}  // namespace

int JsonNestingDepth(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so \" does not end the string. Brackets inside
                // strings don't count: {"a":["]"]} has depth 2.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(name + ": cannot be read");
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    // Must come before parse(), which would otherwise build the deep tree first.
    if (JsonNestingDepth(text) > MAX_JSON_DEPTH) {
        throw std::runtime_error(name + ": nested more than " + std::to_string(MAX_JSON_DEPTH) + " deep");
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Turns the library's exception into the type the other failures use, so callers catch
        // just one.
        throw std::runtime_error(name + ": not valid JSON (" + error.what() + ")");
    }
}
