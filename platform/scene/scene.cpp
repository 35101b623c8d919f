/*
 * Runs the life of nodes and components: making and cloning them, starting and ticking the live
 * ones, and destroying them. Cloning copies a subtree, points its references at the copies and
 * only then attaches and activates it. Live components sit in live_ and know their own index;
 * leaving the list only nulls the slot, so tick loops can go on by index until CompactLive closes
 * the gaps. Starts and destruction are queued, and both queues are drained in batches because the
 * hooks they run may queue more.
 */
#include "platform/scene/scene.h"

#include "platform/scene/field_visitor.h"
#include "platform/scene/guarded_call.h"

namespace {

// Points references inside a cloned subtree at the copies of their targets.
class RemapVisitor final : public FieldVisitor {
public:
    explicit RemapVisitor(const std::unordered_map<uint64_t, ObjectId>& copies) : copies_(copies) {}

    void Field(std::string_view, RefBase& ref, RefTarget) override { Remap(ref); }
    void Field(std::string_view, RefList& refs) override {
        for (size_t i = 0; i < refs.Size(); ++i) {
            Remap(refs.At(i));
        }
    }

private:
    void Remap(RefBase& ref) const {
        // The map holds only what this operation copied, so references to anything outside keep
        // their target. A null reference has key 0, which no registered object has, since
        // generations start at 1 and skip 0.
        if (const auto copy = copies_.find(ref.id().Key()); copy != copies_.end()) {
            ref.Reset(copy->second);
        }
    }
    const std::unordered_map<uint64_t, ObjectId>& copies_;
};

}  // namespace

Scene::Scene(Clock& clock) : clock_(clock), routines_(clock), root_(std::make_unique<Node>(*this, "")) {
    root_->activeInHierarchy_ = true;
}

Scene::~Scene() {
    // Top-level nodes go one at a time from the end, each followed by a flush for whatever its
    // hooks queued. The count is read afresh because hooks may add or remove nodes.
    while (root_->childCount() > 0) {
        DestroyNow(*root_->GetChild(root_->childCount() - 1));
        FlushDestroys();
    }
    routines_.StopEverything();
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    Node* owner = parent != nullptr ? parent : root_.get();
    auto node = std::make_unique<Node>(*this, std::move(name));
    Node& created = *node;
    owner->AdoptChild(std::move(node), owner->childCount());
    created.Propagate(owner->activeInHierarchy_);
    return created;
}

std::unique_ptr<Node> Scene::CloneTree(const Node& original, std::unordered_map<uint64_t, ObjectId>& copies,
                                       std::vector<Component*>& clones) {
    auto copy = std::make_unique<Node>(*this, original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.CopyLocalFrom(original.transform_);
    copies.emplace(original.id().Key(), copy->id());
    for (const auto& component : original.components_) {
        if (component->destroyed_) {
            continue;
        }
        std::unique_ptr<Component> cloned = component->Clone();
        // Linked by hand instead of through Attach, so the copy is not activated while its
        // references still point at the originals.
        cloned->node_ = copy.get();
        copies.emplace(component->id().Key(), cloned->id());
        clones.push_back(cloned.get());
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : original.children_) {
        if (!child->destroyed_) {
            copy->AdoptChild(CloneTree(*child, copies, clones), copy->children_.size());
        }
    }
    return copy;
}

Node& Scene::Instantiate(const Node& original, Node* parent) {
    std::unordered_map<uint64_t, ObjectId> copies;
    std::vector<Component*> clones;
    return Place(CloneTree(original, copies, clones), clones, copies, parent);
}

Node& Scene::InstantiateInactive(const Node& original, Node* parent) {
    std::unordered_map<uint64_t, ObjectId> copies;
    std::vector<Component*> clones;
    std::unique_ptr<Node> copy = CloneTree(original, copies, clones);
    // Set only on the top node of the copy; descendants keep their own activeSelf_, so switching
    // this one on later brings back the original's pattern.
    copy->activeSelf_ = false;
    return Place(std::move(copy), clones, copies, parent);
}

Node& Scene::Place(std::unique_ptr<Node> copy, std::vector<Component*>& clones,
                   const std::unordered_map<uint64_t, ObjectId>& copies, Node* parent) {
    RemapVisitor remap(copies);
    // References are remapped before the copy joins the tree, because Propagate can activate
    // components whose hooks follow them.
    for (Component* clone : clones) {
        clone->Reflect(remap);
    }
    Node* owner = parent != nullptr ? parent : root_.get();
    Node& placed = *copy;
    owner->AdoptChild(std::move(copy), owner->childCount());
    placed.Propagate(owner->activeInHierarchy_);
    return placed;
}

void Scene::CopyComponents(const Node& source, Node& target,
                           const std::function<bool(const Component&)>& include) {
    // Seeded with the node pair, so a reference to source itself becomes one to target. Components
    // turned down by include get no entry, and references to them stay as they were.
    std::unordered_map<uint64_t, ObjectId> copies{{source.id().Key(), target.id()}};
    std::vector<Component*> clones;
    for (const auto& component : source.components_) {
        if (!component->destroyed_ && include(*component)) {
            std::unique_ptr<Component> cloned = component->Clone();
            copies.emplace(component->id().Key(), cloned->id());
            clones.push_back(cloned.get());
            cloned->node_ = &target;
            target.components_.push_back(std::move(cloned));
        }
    }
    RemapVisitor remap(copies);
    for (Component* clone : clones) {
        clone->Reflect(remap);
        if (target.activeInHierarchy_) {
            target.ActivateComponent(*clone);
        }
    }
}

void Scene::Destroy(Node& node) {
    // Stores the id, not the pointer: if the node is gone by the flush, because its parent or an
    // earlier duplicate was handled first, the id no longer resolves and is skipped.
    pendingDestroy_.push_back(node.id());
}

void Scene::Destroy(Component& component) {
    pendingDestroy_.push_back(component.id());
}

Node* Scene::Find(std::string_view path) const {
    return root_->Find(path);
}

void Scene::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Ref<Component>> batch;
        // Start may enable components and so add to pendingStart_. The swap keeps the vector being
        // walked unchanged, and the outer loop runs the newcomers in the same call.
        batch.swap(pendingStart_);
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            // Setting started_ before the call keeps a component queued twice from starting twice.
            // One that is not live by now is dropped with started_ still false.
            if (component != nullptr && !component->started_ && component->live_) {
                component->started_ = true;
                GuardedCall(*component, "Start", [component] { component->Start(); });
            }
        }
    }
}

template <class Hook>
void Scene::ForEachLive(Hook hook, const char* hookName) {
    // Components enabled during this pass get their first call next time, after their Start.
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = live_[i];
        if (component != nullptr && component->started_) {
            GuardedCall(*component, hookName, [component, &hook] { hook(*component); });
        }
    }
}

void Scene::FixedUpdate() {
    ForEachLive([](Component& component) { component.FixedUpdate(); }, "FixedUpdate");
}

void Scene::Update() {
    ForEachLive([](Component& component) { component.Update(); }, "Update");
}

void Scene::LateUpdate() {
    ForEachLive([](Component& component) { component.LateUpdate(); }, "LateUpdate");
}

void Scene::BroadcastFocus(bool focused) {
    ForEachLive([focused](Component& component) { component.OnApplicationFocus(focused); },
                "OnApplicationFocus");
}

void Scene::BroadcastPause(bool paused) {
    ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); },
                "OnApplicationPause");
}

void Scene::FlushDestroys() {
    while (!pendingDestroy_.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(pendingDestroy_);
        for (ObjectId id : batch) {
            Object* target = Object::Resolve(id);
            if (auto* node = dynamic_cast<Node*>(target)) {
                DestroyNow(*node);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                DestroyNow(*component);
            }
        }
    }
    CompactLive();
}

void Scene::DestroyNow(Node& node) {
    if (node.destroyed_) {
        return;
    }
    // Order matters: the subtree is switched off while intact, then marked while its OnDestroy
    // hooks run, and freed when `released` goes out of scope. The node needs a parent, which the
    // scene's root lacks, and must not be used after this.
    node.Propagate(false);
    MarkDestroyed(node);
    std::unique_ptr<Node> released = node.parent_->ReleaseChild(node);
}

void Scene::MarkDestroyed(Node& node) {
    node.destroyed_ = true;
    // Going by index with a fresh size check copes with hooks that append to the list. The flag is
    // set before OnDestroy, so lookups made inside the hook no longer find the component.
    for (size_t i = 0; i < node.components_.size(); ++i) {
        Component& component = *node.components_[i];
        if (!component.destroyed_) {
            component.destroyed_ = true;
            routines_.StopAll(component.RoutineOwnerKey());
            if (component.awake_) {
                GuardedCall(component, "OnDestroy", [&component] { component.OnDestroy(); });
            }
        }
    }
    for (size_t i = 0; i < node.children_.size(); ++i) {
        MarkDestroyed(*node.children_[i]);
    }
}

void Scene::DestroyNow(Component& component) {
    if (component.destroyed_) {
        return;
    }
    // Taken now because the erase at the end frees the component, and its link to the owner with
    // it.
    Node& owner = *component.node_;
    if (component.live_) {
        component.live_ = false;
        UnregisterLive(component);
        GuardedCall(component, "OnDisable", [&component] { component.OnDisable(); });
    }
    component.destroyed_ = true;
    routines_.StopAll(component.RoutineOwnerKey());
    if (component.awake_) {
        GuardedCall(component, "OnDestroy", [&component] { component.OnDestroy(); });
    }
    std::erase_if(owner.components_, [&component](const auto& held) { return held.get() == &component; });
}

void Scene::RegisterLive(Component& component) {
    component.liveIndex_ = live_.size();
    live_.push_back(&component);
    ++liveCount_;
}

void Scene::UnregisterLive(Component& component) {
    // Needs a component that is registered now. With A, B and C live, removing B leaves A, null, C
    // and a liveCount_ of 2; CompactLive then moves C to index 1.
    live_[component.liveIndex_] = nullptr;
    --liveCount_;
}

void Scene::QueueStart(Component& component) {
    if (!component.started_) {
        pendingStart_.emplace_back(&component);
    }
}

void Scene::CompactLive() {
    if (liveCount_ == live_.size()) {
        return;
    }
    size_t kept = 0;
    // The write position never passes the slot being read, so the list is packed in place. This
    // must not run inside a ForEachLive pass, which relies on fixed positions.
    for (Component* component : live_) {
        if (component != nullptr) {
            component->liveIndex_ = kept;
            live_[kept++] = component;
        }
    }
    live_.resize(kept);
}
