/*
 * Reads the environment on each call; a variable that is set but empty counts as unset.
 */
#include "platform/core/data_folder.h"

#include <cstdlib>

std::filesystem::path DataFolder() {
    if (const char* configured = std::getenv("KERFEL_DATA_DIR");
        configured != nullptr && *configured != '\0') {
        return configured;
    }
    return KERFEL_DATA_DIR;
}
