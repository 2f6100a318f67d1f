#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Routine.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class Layout;
class UIButtonOverlayOff;

/// "CloudSaveStatusPopup": whether the progress is saved, for whom and how long ago it last synced; in an error or a
/// conflict, the one action that mends it: sign in again, update the game, or choose a save. A link switches the cloud
/// save off. While a sign-in started here runs, the popup cannot be closed.
class CloudSaveStatusPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CloudSaveStatusPopup>& type);

    ENGINE_NESTED_ENUM(Status, Ok = 0, Error = 1, Conflict = 2);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void GainFocus() override;
    void BackButtonPressed() override;
    void ClosePopup() override;

    void ButtonClicked();
    void DisconnectClicked();

    Status screenStatus() const { return _screenStatus; }
    bool authRoutineRunning() const { return _authRoutineRunning; }

    /// How the popup looks in one status.
    struct Look;

private:
    void SetupStatus();
    void ApplyLook(const Look& look);
    /// The status's name for analytics: the error state's in an error.
    std::string StatusName() const;

    Routine SetupStatusNextFrame();
    static Routine SignInRoutine(Ref<CloudSaveStatusPopup> popup);
    void BeginSignIn();
    void EndSignIn();

    Status _screenStatus = Status::Ok;
    Ref<Label> _headline;
    Ref<Label> _subline;
    Ref<Label> _bannerTopLabel;
    Ref<Label> _bannerBottomLabel;
    Ref<Label> _disconnectLabel;
    Ref<Label> _statusLabel;
    Ref<Label> _buttonLabel;
    Ref<Sprite> _banner;
    Ref<Sprite> _statusSprite;
    Ref<Sprite> _background;
    Ref<Sprite> _spinner;
    Ref<Widget> _skyline;
    Ref<SceneObject> _rays;
    Ref<SceneObject> _button;
    Ref<SceneObject> _closeButton;
    Ref<UIButtonOverlayOff> _buttonOverlay;
    bool _authRoutineRunning = false;
};

/// "CloudSaveDisabledStatusPopup": what the cloud save does, while it is off, and the button that switches it on.
class CloudSaveDisabledStatusPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CloudSaveDisabledStatusPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void BackButtonPressed() override;
    void ClosePopup() override;

    void ButtonClicked();

    bool authRoutineRunning() const { return _authRoutineRunning; }

private:
    void ResetControls();
    static Routine SwitchOnRoutine(Ref<CloudSaveDisabledStatusPopup> popup);

    Ref<Label> _headline;
    Ref<Label> _message1;
    Ref<Label> _message2;
    Ref<Label> _buttonLabel;
    Ref<Sprite> _background;
    Ref<Sprite> _spinner;
    Ref<Sprite> _glow;
    Ref<Widget> _skyline;
    Ref<Layout> _horizontalLayout;
    Ref<Layout> _verticalLayout;
    Ref<UIButtonOverlayOff> _buttonOverlay;
    Ref<SceneObject> _closeButton;
    bool _authRoutineRunning = false;
};

}  // namespace zemlin
