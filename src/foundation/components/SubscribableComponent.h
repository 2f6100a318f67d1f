#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Passes its callbacks on to code that is no component.
class SubscribableComponent : public Component {
public:
    Event<> OnUpdate;
    Event<> OnLateUpdate;
    Event<> OnFixedUpdate;
    Event<> OnOnEnable;
    Event<> OnOnDisable;

protected:
    void EachFrame() override { OnUpdate.Raise(); }
    void LateInFrame() override { OnLateUpdate.Raise(); }
    void EachFixedStep() override { OnFixedUpdate.Raise(); }
    void WhenEnabled() override { OnOnEnable.Raise(); }
    void WhenDisabled() override { OnOnDisable.Raise(); }
};

}  // namespace zemlin
