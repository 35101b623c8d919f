/*
 * Looks an entry up by position and returns a copy.
 */
#include "economy/resource_package.h"

std::string ResourcePackage::Get(size_t index) const {
    return index < list.size() ? list[index] : std::string();
}
