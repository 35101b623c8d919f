#pragma once

// Hears the hardware back key while it is on top of the back-key stack.
class IOnBack {
public:
    virtual ~IOnBack() = default;
    virtual void OnBack() = 0;
};
