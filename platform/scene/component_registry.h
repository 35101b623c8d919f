#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

class Component;

// Component types by name, so data files can say which components a node carries.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void Register(std::string name) {
        Add(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
    }

    // A new component of the named type, or null when no such type is registered.
    std::unique_ptr<Component> Create(std::string_view name) const;
    bool Has(std::string_view name) const;
    // The registered name of a component's type; empty when the type is not registered.
    std::string_view NameOf(const Component& component) const;
    std::vector<std::string> Names() const;

    // The registry of the game on this thread.
    static ComponentRegistry& Current();

private:
    void Add(std::string name, std::type_index type, Factory factory);

    struct Entry {
        std::type_index type;
        Factory factory;
    };
    std::unordered_map<std::string, Entry> byName_;
    std::unordered_map<std::type_index, std::string> nameByType_;
};
