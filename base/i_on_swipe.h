#pragma once

// Hears a quick horizontal swipe.
class IOnSwipe {
public:
    virtual ~IOnSwipe() = default;
    virtual void OnSwipeRight() = 0;
    virtual void OnSwipeLeft() = 0;
};
