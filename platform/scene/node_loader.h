#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/json_field_reader.h"
#include "platform/scene/load_error.h"

class ComponentRegistry;
class Node;
class Scene;

// Builds node trees from the generic node format of data files:
//
//     {"name": "Box 1", "tag": "StarBox", "layer": 0, "active": true,
//      "position": [0, 1.5], "rotation": 30, "scale": [1, 1],
//      "components": [{"component": "BoxCollider2D", "size": [1, 1]}],
//      "children": [...]}
//
// A node may instead name a prefab ("prefab": "StarBox"), a file in the prefab folder in the same
// format; the node's own keys then override the prefab's: placement and names, fields of components
// the prefab already has (matched by type), further components and further children. Reference fields
// are written {"ref": "path/from/the/file's/root"} and resolved once the whole tree exists.
// The tree is built inactive and switched on only when complete, so no component wakes up on a
// half-built tree; a bad file throws LoadError and leaves nothing active behind.
class NodeLoader {
public:
    // Nodes one file may make, prefabs included: far more than any level needs, few enough that a runaway
    // file is turned away before it costs seconds.
    static constexpr size_t MAX_NODES = 10000;

    NodeLoader(Scene& scene, const ComponentRegistry& registry, std::filesystem::path prefabFolder);

    // With `leaveOff` the tree's root stays switched off whatever the file says, for the caller to show.
    Node& LoadFile(const std::filesystem::path& file, Node* parent = nullptr, bool leaveOff = false);
    // `source` names the data in errors (usually the file name).
    Node& Load(const nlohmann::json& document, const std::string& source, Node* parent = nullptr,
               bool leaveOff = false);

private:
    struct Build;
    Node& BuildNode(Build& build, const nlohmann::json& data, Node* parent, const std::string& path,
                    int depth);
    void ApplyNode(Build& build, Node& node, const nlohmann::json& data, const std::string& path,
                   bool overriding, int depth);
    void ApplyComponent(Build& build, Node& node, const nlohmann::json& data, const std::string& where,
                        bool overriding);
    const nlohmann::json& Prefab(const std::string& name, const std::string& where);
    void ResolveRefs(Build& build, Node& root);

    Scene& scene_;
    const ComponentRegistry& registry_;
    std::filesystem::path prefabFolder_;
    std::map<std::string, nlohmann::json> prefabs_;
};
