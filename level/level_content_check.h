#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Node;

// What a loaded level tree must not hold although each of its components is valid on its own: more bodies
// than the physics can step in time, and cuttable blocks the slicer cannot cut. The slicer cuts polygon
// outlines only; a circle or edge block marked cuttable would stay whole under every swipe without a word,
// so it is refused rather than silently turned into a polygon that rolls and looks otherwise.
class LevelContentCheck {
public:
    // Bodies (Rigidbody2D) one level may hold: many times what any level uses, few enough that the game
    // still keeps up with its frames when they all touch.
    static constexpr size_t MAX_BODIES = 300;

    // One message per problem: "node path: Component.field: what is wrong"; empty when the level may be
    // played.
    static std::vector<std::string> Problems(const Node& root);
};
