#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "ui/buttons/UIButtonSender.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

class SlideinPowerupHelper;

/// One of the in-run power-up buttons. Its template's trigger decides whether a click or a press and release reports
/// the tap to its owner; either way the background lights while it is held and fades back when let go.
class SlideinPowerupButton : public UIButtonSender {
public:
    static void Describe(TypeBuilder<SlideinPowerupButton>& type);

    ENGINE_NESTED_ENUM(SlideInButtonType, scorebooster = 0, headstart = 1);

    static constexpr float FADE_OUT_ANIMATION_SPEED_FACTOR = 2.0f;  ///< The release fade takes half a second.

    void InitSlideinButton(Ref<SlideinPowerupHelper> helper, int powerupNumber);
    bool IsInitialized() const { return _powerupNumber != -1; }

    /// The click.
    void Send() override;
    /// A press, then its release, which reports the tap.
    void Send(bool isPressed) override;
    /// Lights the background while held, whatever the trigger.
    void OnPress(bool isPressed) override;
    void OnPressButton();
    void OnReleaseButton();
    /// Back to the unlit background at once, as the button comes into view or is switched off.
    void ResetBackground();

    SlideInButtonType buttonType = SlideInButtonType::scorebooster;

private:
    void WhenDisabled() override;

    bool ReportsWithoutInit() const;
    Color ActiveColor() const;
    Color InactiveColor() const;
    Routine FadeBackground();

    Ref<SlideinPowerupHelper> _helper;
    int _powerupNumber = -1;  ///< 1 or 2; -1 until the owner has set the button up.
    Ref<SceneObject> _headstartModel;
    Ref<Sprite> _background;
    int _counter = 0;  ///< Press and release calls.
};

}  // namespace zemlin
