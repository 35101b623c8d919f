#pragma once

// Something that can be reset between plays.
class ICleanable {
public:
    virtual ~ICleanable() = default;
    virtual void Clean() = 0;
};
