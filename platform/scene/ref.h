#pragma once

#include "platform/scene/object.h"

// The untyped part of a weak reference; lets field visitors remap references of any type.
class RefBase {
public:
    ObjectId id() const { return id_; }
    void Reset(ObjectId id) { id_ = id; }
    Object* GetObject() const { return Object::Resolve(id_); }

protected:
    RefBase() = default;
    explicit RefBase(ObjectId id) : id_(id) {}

private:
    ObjectId id_;
};

// A weak reference to a node or component: reads as empty once its target has been destroyed.
// Only ever points at a T (cloning remaps it to the clone of that T).
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* target) : RefBase(target != nullptr ? target->id() : ObjectId{}) {}  // NOLINT: implicit by design
    Ref(T& target) : RefBase(target.id()) {}                                    // NOLINT: implicit by design

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return GetObject() != nullptr; }
    bool operator==(const Ref& other) const { return id() == other.id(); }
    bool operator==(const T* other) const { return Get() == other; }
};
