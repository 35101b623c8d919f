#pragma once

#include "level/objects/object_data.h"

class Node;

// Builds level objects from records.
class ObjectBuilderHandler {
public:
    // A copy of the record's template, filled by the builder it carries; null (logged) when the template
    // is gone or has no builder.
    static Node* GetObject(const ObjectData& data);
};
