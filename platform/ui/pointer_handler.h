#pragma once

#include "platform/core/vec2.h"

// One moment of a press as the interface sees it, in canvas units.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    // Movement since the previous event of the same press.
    Vec2 delta;
};

// Interface components that answer the pointer. UIInput offers each event to the components of the node
// under the pointer and then to those of its parents, nearest first.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    // True to take the press; the taker hears the release and, when released over it, the click.
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    // The press ended: released, or taken over by a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    // True to take the drag once the press has moved far enough; the press itself then ends unclicked.
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};
