#pragma once

class LevelMap;

// The in-game flow as the swipe and the hint see it: whether the player may cut now, counting a cut, the
// warning for a swipe the cut limit refuses, the level in play, and whether a hint is on display. The
// in-game flow controller implements it and is the Instance while it is awake; with none, nothing is cut.
class SliceListener {
public:
    static inline thread_local SliceListener* Instance = nullptr;

    virtual ~SliceListener() = default;

    // The player may cut now (not in menus, the result or the intro).
    virtual bool CanSlice() const = 0;
    // A swipe cut at least one body.
    virtual void DoSlice() = 0;
    // A swipe longer than a tap was refused because the level's cut limit is reached.
    virtual void MaxWarning() = 0;
    // The level in play, or null.
    virtual LevelMap* SelectedLevelMap() const = 0;
    // A hint is on display: the swipe's ends snap to its revealed segments.
    virtual bool IsUsingHint2() const = 0;
    virtual void SetUsingHint2(bool inUse) = 0;
};
