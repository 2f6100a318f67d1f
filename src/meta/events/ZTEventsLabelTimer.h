#pragma once

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class Timer;

/// Shows on the label beside it the time left of the running event, once a second.
class ZTEventsLabelTimer : public Component {
public:
    static void Describe(TypeBuilder<ZTEventsLabelTimer>& type);

    void StartTimer();
    void RefreshTimeLabel();

private:
    void WhenCreated() override { StartTimer(); }
    void WhenEnabled() override { StartTimer(); }
    void WhenDisabled() override;

    Ref<Label> _thisLabel;
    Shared<Timer> _timer;
};

}  // namespace zemlin
