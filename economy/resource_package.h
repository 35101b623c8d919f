#pragma once

#include <string>
#include <vector>

// A named list of assets (pictures, clips) set up with the scene, handed out by position.
class ResourcePackage {
public:
    std::vector<std::string> list;

    // The asset at `index`; empty past the end of the list, so a short package shows nothing rather than
    // failing.
    std::string Get(size_t index) const;
};
