#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/physics/Bodies.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/ComponentSnapshot.h"
#include "engine/scene/Guarded.h"

namespace engine {

namespace {

/// Units that one body moves against another between two steps. The fastest flight covers 70 in the longest frame;
/// anything further was a teleport. A shift of the whole world cancels out, so it costs no contact.
constexpr double LONGEST_SWEEP = 100;

/// A body's way since the last step.
struct Trace {
    Body* body = nullptr;
    Point motion;
    Extent extent;
    bool isTrigger = false;  ///< The collider's, read once a step rather than once a pair.
};

struct Contact {
    /// Whether both colliders have stayed enabled since it was found.
    bool IsCurrent() const { return IsStill(first, key.first) && IsStill(second, key.second); }

    static bool IsStill(const Ref<Collider>& collider, std::int64_t serial) {
        const Body* body = collider ? Bodies::Of(*collider) : nullptr;
        return body && body->serial == serial;
    }

    std::pair<std::int64_t, std::int64_t> key;  ///< The bodies' serials, the lower one first.
    Ref<Collider> first;
    Ref<Collider> second;
};

struct ContactState {
    std::vector<Trace> traces;      ///< Along the track, by where each extent starts.
    std::vector<Body*> ranked;      ///< By their place in the last step's traces, those that had none after them.
    std::vector<Contact> contacts;  ///< Sorted by key, like `previous`.
    std::vector<Contact> previous;
};

constinit FirstUse<ContactState> state;

bool Holds(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::binary_search(contacts, contact.key, {}, &Contact::key);
}

bool IsOwnPart(const Body& part, const Body& controller) {
    return controller.isController && part.node->IsBelow(*controller.node);
}

bool CanTouch(const Trace& first, const Trace& second) {
    const Body& a = *first.body;
    const Body& b = *second.body;
    return (first.isTrigger || second.isTrigger) && a.object != b.object &&
           Physics::LayersCollide(a.object->Layer(), b.object->Layer()) && !IsOwnPart(a, b) && !IsOwnPart(b, a);
}

/// A plain solid is never swept against: it has blocked whatever ran into it, and the straight line between two steps
/// cuts corners that the runner did not, such as the top of a ramp.
bool IsSwept(const Body& body) {
    return body.isController || body.collider->IsTrigger();
}

/// The bodies in the order of the last step, with the new ones after them, so that little is out of place.
void RankBodies() {
    std::vector<Body*>& ranked = state->ranked;
    const int known = static_cast<int>(state->traces.size());
    ranked.assign(known, nullptr);
    for (Body& body : Bodies::All()) {
        if (body.traceRank >= 0 && body.traceRank < known && !ranked[body.traceRank]) {
            ranked[body.traceRank] = &body;
        } else {
            ranked.push_back(&body);
        }
    }
}

/// An insertion sort, which costs little more than a look at each on a list that is nearly in order.
void SortAlongTrack(std::vector<Trace>& traces) {
    for (std::size_t next = 1; next < traces.size(); ++next) {
        const Trace moving = traces[next];
        std::size_t place = next;
        for (; place > 0 && traces[place - 1].extent.min.z > moving.extent.min.z; --place) {
            traces[place] = traces[place - 1];
        }
        traces[place] = moving;
    }
}

void TraceBodies() {
    RankBodies();
    state->traces.clear();
    for (Body* body : state->ranked) {
        if (!body) {
            continue;
        }
        const Point position(body->node->Position());
        const Point motion = position - std::exchange(body->lastStepPosition, position).value_or(position);
        state->traces.push_back({body, motion, motion == Point() ? body->extent : Extent::Of(body->solid, -motion),
                                 body->collider->IsTrigger()});
    }
    SortAlongTrack(state->traces);
    for (int rank = 0; rank < std::ssize(state->traces); ++rank) {
        state->traces[rank].body->traceRank = rank;
    }
}

void TestPair(const Trace& a, const Trace& b) {
    const Contact contact{{a.body->serial, b.body->serial}, a.body->collider, b.body->collider};
    const Point wayBack = b.motion - a.motion;
    const bool sweeps = IsSwept(*a.body) && IsSwept(*b.body) && glm::length(wayBack) <= LONGEST_SWEEP &&
                        !Holds(state->previous, contact);
    const bool isNear = sweeps || a.body->extent.Overlaps(b.body->extent);
    if (isNear && Meet(a.body->solid, sweeps ? wayBack : Point(), b.body->solid)) {
        state->contacts.push_back(contact);
    }
}

/// The track is long and narrow, so sorting along it leaves few pairs to test.
void FindContacts() {
    std::swap(state->previous, state->contacts);
    state->contacts.clear();
    const std::vector<Trace>& traces = state->traces;
    for (auto a = traces.begin(); a != traces.end(); ++a) {
        for (auto b = a + 1; b != traces.end() && b->extent.min.z <= a->extent.max.z; ++b) {
            if (a->extent.Overlaps(b->extent) && CanTouch(*a, *b)) {
                a->body->serial < b->body->serial ? TestPair(*a, *b) : TestPair(*b, *a);
            }
        }
    }
    std::ranges::sort(state->contacts, {}, &Contact::key);
}

}  // namespace

void TriggerContacts::Step() {
    TraceBodies();
    FindContacts();

    // Both lists are sorted by key, so one walk along the other finds what each lacks.
    const auto announce = [](const auto& these, const auto& unlessIn, void (Component::*callback)(Collider&)) {
        auto other = unlessIn.begin();
        for (const Contact& contact : these) {
            while (other != unlessIn.end() && other->key < contact.key) {
                ++other;
            }
            if ((other != unlessIn.end() && other->key == contact.key) || !contact.IsCurrent()) {
                continue;
            }
            // The second is told even if the first has just disabled either: a coin and its collector both count.
            Tell(*contact.first, *contact.second, callback);
            if (contact.first && contact.second) {
                Tell(*contact.second, *contact.first, callback);
            }
        }
    };
    announce(state->previous, state->contacts, &Component::WhenTriggerExited);
    announce(state->contacts, state->previous, &Component::WhenTriggerEntered);
}

void TriggerContacts::Tell(Collider& receiver, Collider& other, void (Component::*callback)(Collider&)) {
    ComponentSnapshot(receiver.Owner(), Reach::Self, Inactive::Include).ForEach([&](Component& component) {
        if (other.IsAlive() && component.Owner().IsActive()) {
            Guarded([&] { (component.*callback)(other); });
        }
    });
}

}  // namespace engine
