#pragma once

#include <stdexcept>
#include <string>

// A data file that cannot be turned into nodes. The message names the file, the node path and the
// field, e.g. "levels/MoveTheBox/3.json: Level/Map/Block 2: BoxCollider2D.size: expected [x, y]".
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
