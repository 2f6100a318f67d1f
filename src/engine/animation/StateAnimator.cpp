/*
 * Runs a small state machine over a list of states. Play, enabling and an open exit all go through
 * Enter, which makes the state current, starts its clip and then runs its hooks. Those hooks may
 * call back into the animator, so Enter and RunHooks share a marker of whose hooks are running.
 */
#include "engine/animation/StateAnimator.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentMarks.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(StateAnimator);

void StateHook::Describe(TypeBuilder<StateHook>& type) {
    type.Abstract();
}

void StateExit::Describe(TypeBuilder<StateExit>& type) {
    type.Field("to", &StateExit::to)
        .Field("flag", &StateExit::flag)
        .Field("flagValue", &StateExit::flagValue)
        .Field("waitsForEnd", &StateExit::waitsForEnd)
        .Field("fade", &StateExit::fade);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("exits", &AnimatorState::exits)
        .Field("hooks", &AnimatorState::hooks);
}

void StateAnimator::Describe(TypeBuilder<StateAnimator>& type) {
    type.Base<Component>()
        .Field("states", &StateAnimator::_states, LinkedByName{"exits", "to"})
        .Field("speed", &StateAnimator::_speed);
}

void StateAnimator::Play(std::string_view state, float normalizedTime) {
    Enter(IndexOf(state), normalizedTime, 0);
}

void StateAnimator::Stop() {
    _current = NONE;
    _playing = nullptr;
    // Nothing has played if there is no player yet, and stopping should not add one.
    if (_player) {
        _player->Stop();
    }
}

bool StateAnimator::Flag(std::string_view name) const {
    return std::ranges::find(_raisedFlags, name) != _raisedFlags.end();
}

void StateAnimator::SetFlag(std::string_view name, bool value) {
    // Erasing first keeps each raised name in the list at most once.
    std::erase(_raisedFlags, name);
    if (value) {
        _raisedFlags.emplace_back(name);
    }
}

void StateAnimator::SetSpeed(float speed) {
    _speed = speed;
    if (_playing) {
        _playing->SetSpeed(speed);
    }
}

void StateAnimator::WhenEnabled() {
    // A state that Play chose before the enabling is kept. Disabling stops the animator, so
    // enabling it again starts at index 0.
    if (_current == NONE && !_states.empty()) {
        Enter(0, 0, 0);
    }
}

void StateAnimator::WhenDisabled() {
    Stop();
}

void StateAnimator::EachFrame() {
    if (_current == NONE) {
        return;
    }
    const std::vector<StateExit>& exits = _states[_current].exits;
    // The first open exit in the list wins, and at most one is taken in a frame.
    const auto open = std::ranges::find_if(exits, [this](const StateExit& exit) { return IsOpen(exit); });
    if (open != exits.end()) {
        Enter(IndexOf(open->to), 0, open->fade);
    }
}

bool StateAnimator::IsOpen(const StateExit& exit) const {
    // Without a clip, or once its clip is no longer enabled, a state counts as played through, so
    // an exit that waits for the end cannot wait forever.
    const bool hasPlayedThrough = !_playing || !_playing->Enabled() || _playing->NormalizedTime() >= 1;
    // With a flagValue of false the exit is open while the flag is not raised, which includes a
    // flag that was never set.
    return (exit.flag.empty() || Flag(exit.flag) == exit.flagValue) && (!exit.waitsForEnd || hasPlayedThrough);
}

ClipPlayer& StateAnimator::Player() {
    if (!_player) {
        const Ref<ClipPlayer> beside = Owner().Get<ClipPlayer>();
        _player = beside ? beside : Owner().Add<ClipPlayer>();
    }
    return *_player;
}

int StateAnimator::IndexOf(std::string_view state) const {
    // Of several states with the same name, the first is found.
    const auto found = std::ranges::find(_states, state, &AnimatorState::name);
    return found == _states.end() ? NONE : static_cast<int>(found - _states.begin());
}

void StateAnimator::Enter(int index, float normalizedTime, float fadeSeconds) {
    if (index == NONE) {
        return;
    }
    const AnimatorState& state = _states[index];
    _current = index;
    _playing = Player().AddClip(state.clip, state.name);
    if (_playing) {
        _playing->SetSpeed(_speed);
        _playing->SetNormalizedTime(normalizedTime);
        _player->CrossFade(state.name, fadeSeconds);
    } else {
        _player->Stop();
    }
    // Hooks come last, so they see the new state and its clip in place. Playing a state from its
    // own hook stops here, or it would run the same hooks without end.
    if (_runningHooksOf != index) {
        RunHooks(index);
    }
}

void StateAnimator::RunHooks(int index) {
    // A hook may destroy the animator, which must outlast the loop.
    const Hold hold(this);
    // If a hook of state 0 plays state 1, the marker is 1 while the hooks of 1 run and then 0
    // again for the remaining hooks of 0.
    const int outer = std::exchange(_runningHooksOf, index);
    for (const Shared<StateHook>& hook : _states[index].hooks) {
        Guarded([&] { hook->WhenEntered(*this); });
    }
    _runningHooksOf = outer;
}

}  // namespace engine
