#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/MotionClip.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"

namespace engine {

class ClipPlayer;
class StateAnimator;

/// Behaviour that content attaches to a state of a `StateAnimator`. Each animator has its own copy.
class StateHook {
public:
    static void Describe(TypeBuilder<StateHook>& type);

    virtual ~StateHook() = default;
    virtual void WhenEntered(StateAnimator& animator) = 0;
};

/// A way out of a state. It is taken once all that it asks for holds.
struct StateExit {
    static void Describe(TypeBuilder<StateExit>& type);

    std::string to;
    std::string flag;  ///< Empty to ask for none.
    bool flagValue = true;
    bool waitsForEnd = false;  ///< For the state's clip to have played through once.
    float fade = 0;            ///< Seconds.
};

struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string name;
    Ref<MotionClip> clip;  ///< Without one, the state leaves the pose as it is.
    std::vector<StateExit> exits;
    std::vector<Shared<StateHook>> hooks;
};

/// Is in one of a few named states, and plays that state's clip on the `ClipPlayer` beside it, which it adds if there
/// is none. Each time that it is enabled it starts over in its first state. Unknown names are ignored.
class StateAnimator : public Component {
public:
    static void Describe(TypeBuilder<StateAnimator>& type);

    StateAnimator() = default;
    explicit StateAnimator(std::vector<AnimatorState> states) : _states(std::move(states)) {}

    /// Enters a state at once, also the present one. From one of that state's own hooks it only sets the time.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Leaves the present state for none.
    void Stop();
    bool IsIn(std::string_view state) const { return _current != NONE && _states[_current].name == state; }

    /// False until it is set.
    bool Flag(std::string_view name) const;
    void SetFlag(std::string_view name, bool value);

    float Speed() const { return _speed; }
    void SetSpeed(float speed);

private:
    static constexpr int NONE = -1;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;

    ClipPlayer& Player();
    int IndexOf(std::string_view state) const;
    void Enter(int index, float normalizedTime, float fadeSeconds);
    void RunHooks(int index);
    bool IsOpen(const StateExit& exit) const;

    std::vector<AnimatorState> _states;
    float _speed = 1;

    Ref<ClipPlayer> _player;
    Ref<ClipState> _playing;
    int _current = NONE;
    int _runningHooksOf = NONE;
    std::vector<std::string> _raisedFlags;
};

}  // namespace engine
