/*
 * Turns one record into a placed block: the transform is set first, so it holds even if the node
 * has no block, then the optional extras are read by index and type. An absent extra leaves the
 * present value in place.
 */
#include "level/objects/block_object_builder.h"

#include "level/objects/block.h"
#include "platform/log/log.h"
#include "platform/scene/node.h"

namespace {

// Null means either a list that ends early, which is silent, or a wrong kind, which is logged. The
// pointer leads into the record, so it must not outlive it.
template <class T>
const T* Entry(const ObjectData& data, size_t index, const std::string& owner) {
    if (index >= data.additionalDatas.size()) {
        return nullptr;
    }
    const T* value = std::get_if<T>(&data.additionalDatas[index]);
    if (value == nullptr) {
        Log::Current().Error("Block record for '" + owner + "': extra data " + std::to_string(index) +
                             " has the wrong kind");
    }
    return value;
}

}  // namespace

BlockObjectBuilder& BlockObjectBuilder::Build(const ObjectData& data) {
    FillBlock(node(), data);
    return *this;
}

void BlockObjectBuilder::FillBlock(Node& node, const ObjectData& data) {
    node.transform().SetLocalPosition({data.x, data.y});
    node.transform().SetLocalScale({data.scaleX, data.scaleY});
    node.transform().SetLocalRotation(data.rotation);
    auto* block = node.GetComponent<Block>();
    if (block == nullptr) {
        Log::Current().Error("Block record for '" + node.name + "': the object has no block");
        return;
    }
    if (const auto* type = Entry<int32_t>(data, 0, node.name)) {
        block->type = static_cast<BlockType>(*type);
    }
    if (const auto* cutable = Entry<bool>(data, 1, node.name)) {
        block->isCutable = *cutable;
    }
    const auto* mass = Entry<float>(data, 2, node.name);
    auto* body = node.GetComponent<Rigidbody2D>();
    // Mass needs both a value and a body; without either, the type and cut flag set above still
    // stand.
    if (mass != nullptr && body != nullptr) {
        body->SetMass(*mass);
    }
}
