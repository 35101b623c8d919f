/*
 * Reuses the plain block's filling, then replaces the collider's paths with a single one taken
 * from the record.
 */
#include "level/objects/block_polygon_object_builder.h"

#include "level/objects/block_object_builder.h"
#include "platform/log/log.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/scene/node.h"

BlockPolygonObjectBuilder& BlockPolygonObjectBuilder::Build(const ObjectData& data) {
    BlockObjectBuilder::FillBlock(node(), data);
    // Index 3 exists only from four extras up, so the size is tested first; a wrong kind also ends
    // as null.
    const std::vector<Vec2>* outline =
        data.additionalDatas.size() > 3 ? std::get_if<std::vector<Vec2>>(&data.additionalDatas[3]) : nullptr;
    auto* shape = GetComponent<PolygonCollider2D>();
    if (outline == nullptr || shape == nullptr) {
        Log::Current().Error("Polygon block record for '" + node().name +
                             "': no outline or no polygon shape");
        return *this;
    }
    shape->SetPaths({*outline});
    return *this;
}
