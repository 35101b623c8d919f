#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/scene/ref.h"

// What a weak-reference field may point at.
struct RefTarget {
    bool (*accepts)(const Object*);

    template <class T>
    static RefTarget Of() {
        return {[](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; }};
    }
};

// Access to a list of weak references of any target type.
class RefList {
public:
    virtual ~RefList() = default;
    virtual size_t Size() const = 0;
    virtual RefBase& At(size_t index) = 0;
    virtual void Resize(size_t size) = 0;
    virtual RefTarget Target() const = 0;
};

template <class T>
class RefListOf final : public RefList {
public:
    explicit RefListOf(std::vector<Ref<T>>& refs) : refs_(refs) {}
    size_t Size() const override { return refs_.size(); }
    RefBase& At(size_t index) override { return refs_[index]; }
    void Resize(size_t size) override { refs_.resize(size); }
    RefTarget Target() const override { return RefTarget::Of<T>(); }

private:
    std::vector<Ref<T>>& refs_;
};

using Path2 = std::vector<Vec2>;

// Walks the public fields of a component. Components list their fields once in `Reflect`; the same
// list then serves cloning (remapping references into the copy), level files and tools.
// A visitor overrides the kinds it cares about; the rest are skipped.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view, bool&) {}
    virtual void Field(std::string_view, int32_t&) {}
    virtual void Field(std::string_view, float&) {}
    virtual void Field(std::string_view, std::string&) {}
    virtual void Field(std::string_view, Vec2&) {}
    virtual void Field(std::string_view, Color&) {}
    virtual void Field(std::string_view, std::vector<int32_t>&) {}
    virtual void Field(std::string_view, std::vector<float>&) {}
    virtual void Field(std::string_view, Path2&) {}
    virtual void Field(std::string_view, std::vector<Path2>&) {}
    virtual void Field(std::string_view, std::vector<std::string>&) {}
    virtual void Field(std::string_view, RefBase&, RefTarget) {}
    virtual void Field(std::string_view, RefList&) {}
    // An enumeration as its integer value; `names[i]` is the member name of value i when given.
    virtual void EnumField(std::string_view name, int32_t& value, std::span<const std::string_view>) {
        Field(name, value);
    }
    // Marks a field that a data file must give.
    virtual void Require(std::string_view) {}

    template <class T>
    void Field(std::string_view name, Ref<T>& ref) {
        Field(name, static_cast<RefBase&>(ref), RefTarget::Of<T>());
    }

    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& refs) {
        RefListOf<T> list(refs);
        Field(name, static_cast<RefList&>(list));
    }

    template <class E>
    requires std::is_enum_v<E>
    void Enum(std::string_view name, E& value, std::span<const std::string_view> names = {}) {
        auto number = static_cast<int32_t>(value);
        EnumField(name, number, names);
        value = static_cast<E>(number);
    }
};

// A problem a component finds in its own fields once they have been read.
struct FieldProblem {
    std::string field;
    std::string message;
};
