/*
 * Plays named clips by keeping one state for each name and moving the enabled ones on once a
 * frame. AdvanceAll visits the enabled players in order; for each, Advance moves the states and
 * gathers their events, starts what is due in the queue, samples the pose, stops finished
 * one-shots and only then calls the event handlers. States are built lazily through AllStates, so
 * lookups go through it. Handlers may play, stop, disable or remove things in the middle of a
 * frame, which is why slots are nulled rather than erased and why delivery checks again before
 * each call.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/animation/PassedEvents.h"
#include "engine/animation/PoseMixer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/ComponentSnapshot.h"
#include "engine/scene/Guarded.h"

namespace engine {

namespace {

// The event list is shared by all players to reuse its storage; Advance clears it before filling
// it, so its contents hold for one player's turn only.
struct RunningPlayers {
    std::vector<ClipPlayer*> players;  ///< In the order of enabling. A disabled one leaves a null until the next frame.
    PassedEvents passed;
};

constinit FirstUse<RunningPlayers> running;

// The handler's parameter type picks the argument: the whole event, the number rounded to an int,
// or the plain float. With a number of 2.6, an int handler gets 3 and a float handler 2.6.
void CallHandler(const NamedHandler& handler, Component& component, const ClipEvent& event) {
    const TypedPointer target = TypedPointer::ToObject(component);
    const Type* wanted = handler.ParameterType();
    if (wanted == &TypeOf<ClipEvent>()) {
        handler.Call(target, TypedPointer::To(event));
    } else if (wanted == &TypeOf<int>()) {
        handler.Call(target, TypedPointer::To(RoundToInt(event.number)));
    } else {
        handler.Call(target, TypedPointer::To(event.number));
    }
}

}  // namespace

ENGINE_REGISTER(ClipPlayer);

void ClipPlayer::NamedClip::Describe(TypeBuilder<NamedClip>& type) {
    type.Field("name", &NamedClip::name).Field("clip", &NamedClip::clip);
}

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Base<Component>()
        .Field("defaultClip", &ClipPlayer::_defaultClip)
        .Field("clips", &ClipPlayer::_clips)
        .Field("addedClips", &ClipPlayer::_addedClips)
        .Field("playsWhenEnabled", &ClipPlayer::_playsWhenEnabled);
}

ClipPlayer::ClipPlayer() : _mixer(std::make_unique<PoseMixer>()) {}

// Defined here because the header only declares PoseMixer, and unique_ptr needs the complete type
// to delete it.
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::AdvanceAll() {
    std::vector<ClipPlayer*>& players = running->players;
    std::erase(players, nullptr);
    const int count = static_cast<int>(players.size());
    // All slots are renumbered before any player runs. After [A, null, B] is packed, B moves from
    // slot 2 to 1; if a handler of A disabled B while it still held 2, WhenDisabled would write
    // past the end.
    for (int slot = 0; slot < count; ++slot) {
        players[slot]->_runningSlot = slot;
    }
    // The count was taken beforehand, so a player enabled by a handler waits for the next frame.
    // Indexing stays valid when its push_back moves the storage, and a player disabled meanwhile
    // reads as null.
    for (int slot = 0; slot < count; ++slot) {
        if (ClipPlayer* player = players[slot]) {
            const Hold hold(player);
            Guarded([player] { player->Advance(Time::Delta(), running->passed); });
        }
    }
}

void ClipPlayer::WhenEnabled() {
    _runningSlot = static_cast<int>(running->players.size());
    running->players.push_back(this);
    // States that were enabled when the player was disabled are still enabled, so they resume here
    // and keep the default clip from starting over them.
    if (_playsWhenEnabled && !IsPlaying()) {
        Play();
    }
}

void ClipPlayer::WhenDisabled() {
    running->players[_runningSlot] = nullptr;
    _mixer->Release();
    // Stopping also rewinds, so the next enabling finds the default state off and plays it from 0.
    // The other states keep their time and stay enabled.
    if (const Ref<ClipState> state = DefaultState(); state && _playsWhenEnabled) {
        state->Stop();
    }
}

const std::vector<Shared<ClipState>>& ClipPlayer::AllStates() {
    // The flag is raised before the states are built, because PutState comes back here through
    // FindState and would otherwise recurse without end.
    if (std::exchange(_hasStates, true)) {
        return _states;
    }
    if (_defaultClip) {
        PutState(_defaultClip->Name(), _defaultClip);
    }
    for (const Ref<MotionClip>& clip : _clips) {
        if (clip) {
            PutState(clip->Name(), clip);
        }
    }
    // These come last, so an added clip wins over a default or listed one of the same name.
    for (const NamedClip& added : _addedClips) {
        PutState(added.name, added.clip);
    }
    return _states;
}

ClipState& ClipPlayer::PutState(std::string_view name, Ref<MotionClip> clip) {
    const Ref<ClipState> existing = FindState(name);
    if (!existing) {
        return *_states.emplace_back(Shared<ClipState>::Adopt(new ClipState(std::string(name), clip)));
    }
    // Replacing stops the state, so one that already has this clip is left to play on.
    if (existing->Clip() != clip) {
        existing->ReplaceClip(clip);
    }
    return *existing;
}

Ref<ClipState> ClipPlayer::AddClip(Ref<MotionClip> clip, std::string_view name) {
    if (!clip) {
        return nullptr;
    }
    if (FindClip(name) == clip) {
        return FindState(name);
    }
    ClipState& state = PutState(name, clip);
    // One entry is kept for each name, so that states rebuilt from these lists get the latest
    // clip.
    std::erase_if(_addedClips, [&](const NamedClip& added) { return added.name == state.Name(); });
    _addedClips.push_back({state.Name(), clip});
    return state;
}

Ref<ClipState> ClipPlayer::AddClip(Ref<MotionClip> clip) {
    return clip ? AddClip(clip, clip->Name()) : nullptr;
}

void ClipPlayer::RemoveClip(std::string_view name) {
    const Ref<ClipState> state = FindState(name);
    if (!state) {
        return;
    }
    if (state == DefaultState()) {
        _defaultClip = nullptr;
    }
    std::erase_if(_clips, [&](Ref<MotionClip> clip) { return clip && clip->Name() == name; });
    std::erase_if(_addedClips, [&](const NamedClip& added) { return added.name == name; });
    std::erase_if(_queue, [&](const Queued& queued) { return queued.state == state; });
    // The states go last: name may be a view of this state's own string, as the overload below
    // passes it, and the earlier steps still compare with it.
    std::erase_if(_states, [&](const Shared<ClipState>& one) { return state == one.Get(); });
}

void ClipPlayer::RemoveClip(Ref<MotionClip> clip) {
    // States returns a copy of the list, which lets the inner call erase from _states during the
    // loop.
    for (const Ref<ClipState>& state : States()) {
        if (state->Clip() == clip) {
            RemoveClip(state->Name());
        }
    }
}

Ref<ClipState> ClipPlayer::FindState(std::string_view name) {
    const auto found = std::ranges::find(AllStates(), name, &ClipState::Name);
    return found == _states.end() ? nullptr : found->Get();
}

Ref<MotionClip> ClipPlayer::FindClip(std::string_view name) {
    const Ref<ClipState> state = FindState(name);
    return state ? state->Clip() : nullptr;
}

std::vector<Ref<ClipState>> ClipPlayer::States() {
    std::vector<Ref<ClipState>> states;
    for (const Shared<ClipState>& state : AllStates()) {
        states.emplace_back(*state);
    }
    return states;
}

void ClipPlayer::SetDefaultClip(Ref<MotionClip> clip) {
    // Adding it under its own name is what lets DefaultState find it by that name. A null clip
    // adds nothing and clears the default.
    AddClip(clip);
    _defaultClip = clip;
}

Ref<ClipState> ClipPlayer::DefaultState() {
    return _defaultClip ? FindState(_defaultClip->Name()) : nullptr;
}

void ClipPlayer::Play() {
    if (_defaultClip) {
        Play(_defaultClip->Name());
    }
}

void ClipPlayer::Play(std::string_view name) {
    CrossFade(name, 0);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    if (const Ref<ClipState> state = FindState(name)) {
        std::erase_if(_queue, [&](const Queued& queued) { return queued.state->Layer() == state->Layer(); });
        Start(*state, seconds);
    }
}

// Makes the state the one that its layer plays, without touching its time. Others of the layer
// stop at once, or fade to 0 and are stopped by AdvanceFade when they arrive.
void ClipPlayer::Start(ClipState& state, float fadeSeconds) {
    const bool fades = fadeSeconds > 0;
    for (const Shared<ClipState>& other : _states) {
        if (other.Get() == &state || !other->Enabled() || other->Layer() != state.Layer()) {
            continue;
        }
        if (fades) {
            other->FadeTo(0, fadeSeconds);
        } else {
            other->Stop();
        }
    }

    if (fades) {
        // A state already showing fades on from its present weight: from 0.4 over 0.3 seconds it
        // rises by 2 a second. A disabled one may hold an old weight, so it starts from 0.
        state.SetWeight(state.Enabled() ? state.Weight() : 0);
        state.FadeTo(1, fadeSeconds);
    } else {
        state.SetWeight(1);
        // A fade-out left running would pull the weight down again and finally stop the state.
        state._fade.reset();
    }
    state.SetEnabled(true);
}

void ClipPlayer::Queue(std::string_view name, float fadeSeconds) {
    if (const Ref<ClipState> state = FindState(name)) {
        _queue.push_back({state, std::max(fadeSeconds, 0.0f)});
        // On an idle layer the clip starts right away instead of waiting for the next frame.
        StartQueued();
    }
}

void ClipPlayer::StartQueued() {
    for (std::size_t index = 0; index < _queue.size();) {
        if (!IsDue(index)) {
            ++index;
            continue;
        }
        const auto [state, fadeSeconds] = _queue[index];
        // Erasing moves the next entry into this index, so the index stays put. The entry was
        // copied first, since the erase overwrites it.
        _queue.erase(_queue.begin() + static_cast<std::ptrdiff_t>(index));
        if (state->Enabled() && state->Wrap() == ClipWrap::Once) {
            state->SetTime(0);  // Queued behind itself, it has all but ended.
        }
        Start(*state, fadeSeconds);
    }
}

bool ClipPlayer::IsDue(std::size_t queueIndex) const {
    const Queued& queued = _queue[queueIndex];
    const int layer = queued.state->Layer();
    const auto isAhead = [&](const Queued& earlier) { return earlier.state->Layer() == layer; };
    const auto isInTheWay = [&](const Shared<ClipState>& state) {
        return state->Enabled() && state->Layer() == layer && !state->IsFadingOut() &&
               state->SecondsLeft() > queued.fadeSeconds;
    };
    return std::ranges::none_of(std::span(_queue).first(queueIndex), isAhead) &&
           std::ranges::none_of(_states, isInTheWay);
}

void ClipPlayer::Stop() {
    _queue.clear();
    for (const Shared<ClipState>& state : AllStates()) {
        state->Stop();
    }
}

void ClipPlayer::Stop(std::string_view name) {
    if (const Ref<ClipState> state = FindState(name)) {
        // Entries for other states stay queued, and may become due on the next Advance now that
        // this state is out of the way.
        std::erase_if(_queue, [&](const Queued& queued) { return queued.state == state; });
        state->Stop();
    }
}

void ClipPlayer::Rewind() {
    for (const Shared<ClipState>& state : AllStates()) {
        state->SetTime(0);
    }
}

bool ClipPlayer::IsPlaying() {
    return std::ranges::any_of(AllStates(), &ClipState::Enabled);
}

bool ClipPlayer::IsPlaying(std::string_view name) {
    const Ref<ClipState> state = FindState(name);
    return state && state->Enabled();
}

void ClipPlayer::Sample() {
    const Hold hold(this);
    _mixer->Sample(Node(), AllStates());
}

void ClipPlayer::Advance(float seconds, PassedEvents& passed) {
    // Past this point _states is built: either IsPlaying has just gone through AllStates, or a
    // queued entry was found through it.
    if (_queue.empty() && !IsPlaying()) {
        _mixer->Release();
        return;
    }

    passed.Clear();
    for (const Shared<ClipState>& state : _states) {
        if (state->Enabled()) {
            state->Advance(seconds, passed);
        }
    }
    // Ahead of the sample, so that a clip taking over from one that ended in this step already
    // shows in this frame, without a gap.
    StartQueued();
    Sample();

    // After the sample, so that a one-shot leaves its last frame showing; before the events, so that they can replay
    // it.
    for (const Shared<ClipState>& state : _states) {
        if (state->Enabled() && state->HasEnded()) {
            state->Stop();
        }
    }
    for (const ClipEvent& event : passed.All()) {
        Deliver(event);
    }
}

void ClipPlayer::Deliver(const ClipEvent& event) {
    // An earlier handler of the same step may have destroyed this player or removed the state that
    // fired.
    if (!IsAlive() || !event.state) {
        return;
    }
    ComponentSnapshot(Owner(), Reach::Self, Inactive::Skip).ForEach([&](Component& component) {
        const NamedHandler* handler = Type::Of(component).FindHandler(event.handler);
        // Checked for each component, since a handler called just before may have switched the
        // object off.
        if (handler && component.Owner().IsActive()) {
            Guarded([&] { CallHandler(*handler, component, event); });
        }
    });
}

}  // namespace engine
