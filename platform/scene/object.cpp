/*
 * Gives objects ids that stop resolving once they die: constructors take a slot in the current
 * thread's table and the destructor frees it and changes its generation, so an object must be
 * destroyed on the thread that made it.
 */
#include "platform/scene/object.h"

ObjectRegistry& ObjectRegistry::Current() {
    thread_local ObjectRegistry registry;
    return registry;
}

ObjectId ObjectRegistry::Register(Object* object) {
    uint32_t index;
    if (free_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    if (Resolve(id) == nullptr) {
        return;
    }
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    // Generation 0 is the null id, so skip it when the counter wraps.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    // The slot freed last is reused first: slot 3 freed at generation 1 next comes back as {3, 2}.
    free_.push_back(id.index);
}

Object::Object() : id_(ObjectRegistry::Current().Register(this)) {}

Object::Object(const Object&) : id_(ObjectRegistry::Current().Register(this)) {}

Object::~Object() {
    ObjectRegistry::Current().Unregister(id_);
}

Object* Object::Resolve(ObjectId id) {
    return ObjectRegistry::Current().Resolve(id);
}
