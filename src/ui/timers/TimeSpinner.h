#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// The little clock of a countdown: its face fills and empties a quarter each second, in real time.
class TimeSpinner : public Component {
public:
    static void Describe(TypeBuilder<TimeSpinner>& type);

    /// The eight positions of the sweep, one a second.
    ENGINE_NESTED_ENUM(SpinState, Zero = 0, Three = 1, Six = 2, Nine = 3, Twelve = 4, Fifteen = 5, Eighteen = 6,
                       TwentyOne = 7);

    static constexpr float STEP_SECONDS = 1;  ///< Real seconds.
    static constexpr float MOVE_SECONDS = 0.5f;

    void Animate(bool animateNow);
    SpinState CurrentState() const { return _currentState; }
    bool IsRunning() const { return _coroutineRunning; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override { _coroutineRunning = false; }

    Routine Sweep();

    bool _animate = true;
    Ref<Sprite> _sprite;
    RoutineHandle _routine;
    bool _coroutineRunning = false;
    SpinState _currentState = SpinState::Zero;  ///< Kept over a stop, so that a new sweep goes on from there.
};

}  // namespace zemlin
