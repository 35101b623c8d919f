#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/vec2.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/pointer_handler.h"

class Graphic;
class Node;

// The interface's share of the pointer. Once a frame it finds the topmost raycast target under the
// pointer (later in the drawing order is on top: higher sorting layers and orders, then later siblings and
// children) and hands the press, the drag and the release to the PointerHandlers of that node and its
// parents. The work is done on the first question of the frame or in Update, whichever comes first, so
// game code asking in its own Update always sees this frame's answer.
class UIInput : public ComponentBase<UIInput> {
public:
    // How far a press moves, in canvas units, before it counts as a drag.
    static constexpr float DRAG_THRESHOLD = 8.0f;

    ~UIInput() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

    // Reads this frame's pointer and sends the events; later calls in the same frame do nothing.
    void Process();
    // The topmost raycast target under the point, or null.
    Graphic* Raycast(Vec2 canvasPoint);

    // The first enabled UIInput of the game on this thread, or null.
    static UIInput* Current();
    // The pointer is over a raycast target this frame.
    static bool PointerOverInterface();
    // The press held now (or released this frame) began on the interface; the game should leave it alone.
    static bool TookThePress();

private:
    void Collect(const Node& node);
    void Press(Vec2 at);
    void Move(Vec2 at);
    void Release(Vec2 at);
    PointerEvent EventAt(Vec2 at) const;
    void Unlist();

    std::vector<Graphic*> targets_;
    Ref<Node> pressNode_;
    Ref<Component> pressed_;
    Ref<Component> dragged_;
    bool pressOnInterface_ = false;
    bool dragTried_ = false;
    bool over_ = false;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    uint64_t processedFrame_ = std::numeric_limits<uint64_t>::max();
};
