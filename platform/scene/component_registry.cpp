/*
 * Keeps two tables, filled together by Add: name to factory for creating components, and type to
 * name for the way back.
 */
#include "platform/scene/component_registry.h"

#include <algorithm>

#include "platform/scene/component.h"

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
    // The name is copied here because the next line moves it away. Adding a known key replaces its
    // entry.
    nameByType_.insert_or_assign(type, name);
    byName_.insert_or_assign(std::move(name), Entry{type, std::move(factory)});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const auto found = byName_.find(std::string(name));
    return found == byName_.end() ? nullptr : found->second.factory();
}

bool ComponentRegistry::Has(std::string_view name) const {
    return byName_.contains(std::string(name));
}

std::string_view ComponentRegistry::NameOf(const Component& component) const {
    // Through a reference, typeid gives the object's most derived type, so an unregistered
    // subclass is not found under its base's name.
    const auto found = nameByType_.find(typeid(component));
    return found == nameByType_.end() ? std::string_view{} : std::string_view(found->second);
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(byName_.size());
    for (const auto& [name, entry] : byName_) {
        names.push_back(name);
    }
    // The hash map has no useful order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

ComponentRegistry& ComponentRegistry::Current() {
    thread_local ComponentRegistry registry;
    return registry;
}
