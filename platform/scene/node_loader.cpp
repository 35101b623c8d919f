/*
 * Turns JSON into a node tree in three stages: make a switched-off root, apply the data
 * recursively, then resolve references and set the root's final state. ApplyNode does the central
 * work, calling BuildNode for children and ApplyComponent for components, and applying a prefab
 * before the node's own keys. A Build object travels through these calls and gathers the node
 * count, the root's wanted active state and the references still to resolve. Load catches whatever
 * is thrown on the way, queues the partial tree for destruction and rethrows.
 */
#include "platform/scene/node_loader.h"

#include <cmath>
#include <set>

#include "platform/core/json_file.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"

using nlohmann::json;

namespace {

// Deep enough for any sensible level, shallow enough to stop a prefab that includes itself.
constexpr int MAX_DEPTH = 64;

// Far beyond the play field and any sensible scale; further out the physics loses its precision.
constexpr float MAX_POSITION = 1000.0f;
constexpr float MAX_SCALE = 100.0f;

const std::set<std::string> NODE_KEYS = {"name",     "tag",   "layer",      "active",   "position",
                                         "rotation", "scale", "components", "children", "prefab"};
// "component" names the type, so a component may have a field called "type".
const std::set<std::string> COMPONENT_KEYS = {"component", "enabled"};

bool Within(Vec2 value, float limit) {
    // A NaN fails both comparisons and is turned down along with values that are too large. The
    // limit itself is allowed: 1000 passes for a position, 1000.5 does not.
    return std::abs(value.x) <= limit && std::abs(value.y) <= limit;
}

// The file as JSON, its problems reported as a LoadError like every other problem of a node file.
json ReadNodeFile(const std::filesystem::path& file) {
    try {
        return ReadJsonFile(file);
    } catch (const std::runtime_error& error) {
        throw LoadError(error.what());
    }
}

}  // namespace

struct NodeLoader::Build {
    std::string source;
    Node* root = nullptr;
    bool rootActive = true;
    std::vector<PendingRef> refs;
    size_t nodeCount = 1;
};

NodeLoader::NodeLoader(Scene& scene, const ComponentRegistry& registry, std::filesystem::path prefabFolder)
    : scene_(scene), registry_(registry), prefabFolder_(std::move(prefabFolder)) {}

Node& NodeLoader::LoadFile(const std::filesystem::path& file, Node* parent, bool leaveOff) {
    const std::string source = file.string();
    return Load(ReadNodeFile(file), source, parent, leaveOff);
}

Node& NodeLoader::Load(const json& document, const std::string& source, Node* parent, bool leaveOff) {
    Node& root = scene_.CreateNode("", parent);
    // The node has no components yet, so nothing can wake between its creation and this call. From
    // here on the inactive root holds back everything added beneath it.
    root.SetActive(false);
    Build build{source, &root, true, {}, 1};
    try {
        if (!document.is_object()) {
            throw LoadError(source + ": expected a node object at the top");
        }
        ApplyNode(build, root, document, "", false, 0);
        ResolveRefs(build, root);
    } catch (...) {
        // Destroy only queues the node; the inactive remains stay in the scene until the next
        // FlushDestroys.
        scene_.Destroy(root);
        throw;
    }
    root.SetActive(build.rootActive && !leaveOff);
    return root;
}

Node& NodeLoader::BuildNode(Build& build, const json& data, Node* parent, const std::string& path,
                            int depth) {
    if (!data.is_object()) {
        throw LoadError(build.source + ": " + path + ": expected a node object");
    }
    // Counted before creation: with the root as number 1, node 10000 is still made and the next
    // one throws. Children that come from prefabs pass through here and count too.
    if (++build.nodeCount > MAX_NODES) {
        throw LoadError(build.source + ": " + path + ": more than " + std::to_string(MAX_NODES) +
                        " nodes in one file");
    }
    Node& node = scene_.CreateNode("", parent);
    ApplyNode(build, node, data, path, false, depth);
    return node;
}

void NodeLoader::ApplyNode(Build& build, Node& node, const json& data, const std::string& parentPath,
                           bool overriding, int depth) {
    // Both a child level and a prefab step add one, so a chain of prefabs without any children is
    // stopped as well: depth 64 is accepted, 65 throws.
    if (depth > MAX_DEPTH) {
        throw LoadError(build.source + ": " + parentPath +
                        ": nodes nested too deeply (a prefab including itself?)");
    }
    const auto nameField = data.find("name");
    if (nameField != data.end()) {
        if (!nameField->is_string()) {
            throw LoadError(build.source + ": " + parentPath + ": name: expected a text");
        }
        node.name = nameField->get<std::string>();
    }
    std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    const std::string where = build.source + ": " + path;

    // The prefab's data goes on first and the node's own second, with overriding set so that the
    // second pass does not enter this branch again.
    if (const auto prefab = data.find("prefab"); prefab != data.end() && !overriding) {
        if (!prefab->is_string()) {
            throw LoadError(where + ": prefab: expected a prefab name");
        }
        const std::string ownName = node.name;
        ApplyNode(build, node, Prefab(prefab->get<std::string>(), where), parentPath, false, depth + 1);
        // The prefab pass may have replaced the name, and child paths are built from it. A node
        // named "Box 1" whose prefab is named "StarBox" becomes "Box 1" again here; without a name
        // of its own it keeps "StarBox".
        if (nameField != data.end()) {
            node.name = ownName;
        }
        path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        ApplyNode(build, node, data, parentPath, true, depth + 1);
        return;
    }

    for (const auto& [key, value] : data.items()) {
        if (!NODE_KEYS.contains(key)) {
            throw LoadError(where + ": " + key + ": unknown node key");
        }
    }
    if (const auto tag = data.find("tag"); tag != data.end()) {
        if (!tag->is_string()) {
            throw LoadError(where + ": tag: expected a text");
        }
        node.tag = tag->get<std::string>();
    }
    if (data.contains("layer")) {
        node.layer = JsonFieldReader::ToInt(data["layer"], where + ": layer");
    }
    if (data.contains("rotation")) {
        node.transform().SetLocalRotation(JsonFieldReader::ToFloat(data["rotation"], where + ": rotation"));
    }
    if (node.layer < 0 || node.layer > 31) {
        throw LoadError(where + ": layer: must be 0 to 31");
    }
    if (data.contains("position")) {
        const Vec2 position = JsonFieldReader::ToVec2(data["position"], where + ": position");
        if (!Within(position, MAX_POSITION)) {
            throw LoadError(where + ": position: must be within " +
                            std::to_string(static_cast<int>(MAX_POSITION)) + " m of the parent on each axis");
        }
        node.transform().SetLocalPosition(position);
    }
    if (const auto scale = data.find("scale"); scale != data.end()) {
        Vec2 factors;
        if (scale->is_number()) {
            const float uniform = JsonFieldReader::ToFloat(*scale, where + ": scale");
            factors = {uniform, uniform};
        } else {
            factors = JsonFieldReader::ToVec2(*scale, where + ": scale");
        }
        if (!Within(factors, MAX_SCALE)) {
            throw LoadError(where + ": scale: must be -" + std::to_string(static_cast<int>(MAX_SCALE)) +
                            " to " + std::to_string(static_cast<int>(MAX_SCALE)));
        }
        node.transform().SetLocalScale(factors);
    }
    if (const auto active = data.find("active"); active != data.end()) {
        if (!active->is_boolean()) {
            throw LoadError(where + ": active: expected true or false");
        }
        // The root stays off until the whole tree is built.
        if (&node == build.root) {
            // The last pass to give the key wins: a prefab's false followed by the node's own true
            // leaves the root on.
            build.rootActive = active->get<bool>();
        } else {
            node.SetActive(active->get<bool>());
        }
    }
    if (const auto components = data.find("components"); components != data.end()) {
        if (!components->is_array()) {
            throw LoadError(where + ": components: expected a list");
        }
        for (const json& component : *components) {
            ApplyComponent(build, node, component, where, overriding);
        }
    }
    if (const auto children = data.find("children"); children != data.end()) {
        if (!children->is_array()) {
            throw LoadError(where + ": children: expected a list");
        }
        // In an overriding pass these are added after the prefab's children. They are not matched
        // by name, so repeating a prefab child's name makes a second node.
        for (const json& child : *children) {
            BuildNode(build, child, &node, path, depth + 1);
        }
    }
}

void NodeLoader::ApplyComponent(Build& build, Node& node, const json& data, const std::string& where,
                                bool overriding) {
    if (!data.is_object() || !data.contains("component") || !data["component"].is_string()) {
        throw LoadError(where + ": components: each entry needs a \"component\" naming its type");
    }
    const std::string type = data["component"].get<std::string>();
    Component* component = nullptr;
    if (overriding) {
        // The loop runs to the end, so among several components of one type the last is taken.
        // Components added by earlier entries of the same override list match too, so repeating a
        // type there changes the same component instead of adding another.
        for (const auto& existing : node.components()) {
            if (registry_.NameOf(*existing) == type) {
                component = existing.get();
            }
        }
    }
    const bool fresh = component == nullptr;
    if (fresh) {
        std::unique_ptr<Component> created = registry_.Create(type);
        if (created == nullptr) {
            throw LoadError(where + ": " + type + ": unknown component");
        }
        component = &node.AddComponent(std::move(created));
    }
    const std::string componentWhere = where + ": " + type;
    // The reader is handed build.refs so that reference fields can wait there for ResolveRefs,
    // when nodes later in the file exist as well.
    JsonFieldReader reader(data, componentWhere, build.refs);
    component->Reflect(reader);
    reader.Finish(COMPONENT_KEYS, fresh);
    if (const auto enabled = data.find("enabled"); enabled != data.end()) {
        if (!enabled->is_boolean()) {
            throw LoadError(componentWhere + ".enabled: expected true or false");
        }
        component->SetEnabled(enabled->get<bool>());
    }
    // The first problem ends the load. A prefab's component is checked in the prefab's own pass
    // too, so it must already be valid before any override is applied.
    for (const FieldProblem& problem : component->Validate()) {
        throw LoadError(componentWhere + "." + problem.field + ": " + problem.message);
    }
}

const json& NodeLoader::Prefab(const std::string& name, const std::string& where) {
    if (const auto cached = prefabs_.find(name); cached != prefabs_.end()) {
        return cached->second;
    }
    const bool plainName =
        !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
    const std::filesystem::path file = prefabFolder_ / (name + ".json");
    // The name is tested before the disk is: one with a slash or backslash, such as "a/b", is
    // reported as an unknown prefab without looking for a file.
    if (!plainName || !std::filesystem::is_regular_file(file)) {
        throw LoadError(where + ": prefab: no prefab named \"" + name + "\"");
    }
    // ApplyNode holds this reference while nested prefabs are loaded, and std::map keeps it valid
    // as entries are added. A failed read throws before emplace, so nothing is cached for it.
    return prefabs_.emplace(name, ReadNodeFile(file)).first->second;
}

void NodeLoader::ResolveRefs(Build& build, Node& root) {
    for (const PendingRef& pending : build.refs) {
        Node* node = pending.path.empty() || pending.path == "." ? &root : root.Find(pending.path);
        if (node == nullptr) {
            throw LoadError(pending.where + ": no node at \"" + pending.path + "\"");
        }
        Object* target = nullptr;
        // The node itself is preferred; otherwise the first component of an accepted kind is
        // taken, in list order.
        if (pending.target.accepts(node)) {
            target = node;
        } else {
            for (const auto& component : node->components()) {
                if (pending.target.accepts(component.get())) {
                    target = component.get();
                    break;
                }
            }
        }
        if (target == nullptr) {
            throw LoadError(pending.where + ": \"" + pending.path + "\" has nothing of the referenced kind");
        }
        pending.ref->Reset(target->id());
    }
}
