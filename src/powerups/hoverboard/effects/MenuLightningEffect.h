#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The menus' lightning: it flashes at random intervals, whatever the board does.
class MenuLightningEffect : public Component {
public:
    static void Describe(TypeBuilder<MenuLightningEffect>& type);

private:
    void WhenCreated() override;
    void EachFrame() override;

    Routine DelayedDisable();

    float _duration = 0.3f;  ///< Seconds.
    float _minDelay = 1;     ///< Seconds between flashes, at least.
    float _maxDelay = 3;     ///< Seconds between flashes, at most.
    float _currentDelay = 0;
    std::vector<Ref<SceneObject>> _children;
    RoutineHandle _delayedDisable;
};

}  // namespace zemlin
