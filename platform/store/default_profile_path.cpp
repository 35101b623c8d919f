#include "platform/store/default_profile_path.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Unset, empty and relative values are ignored, as the XDG base directory rules ask.
const char* AbsoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::string DefaultProfilePath() {
    std::filesystem::path folder;
    if (const char* dataHome = AbsoluteFolder("XDG_DATA_HOME")) {
        folder = dataHome;
    } else if (const char* home = AbsoluteFolder("HOME")) {
        folder = std::filesystem::path(home) / ".local" / "share";
    } else {
        return "./profile.db";
    }
    return (folder / "Kerfel" / "profile.db").string();
}
