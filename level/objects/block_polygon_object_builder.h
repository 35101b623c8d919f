#pragma once

#include "level/objects/object_builder.h"

// Builds a polygon block: as a block, and extra data 3 (a list of points) becomes the outline of its
// polygon shape.
class BlockPolygonObjectBuilder : public ComponentBase<BlockPolygonObjectBuilder, ObjectBuilder> {
public:
    BlockPolygonObjectBuilder& Build(const ObjectData& data) override;
};
