#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Identity of a scene object: a slot and the generation of the object living in it. A destroyed
// object's slot gets a new generation, so old ids stop resolving.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr uint64_t Key() const { return (static_cast<uint64_t>(generation) << 32) | index; }
};

// Base of nodes and components: everything a weak reference can point at. A copy is a new object
// with its own identity.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId id() const { return id_; }

    // The live object with this id on the current thread, or null.
    static Object* Resolve(ObjectId id);

private:
    ObjectId id_;
};

// The table behind ids: one per thread, so several games can run side by side in one process.
class ObjectRegistry {
public:
    static ObjectRegistry& Current();

    ObjectId Register(Object* object);
    void Unregister(ObjectId id);
    Object* Resolve(ObjectId id) const {
        if (id.index >= slots_.size()) {
            return nullptr;
        }
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    size_t LiveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};
