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

class UIButtonOverlayOff;

/// "CloudSaveIntroductionPopup": invites a player who has never switched the cloud save on to do it, with one button.
/// A player already signed in to the phone's account switches it on by closing the popup too.
class CloudSaveIntroductionPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CloudSaveIntroductionPopup>& type);

    /// Why the popup is leaving the screen.
    ENGINE_NESTED_ENUM(HideAction, None = 0, Closed = 1, Saved = 2, Refreshed = 3);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void Hide() override;

    void SaveNowClicked();
    void CloseClicked();

    // Previews of the two wordings.
    void LocalizeLoggedIn();
    void LocalizeLoggedOut();

private:
    void Localize();
    /// The times it was shown, and when last.
    static void CountShowing();
    void ReportEnabled() const;
    void ReportClick(const char* click) const;
    static Routine LoginRoutine(Ref<CloudSaveIntroductionPopup> popup);

    Ref<Label> _header;
    Ref<Label> _speechBubbleText;
    Ref<Label> _bottomText;
    Ref<Label> _buttonText;
    Ref<Widget> _skyline;
    Ref<Widget> _skylineFiller;
    Ref<UIButtonOverlayOff> _buttonOverlay;
    Ref<Sprite> _spinner;
    bool _isLoggedInNative = false;
    HideAction _hideSourceAction = HideAction::None;
};

}  // namespace zemlin
