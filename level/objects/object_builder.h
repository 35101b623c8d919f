#pragma once

#include "level/objects/object_data.h"
#include "platform/scene/component.h"

// Fills a freshly copied level object from its record.
class ObjectBuilder : public Component {
public:
    virtual ObjectBuilder& Build(const ObjectData& data) = 0;
};
