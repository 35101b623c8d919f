#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/level_data.h"
#include "level/hints/hint_segment.h"
#include "platform/scene/component.h"

// The hint of one level: its authored cut segments, revealed one more per hint bought, in reveal order.
// Each child of the hint's node is one segment; `hintTimer` gives each child, in child order, the key that
// places it in reveal order (ascending). Revealed segments pulse once a frame.
class Hint : public ComponentBase<Hint> {
public:
    // Pulse phase step per frame, in radians.
    static constexpr float PULSE_STEP = 0.1f;

    LevelDataPtr levelData;
    // In reveal order.
    std::vector<std::unique_ptr<HintSegment>> list;
    // The last segment revealed by the latest showing, or none.
    HintSegment* currentHint = nullptr;
    bool isTutorial = false;
    std::vector<float> hintTimer;
    float angle = 0.0f;

    Hint() = default;
    // A copy has the authored fields; its segments are built by its own SetUp.
    Hint(const Hint& other);

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;

    // Builds the segments from the node's children, hidden; a malformed child is logged and kept as an
    // empty segment.
    void SetUp(LevelDataPtr level);
    int Count() const { return static_cast<int>(list.size()); }
    // The cuts the hint shows, from point A to point B of each segment, in reveal order.
    std::vector<std::pair<Vec2, Vec2>> Solution() const;
    // Hides every segment.
    void Clean();
    // Shows the segments up to the last one revealed for this level and marks the hint as on display; false,
    // with an error in the log and nothing shown, when that index names no segment or the way to it is
    // malformed.
    bool ShowNext();

private:
    std::unique_ptr<HintSegment> BuildSegment(size_t child, Color labelColor) const;
    int RevealedIndex() const;
    std::string ProblemShowing(int revealed) const;
};
