/*
 * Queues input changes as they are fed and replays them into a snapshot that the queries read for
 * a whole frame. The feeding functions just append to `waiting`. `BeginFrame` ages the last
 * frame's state, then applies queued changes in order until one answers false because it would
 * hide something from this frame. That change and those behind it stay queued, so a press and a
 * release fed together show in two successive frames.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/runtime/FirstUse.h"

namespace engine {

namespace {

// Relies on `Shift` being the highest key: 132, so 133 bits. A key added above it would be ignored
// unless this names the new last one.
constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(KeyboardKey::Shift) + 1;
using KeySet = std::bitset<KEY_COUNT>;

// The range is tested first because `std::bitset` does not check its index.
bool Has(const KeySet& keys, KeyboardKey key) {
    return static_cast<std::size_t>(key) < KEY_COUNT && keys[static_cast<std::size_t>(key)];
}

struct Change {
    enum class Kind { Press, Move, Lift, Hover, Wheel, PressKey, LiftKey, CancelAll };

    Kind kind;
    Vec2 value;
    int subject = 0;  ///< The finger or the key.
};

struct InputState {
    // Has to run before the frame's changes. A lifted finger was kept for one frame so that its
    // end could be seen, and goes now. Copying `held` makes the key comparisons start out equal.
    void Age() {
        std::erase_if(fingers, [](const Finger& finger) { return !finger.IsDown(); });
        for (Finger& finger : fingers) {
            finger.phase = FingerPhase::Resting;
            finger.movement = {};
        }
        heldBefore = held;
        wheel = 0;
    }

    /// False if the change has to wait for the next frame.
    bool Apply(const Change& change) {
        switch (change.kind) {
            case Change::Kind::Press:
                return Press(change);
            case Change::Kind::Move:
                return Continue(change, FingerPhase::Moved);
            case Change::Kind::Lift:
                return Continue(change, FingerPhase::Ended);
            case Change::Kind::Hover:
                return Hover(change.value);
            case Change::Kind::Wheel:
                wheel += change.value.y;
                return true;
            case Change::Kind::PressKey:
                return SetKey(change.subject, true);
            case Change::Kind::LiftKey:
                return SetKey(change.subject, false);
            case Change::Kind::CancelAll:
                return CancelAll();
        }
    }

    Finger* Find(int id) {
        const auto found = std::ranges::find(fingers, id, &Finger::id);
        return found == fingers.end() ? nullptr : &*found;
    }

    bool Press(const Change& change) {
        if (const Finger* earlier = Find(change.subject)) {
            // A second press of a finger that is down is used up without effect. If the finger was
            // lifted in this frame, the press waits, or its end would be lost under a new touch
            // with the same id.
            return earlier->IsDown();
        }
        fingers.push_back({.id = change.subject, .position = change.value});
        isHovering = false;
        return true;
    }

    bool Continue(const Change& change, FingerPhase phase) {
        Finger* finger = Find(change.subject);
        if (!finger || !finger->IsDown() || (phase == FingerPhase::Moved && change.value == finger->position)) {
            return true;
        }
        // `Began` has to last the whole frame. Press, move and lift fed together give `Began` in
        // one frame; in the next, the move and the lift both apply, leaving `Ended` with the
        // movement of both.
        if (finger->phase == FingerPhase::Began) {
            return false;
        }
        finger->phase = phase;
        // Adds up, as several moves can land in one frame, and needs the old position, so it comes
        // before the assignment.
        finger->movement += change.value - finger->position;
        finger->position = change.value;
        return true;
    }

    bool Hover(Vec2 position) {
        // A finger lifted in this frame is still listed, so a hover applied now is dropped rather
        // than delayed.
        if (fingers.empty()) {
            pointer = position;
            isHovering = true;
        }
        return true;
    }

    bool SetKey(std::size_t key, bool down) {
        if (key >= KEY_COUNT || held[key] == down) {
            return true;
        }
        // The key has changed in this frame already. Going back now would make `held` equal
        // `heldBefore`, and neither `WentDown` nor `WentUp` would report the tap.
        if (held[key] != heldBefore[key]) {
            return false;
        }
        held[key] = down;
        return true;
    }

    bool CancelAll() {
        // Waits while a key change or a new touch of this frame has yet to be seen. After the next
        // `Age` neither is left, so the cancel goes through.
        if (held != heldBefore || std::ranges::count(fingers, FingerPhase::Began, &Finger::phase) > 0) {
            return false;
        }
        for (Finger& finger : fingers) {
            finger.phase = finger.IsDown() ? FingerPhase::Cancelled : finger.phase;
        }
        // `heldBefore` stays as it was, so the keys that were held answer `WentUp` in this frame.
        held.reset();
        return true;
    }

    std::vector<Change> waiting;
    std::vector<Finger> fingers;
    Vec2 pointer;
    bool isHovering = false;
    float wheel = 0;
    KeySet held;
    KeySet heldBefore;
};

constinit FirstUse<InputState> state;

}  // namespace

std::span<const Finger> Input::Fingers() {
    return state->fingers;
}

Vec2 Input::Pointer() {
    return state->pointer;
}

bool Input::PointerIsDown() {
    return !Fingers().empty() && Fingers().front().IsDown();
}

bool Input::PointerWentDown() {
    return !Fingers().empty() && Fingers().front().phase == FingerPhase::Began;
}

bool Input::PointerWentUp() {
    // True for a cancelled finger as well as a lifted one.
    return !Fingers().empty() && !Fingers().front().IsDown();
}

bool Input::PointerIsHovering() {
    return state->isHovering;
}

float Input::Wheel() {
    return state->wheel;
}

bool Input::IsHeld(KeyboardKey key) {
    return Has(state->held, key);
}

bool Input::WentDown(KeyboardKey key) {
    return Has(state->held, key) && !Has(state->heldBefore, key);
}

bool Input::WentUp(KeyboardKey key) {
    return !Has(state->held, key) && Has(state->heldBefore, key);
}

void InputFeed::Press(Vec2 position, int finger) {
    state->waiting.push_back({Change::Kind::Press, position, finger});
}

void InputFeed::Move(Vec2 position, int finger) {
    state->waiting.push_back({Change::Kind::Move, position, finger});
}

void InputFeed::Lift(Vec2 position, int finger) {
    state->waiting.push_back({Change::Kind::Lift, position, finger});
}

void InputFeed::Hover(Vec2 position) {
    state->waiting.push_back({Change::Kind::Hover, position});
}

void InputFeed::TurnWheel(float notches) {
    state->waiting.push_back({Change::Kind::Wheel, {0, notches}});
}

void InputFeed::PressKey(KeyboardKey key) {
    state->waiting.push_back({Change::Kind::PressKey, {}, static_cast<int>(key)});
}

void InputFeed::LiftKey(KeyboardKey key) {
    state->waiting.push_back({Change::Kind::LiftKey, {}, static_cast<int>(key)});
}

void InputFeed::CancelAll() {
    state->waiting.push_back({Change::Kind::CancelAll});
}

void InputFeed::BeginFrame() {
    InputState& input = *state;
    input.Age();

    auto next = input.waiting.begin();
    // Right after `Age` no first change can be refused, so a queue that is not empty shrinks by at
    // least one each frame and cannot get stuck.
    while (next != input.waiting.end() && input.Apply(*next)) {
        ++next;
    }
    input.waiting.erase(input.waiting.begin(), next);

    // Follows the oldest finger still listed, so the pointer jumps to the second finger once the
    // first is gone. With none listed it keeps its last place.
    if (!input.fingers.empty()) {
        input.pointer = input.fingers.front().position;
    }
}

}  // namespace engine
