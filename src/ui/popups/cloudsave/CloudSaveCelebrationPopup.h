#pragma once

#include "engine/scene/Routine.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace zemlin {

/// "CloudSaveCelebrationPopup": the moment the progress is first safe in the cloud. A headline fades in, a cloud pops
/// up with a bounce, a check mark lands on it and the line under it fades in. Any touch closes it. It outlives the
/// refreshes of the interface, and the cloud save's own routines wait for it to go.
class CloudSaveCelebrationPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CloudSaveCelebrationPopup>& type);

    /// The line under the cloud ends this far from transparent.
    static constexpr float SUBLINE_ALPHA = 179.0f / 255.0f;

    void Init() override;
    void Show() override;
    bool ShouldShowTopBar() const override { return false; }
    void BackButtonPressed() override;

    void PopupClicked();
    /// Plays it again from the start.
    void Animate();

private:
    void ResetAnimation();
    Routine Animation();

    Ref<Label> _headline;
    Ref<Label> _subline;
    Ref<Widget> _skyline;
    Ref<Widget> _cloud;
    Ref<Widget> _checkmark;
};

}  // namespace zemlin
