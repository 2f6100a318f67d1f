#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "ui/UIScreen.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class AlphaTween;
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class ButtonText;
class UIButtonOverlayOff;

/// "ConsentPopup": asks a player of age to allow ads that follow their interests. OK is available only while the box
/// is ticked; there is no way to refuse or to close it. The legal texts switch between six languages on the popup.
/// A screen rather than a popup, so that nothing closes it by the popup rules.
class ConsentPopup : public UIScreen {
public:
    static void Describe(TypeBuilder<ConsentPopup>& type);

    static constexpr float CHECK_MARK_FADE_SECONDS = 0.15f;

    float screenOffset() const override { return 0; }
    void Init() override;
    void Show() override;
    bool ShouldShowTopBar() const override { return false; }
    void BackButtonPressed() override {}

    void CheckboxClicked();
    void AllowClicked();
    /// A touch on the long text: opens the privacy policy when it fell on its link.
    void PrivacyPolicyClicked();
    void English() { SwitchLegalLanguage("en-US"); }
    void French() { SwitchLegalLanguage("fr-FR"); }
    void Italian() { SwitchLegalLanguage("it-IT"); }
    void German() { SwitchLegalLanguage("de-DE"); }
    void Spanish() { SwitchLegalLanguage("es-ES"); }
    void Portuguese() { SwitchLegalLanguage("pt-BR"); }

    bool isAcceptChecked() const { return _isAcceptChecked; }

private:
    void SetLabels();
    void SetChecked(bool checked, bool fade);
    void RefreshOkButton();
    void SwitchLegalLanguage(std::string_view locale);

    Ref<Label> _consentLongDetails;
    Ref<Label> _consentAffirmation;
    Ref<Label> _okLabel;
    Ref<Label> _acceptLabel;
    Ref<UIButtonOverlayOff> _okButton;
    Ref<Sprite> _acceptButtonFill;
    Ref<Sprite> _acceptButtonOverlay;
    Ref<Sprite> _checkMarkSprite;

    Ref<ButtonText> _okButtonText;
    bool _isAcceptChecked = false;
    Ref<AlphaTween> _checkMarkTweenCoroutine;
};

/// "WithdrawConsentPopup": takes the ads consent back after a confirmation, then asks again.
class WithdrawConsentPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<WithdrawConsentPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;

    void WithdrawClicked();
    void OnNoClicked();
    void OnClose();

private:
    static void LogWithdrawal(const std::string& result);

    Ref<Label> _header;
    Ref<Label> _bodyText;
    Ref<Label> _requirement;
    Ref<Label> _verification;
    Ref<Label> _okLabel;
    Ref<Label> _cancelLabel;
};

}  // namespace zemlin
