#include "platform/core/json_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {
constexpr int MAX_JSON_DEPTH = 256;
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(name + ": cannot be read");
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    const nlohmann::json::parser_callback_t depthLimit = [&name](int depth, nlohmann::json::parse_event_t,
                                                                 nlohmann::json&) {
        if (depth > MAX_JSON_DEPTH) {
            throw std::runtime_error(name + ": nested more than " + std::to_string(MAX_JSON_DEPTH) + " deep");
        }
        return true;
    };
    try {
        return nlohmann::json::parse(bytes.str(), depthLimit);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(name + ": not valid JSON (" + error.what() + ")");
    }
}
