/*
 * Counts the touching fixture contacts of each collider pair in pairs_ and queues an event when
 * that count leaves zero or returns to it. BeginContact and EndContact run as Box2D's callbacks,
 * and stepping_ decides whether an end is queued at once or held as lapsed. TakeEvents settles the
 * held ends and empties the queue, so it has to run after a step, once touching pairs have had
 * their chance to resume.
 */
#include "platform/physics/internal/contact_recorder.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/physics/collider2d.h"
#include "platform/physics/internal/box2d_math.h"

namespace {

// One key for both orders of a pair.
ContactRecorder::PairKey KeyOf(ObjectId a, ObjectId b) {
    // Ids with keys 9 and 5 give {5, 9} in either order, so it does not matter which fixture Box2D
    // calls A.
    return {std::min(a.Key(), b.Key()), std::max(a.Key(), b.Key())};
}

Vec2 RelativeVelocity(const b2Contact& contact) {
    return FromB2(contact.GetFixtureB()->GetBody()->GetLinearVelocity() -
                  contact.GetFixtureA()->GetBody()->GetLinearVelocity());
}

// The contact's points, their normals from the contact's A to its B, or the other way round with `flip`.
void AppendPoints(b2Contact& contact, bool flip, std::vector<ContactPoint2D>& points) {
    const int count = contact.GetManifold()->pointCount;
    // Sensor contacts have no manifold points, so a trigger pair adds nothing here.
    if (count == 0) {
        return;
    }
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const Vec2 normal = flip ? -FromB2(manifold.normal) : FromB2(manifold.normal);
    for (int i = 0; i < count; ++i) {
        points.push_back({FromB2(manifold.points[i]), normal, manifold.separations[i]});
    }
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
    const ObjectId a = ColliderOf(contact->GetFixtureA())->id();
    const ObjectId b = ColliderOf(contact->GetFixtureB())->id();
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    Pair& pair = pairs_[KeyOf(a, b)];
    // A lapsed pair has a count of zero, so this contact is its first again. Its key stays in
    // lapsed_, and clearing the flag is what makes TakeEvents pass over it.
    if (pair.lapsed) {
        pair.lapsed = false;
        if (pair.trigger == trigger) {
            pair.touching = 1;
            return;
        }
        // A collider that became a trigger (or stopped being one) ends one kind of contact and starts the
        // other.
        events_.push_back(std::move(pair.exit));
    }
    if (pair.touching++ > 0) {
        // enterIndex means something only within the batch it was taken in; after TakeEvents the
        // same index could be another pair's event.
        if (pair.enterBatch == batch_ && pair.enterIndex < events_.size()) {
            ContactEvent& queued = events_[pair.enterIndex];
            // Box2D may order the fixtures of a second contact the other way. If the queued event
            // has A=5, B=9 and this contact has A=9, its normals are negated to fit the event.
            AppendPoints(*contact, queued.colliderA != a, queued.points);
        }
        return;
    }
    pair.trigger = trigger;
    pair.enterBatch = batch_;
    pair.enterIndex = events_.size();
    ContactEvent event{.enter = true,
                       .trigger = trigger,
                       .colliderA = a,
                       .colliderB = b,
                       .relativeVelocity = RelativeVelocity(*contact),
                       .points = {}};
    if (!trigger) {
        AppendPoints(*contact, false, event.points);
    }
    events_.push_back(std::move(event));
}

void ContactRecorder::EndContact(b2Contact* contact) {
    const ObjectId a = ColliderOf(contact->GetFixtureA())->id();
    const ObjectId b = ColliderOf(contact->GetFixtureB())->id();
    const PairKey key = KeyOf(a, b);
    const auto found = pairs_.find(key);
    // The decrement happens only for a known pair: with three touching contacts the first two ends
    // stop here at 2 and 1, and the third goes on to build the exit.
    if (found == pairs_.end() || --found->second.touching > 0) {
        return;
    }
    ContactEvent exit{.enter = false,
                      .trigger = found->second.trigger,
                      .colliderA = a,
                      .colliderB = b,
                      .relativeVelocity = RelativeVelocity(*contact),
                      .points = {}};
    if (stepping_) {
        pairs_.erase(found);
        events_.push_back(std::move(exit));
    } else {
        found->second.lapsed = true;
        found->second.exit = std::move(exit);
        lapsed_.push_back(key);
    }
}

std::vector<ContactEvent> ContactRecorder::TakeEvents() {
    std::vector<ContactEvent> events;
    for (const PairKey& key : lapsed_) {
        const auto found = pairs_.find(key);
        // A key can be listed twice if its pair lapsed, resumed and lapsed again; the first pass
        // erases the pair and the second finds nothing.
        if (found != pairs_.end() && found->second.lapsed) {
            events.push_back(std::move(found->second.exit));
            pairs_.erase(found);
        }
    }
    lapsed_.clear();
    events.insert(events.end(), std::make_move_iterator(events_.begin()),
                  std::make_move_iterator(events_.end()));
    events_.clear();
    // Makes every stored enterIndex stale, since the events they pointed at have just been handed
    // out.
    ++batch_;
    return events;
}
