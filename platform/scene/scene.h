#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/ref.h"
#include "platform/time/routine_scheduler.h"

class Clock;

// The tree of nodes of one game, with the frame phases that call their components.
// Destroying is deferred: a node or component marked with Destroy lives until FlushDestroys at the end
// of the frame; after that every Ref to it reads empty.
class Scene {
public:
    explicit Scene(Clock& clock);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& CreateNode(std::string name, Node* parent = nullptr);
    // A deep copy of `original`'s subtree with every component's fields, placed under `parent` (the top
    // of the scene when null) with the original's local placement. References between objects inside the
    // subtree point at their copies. Awake/OnEnable run on the copy's active parts.
    Node& Instantiate(const Node& original, Node* parent = nullptr);
    // The same, with the copy switched off: nothing in it wakes until it is shown.
    Node& InstantiateInactive(const Node& original, Node* parent = nullptr);
    void Destroy(Node& node);
    void Destroy(Component& component);
    // Copies the components of `source` that `include` accepts onto `target`, with their fields and enabled
    // state; references to `source` or its components point at `target` and the copies. Copies on an
    // active target wake at once, so callers usually fill a switched-off node first.
    void CopyComponents(const Node& source, Node& target,
                        const std::function<bool(const Component&)>& include);

    size_t rootCount() const { return root_->childCount(); }
    Node* GetRoot(size_t index) const { return root_->GetChild(index); }
    // A node by a path of names from the top of the scene, such as "Game/Level 1".
    Node* Find(std::string_view path) const;

    // Frame phases, in the order the game calls them.
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void FlushDestroys();
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);

    Clock& clock() const { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    size_t liveComponentCount() const { return liveCount_; }

private:
    friend class Node;
    friend class Component;

    template <class Hook>
    void ForEachLive(Hook hook, const char* hookName);
    void RegisterLive(Component& component);
    void UnregisterLive(Component& component);
    void QueueStart(Component& component);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void MarkDestroyed(Node& node);
    void CompactLive();
    Node& Place(std::unique_ptr<Node> copy, std::vector<Component*>& clones,
                const std::unordered_map<uint64_t, ObjectId>& copies, Node* parent);
    std::unique_ptr<Node> CloneTree(const Node& original, std::unordered_map<uint64_t, ObjectId>& copies,
                                    std::vector<Component*>& clones);

    Clock& clock_;
    RoutineScheduler routines_;
    std::vector<Component*> live_;
    size_t liveCount_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<ObjectId> pendingDestroy_;
    std::unique_ptr<Node> root_;
};
