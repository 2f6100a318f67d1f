#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Switches its object on or off when it is created, or when it starts.
class SetActiveComponent : public Component {
public:
    static void Describe(TypeBuilder<SetActiveComponent>& type);

    ENGINE_NESTED_ENUM(Timing, Created, Started);

    void CheckTiming(Timing currentEngineTiming);

private:
    void WhenCreated() override { CheckTiming(Timing::Created); }
    void WhenStarted() override { CheckTiming(Timing::Started); }

    bool _toggleActiveValue = false;
    Timing _toggleActiveTiming = Timing::Started;
};

}  // namespace zemlin
