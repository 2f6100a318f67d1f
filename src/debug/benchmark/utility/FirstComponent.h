#pragma once

#include "foundation/components/SubscribableComponent.h"

namespace zemlin {

/// Passes on its callbacks before those of every other component, so that code which is no component can tell when
/// the phases of a frame begin.
class FirstComponent : public SubscribableComponent {
public:
    static void Describe(TypeBuilder<FirstComponent>& type);

    /// When the debug controls are built, just before drawing.
    Event<> OnOnGUI;
    Event<bool> OnOnApplicationPause;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenPaused(bool paused) override { OnOnApplicationPause.Raise(paused); }

    void DebugGui_OnGui() { OnOnGUI.Raise(); }
};

}  // namespace zemlin
