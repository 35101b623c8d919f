#pragma once

#include <array>
#include <vector>

#include "base/game_mode.h"
#include "interface/panel.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"
#include "platform/ui/pointer_handler.h"

class Node;
class UIImage;

// A small carousel of the seasonal events: the strip of event cards is dragged sideways and settles on the
// nearest one, the dots below showing which. It only remembers the choice.
class EventSelectionPanel : public ComponentBase<EventSelectionPanel, Panel>, public PointerHandler {
public:
    // Canvas units between two event cards on the strip.
    static constexpr float SPACING = 200.0f;
    static constexpr float SLIDE_FACTOR = 0.4f;
    static constexpr float SNAP_DISTANCE = 2.0f;
    static constexpr float DOT_FADE_TIME = 0.2f;
    static constexpr float DOT_DIM = 0.3f;

    // The sliding strip; its local x is −SPACING · index when it rests on an event.
    Ref<Node> holder;
    std::array<GameMode, 2> mode = {GameMode::halloween, GameMode::christmas};
    GameMode selectedMode = GameMode::halloween;
    int selectedIndex = 0;
    // One per event.
    std::vector<Ref<UIImage>> dots;
    bool canChange = true;
    bool press = false;

    void Active() override;
    void Deactive() override;
    bool IsActive() const { return IsShown(); }
    // Lights the selected dot and dims the others.
    void SetIndex();
    // A drag has ended: settle on the event nearest to where the strip was left.
    void ToEvent();
    void OnPressed() { press = true; }
    void OnReleased() { press = false; }
    void SelectEvent() { Close(); }
    void Close() override;
    void Back() override { PlayClose(); }

    bool OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void PlaceHolder(float x);
    float HolderX() const;
    Routine SlideTo(int index);
    void StopDotFades();

    RoutineId slide_ = 0;
    std::vector<RoutineId> dotFades_;
};
