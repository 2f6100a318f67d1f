#pragma once

#include "engine/reflect/Described.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class BoxCollider;
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;
class SettingsPopup;

/// The settings' row that logs in to the social network. It shows a spinner while the log-in runs and follows it
/// through the keeper's payout action until it ends, the row is switched off, or the settings regain focus.
class SettingsLogInFacebookButton : public Component {
public:
    static void Describe(TypeBuilder<SettingsLogInFacebookButton>& type);

    void InitButton(Ref<SettingsPopup> settingsPopup) { _settingsPopup = settingsPopup; }
    void OnClick();

    bool facebookLoginRunning() const { return _facebookLoginRunning; }
    /// Connecting: the spinner turns and touches are ignored.
    bool isConnecting() const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnLoginResult(bool loggedIn);
    void OnLoginStatus(bool loggedIn);
    void OnFailureShown();
    void ShowConnecting();
    void ShowLogIn();
    /// While connecting the row shows a spinner in place of its icon and takes no touch; afterwards the reverse.
    void ShowBusy(bool busy);

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Layout> _layout;
    Ref<Sprite> _fbIcon;
    Ref<Sprite> _spinner;
    Ref<SceneObject> _overlay;
    Ref<Sprite> _fill;
    Ref<SettingsPopup> _settingsPopup;
    bool _facebookLoginRunning = false;
};

/// A stand-alone log-out control for the social network, with the same effect as the settings' log-out row.
class FBLogOutButton : public Component {
public:
    static void Describe(TypeBuilder<FBLogOutButton>& type);

    void OnClick();
    /// Logs out, says so with a banner, has the tournament refreshed and puts the log-in row back.
    static void LogOut(Ref<SettingsPopup> settingsPopup);

    Ref<SettingsPopup> settingsPopup;

private:
    void WhenEnabled() override;

    Ref<Label> _description;
    Ref<Label> _title;
    Ref<SceneObject> _overlay;
    Ref<Sprite> _fill;
};

}  // namespace zemlin
