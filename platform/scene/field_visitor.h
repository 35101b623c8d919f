#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/vec2.h"
#include "platform/scene/ref.h"

// Access to a list of weak references of any target type.
class RefList {
public:
    virtual ~RefList() = default;
    virtual size_t Size() const = 0;
    virtual RefBase& At(size_t index) = 0;
    virtual void Resize(size_t size) = 0;
};

template <class T>
class RefListOf final : public RefList {
public:
    explicit RefListOf(std::vector<Ref<T>>& refs) : refs_(refs) {}
    size_t Size() const override { return refs_.size(); }
    RefBase& At(size_t index) override { return refs_[index]; }
    void Resize(size_t size) override { refs_.resize(size); }

private:
    std::vector<Ref<T>>& refs_;
};

// Walks the public fields of a component. Components list their fields once in `Reflect`; the same
// list then serves cloning (remapping references into the copy), level files and debugging tools.
// A visitor overrides the kinds it cares about; the rest are skipped.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view, bool&) {}
    virtual void Field(std::string_view, int32_t&) {}
    virtual void Field(std::string_view, float&) {}
    virtual void Field(std::string_view, std::string&) {}
    virtual void Field(std::string_view, Vec2&) {}
    virtual void Field(std::string_view, std::vector<int32_t>&) {}
    virtual void Field(std::string_view, std::vector<float>&) {}
    virtual void Field(std::string_view, std::vector<Vec2>&) {}
    virtual void Field(std::string_view, std::vector<std::string>&) {}
    virtual void Field(std::string_view, RefBase&) {}
    virtual void Field(std::string_view, RefList&) {}

    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& refs) {
        RefListOf<T> list(refs);
        Field(name, static_cast<RefList&>(list));
    }

    // Enumerations travel as their integer value.
    template <class E>
        requires std::is_enum_v<E>
    void Enum(std::string_view name, E& value) {
        auto number = static_cast<int32_t>(value);
        Field(name, number);
        value = static_cast<E>(number);
    }
};
