#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Gives code that is no component a call each frame, with the unscaled frame time. Main thread only.
class StaticUpdater : public Component {
public:
    static Ref<StaticUpdater> instance();

    Event<float> onUpdate;
    Event<float> onLateUpdate;

private:
    void EachFrame() override { onUpdate.Raise(Time::UnscaledDelta()); }
    void LateInFrame() override { onLateUpdate.Raise(Time::UnscaledDelta()); }
};

}  // namespace zemlin
