#pragma once

#include "level/objects/object_builder.h"

// Builds a block: placement from the record, then extra data 0 = colour type (int), 1 = may be cut
// (bool), 2 = the body's mass (number). Extra data of the wrong kind is logged and left out.
class BlockObjectBuilder : public ComponentBase<BlockObjectBuilder, ObjectBuilder> {
public:
    BlockObjectBuilder& Build(const ObjectData& data) override;

    // Places `node` and fills its block and body from the record (shared with the polygon builder).
    static void FillBlock(Node& node, const ObjectData& data);
};
