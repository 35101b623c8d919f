#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/physics/internal/contact_event.h"

// Turns Box2D's contacts between convex pieces into contacts between colliders and queues them: a pair of
// colliders enters when its first pieces touch and exits when the last stop. Pieces that start touching in
// the same step add their points to the pair's one enter event. The relative velocity is read when the
// contact begins, before the solver changes it.
//
// Contacts that end between steps (shapes rebuilt, a body retyped, disabled or destroyed) lapse: if the pair
// touches again during the next step the contact simply goes on, otherwise its exit is queued after that
// step. So rebuilding a shape in place does not make its partners hear an exit and a new enter.
class ContactRecorder final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Whether the world is inside its step now.
    void SetStepping(bool stepping) { stepping_ = stepping; }
    // The events since the last call: exits of lapsed contacts first, then the step's in the order they
    // happened.
    std::vector<ContactEvent> TakeEvents();

    // The two colliders' id keys, smaller first.
    struct PairKey {
        uint64_t low = 0;
        uint64_t high = 0;
        bool operator==(const PairKey&) const = default;
    };

private:
    struct PairHash {
        size_t operator()(const PairKey& key) const {
            return std::hash<uint64_t>{}(key.low * 0x9E3779B97F4A7C15ull ^ key.high);
        }
    };

    struct Pair {
        int touching = 0;
        bool trigger = false;
        uint64_t enterBatch = 0;
        size_t enterIndex = 0;
        bool lapsed = false;
        ContactEvent exit;
    };

    std::unordered_map<PairKey, Pair, PairHash> pairs_;
    std::vector<ContactEvent> events_;
    std::vector<PairKey> lapsed_;
    bool stepping_ = false;
    // Counts the batches handed out, so a pair knows whether its enter event is still queued.
    uint64_t batch_ = 1;
};
