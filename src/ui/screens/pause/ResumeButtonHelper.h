#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class UIButtonOverlayOff;

/// The look of the pause screen's resume button: green and "Resume" while it may be pressed, grey and "Wait..." while
/// the run must not go on yet. The screen controller refuses to resume while it is disabled.
class ResumeButtonHelper : public Component {
public:
    static void Describe(TypeBuilder<ResumeButtonHelper>& type);

    static constexpr float MIN_WAIT_TIME = 1.0f;  ///< Real seconds that the button stays grey at least.
    static constexpr float MAX_WAIT_TIME = 5.0f;  ///< Real seconds after which it no longer waits for the friends.

    void EnableButton();
    void DisableButton();
    /// Disabled at first; enables the button once it has waited long enough.
    Routine EnableButtonWhenReady();
    bool isButtonEnabled() const { return _buttonEnabled; }

    Ref<Label> label;

private:
    Ref<UIButtonOverlayOff> OverlayHelper();
    void SetFillColor(Color color);

    Ref<UIButtonOverlayOff> _cachedOverlayHelper;
    bool _buttonEnabled = true;
};

}  // namespace zemlin
