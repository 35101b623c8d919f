/*
 * Supplies a component that records the lifecycle hooks it receives in a journal and counts its
 * updates, so that tests can compare the order of calls as one string. Several probes can share a
 * journal, which must outlive them because they hold only a pointer to it. The update hooks are
 * merely counted, which keeps the journal short.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

// Writes every lifecycle call it gets into a shared journal as "<label>.<Hook>".
struct Journal {
    std::vector<std::string> events;

    // Joins the events with single spaces and empties the journal, so each call covers only what
    // happened since the last one.
    std::string Take() {
        std::string joined;
        for (const std::string& event : events) {
            joined += (joined.empty() ? "" : " ") + event;
        }
        events.clear();
        return joined;
    }
};

class LifecycleProbe : public ComponentBase<LifecycleProbe> {
public:
    LifecycleProbe() = default;
    LifecycleProbe(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;
    float speed = 1.5f;
    std::string note = "plain";
    Ref<Node> target;
    std::vector<Ref<Node>> targets;

    // Lists the fields that loading can set and whose references can be redirected.
    void Reflect(FieldVisitor& visitor) override {
        visitor.Field("speed", speed);
        visitor.Field("note", note);
        visitor.Field("target", target);
        visitor.Field("targets", targets);
    }

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { ++lateUpdates; }

private:
    void Record(const char* hook) {
        // A default-constructed probe has no journal and stays silent; its counters still work.
        if (journal_ != nullptr) {
            journal_->events.push_back(label_ + "." + hook);
        }
    }

    Journal* journal_ = nullptr;
    std::string label_;
};
