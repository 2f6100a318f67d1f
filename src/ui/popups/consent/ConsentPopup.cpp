/*
 * Collects the player's consent to ads behind a tick box on one screen, and takes it back after a
 * confirmation on another. On the consent screen the box's state is changed through SetChecked,
 * which keeps the flag, the OK button, the box's sprites and its caption in step, and AllowClicked
 * reads that flag before it registers anything. Both screens fill their labels from the legal
 * texts in Init, and the consent screen fills them again after a language switch. A confirmed
 * withdrawal registers the refusal, closes what is open and pushes the consent popup, so the
 * player is asked afresh.
 */
#include "ui/popups/consent/ConsentPopup.h"

#include "analytics/Flurry.h"
#include "analytics/publisher/Manager.h"
#include "data/colors/GlobalColors.h"
#include "data/globals/Globals.h"
#include "data/links/LinkForPlayer.h"
#include "data/options/AgeRestriction.h"
#include "data/texts/LegalTextData.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/WidgetInput.h"
#include "engine/widgets/tweens/Tweens.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/buttons/ButtonText.h"

namespace zemlin {

ENGINE_REGISTER(ConsentPopup);
ENGINE_REGISTER(WithdrawConsentPopup);

namespace {

// Stops right after "url=" so that SetLabels can add the address and the closing bracket. The
// closing tags undo these in reverse order, so a tag added to one must be matched in the other.
constexpr char LINK_OPENING[] = "[u][c][2572A8][url=";
constexpr char LINK_CLOSING[] = "[/url][-][/c][/u]";

// A label the layout leaves unset is skipped, so callers pass their fields without testing them.
void SetLegalText(const Ref<Label>& label, std::string_view key) {
    if (label) {
        label->SetText(Strings::GetLegal(key));
    }
}

}  // namespace

void ConsentPopup::Describe(TypeBuilder<ConsentPopup>& type) {
    type.Base<UIScreen>()
        .Field("_consentLongDetails", &ConsentPopup::_consentLongDetails)
        .Field("_consentAffirmation", &ConsentPopup::_consentAffirmation)
        .Field("_okLabel", &ConsentPopup::_okLabel)
        .Field("_acceptLabel", &ConsentPopup::_acceptLabel)
        .Field("_okButton", &ConsentPopup::_okButton)
        .Field("_acceptButtonFill", &ConsentPopup::_acceptButtonFill)
        .Field("_acceptButtonOverlay", &ConsentPopup::_acceptButtonOverlay)
        .Field("_checkMarkSprite", &ConsentPopup::_checkMarkSprite)
        .Handler("CheckboxClicked", &ConsentPopup::CheckboxClicked)
        .Handler("AllowClicked", &ConsentPopup::AllowClicked)
        .Handler("PrivacyPolicyClicked", &ConsentPopup::PrivacyPolicyClicked)
        .Handler("English", &ConsentPopup::English)
        .Handler("French", &ConsentPopup::French)
        .Handler("Italian", &ConsentPopup::Italian)
        .Handler("German", &ConsentPopup::German)
        .Handler("Spanish", &ConsentPopup::Spanish)
        .Handler("Portuguese", &ConsentPopup::Portuguese);
}

void ConsentPopup::Init() {
    UIScreen::Init();
    SetLabels();
    // ButtonText is looked up on the object that carries the OK label. Without that label it stays
    // null and RefreshOkButton does nothing.
    _okButtonText = _okLabel ? _okLabel->Owner().Get<ButtonText>() : nullptr;
}

// Runs after a language switch as well as from Init, so the caption of the box is chosen from the
// current flag: a ticked box keeps its ticked caption in the new language.
void ConsentPopup::SetLabels() {
    SetLegalText(_consentAffirmation, "ConsentAffirmation");
    if (_consentLongDetails) {
        // For an address A this gives "[u][c][2572A8][url=A]". PrivacyPolicyClicked later compares
        // the touched link with the same address, so the two must come from one source.
        const std::string opening = LINK_OPENING + Globals::GetPrivacyPolicyUrl() + "]";
        _consentLongDetails->SetText(Format(Strings::GetLegal("ConsentDetails"), opening, std::string(LINK_CLOSING)));
    }
    SetLegalText(_okLabel, "ConsentOK");
    SetLegalText(_acceptLabel, _isAcceptChecked ? "ConsentAcceptChecked" : "ConsentAcceptUnchecked");
}

// Each showing starts unticked, even if this instance was left ticked before, and the check mark
// is set at once instead of fading.
void ConsentPopup::Show() {
    SetChecked(false, false);
}

void ConsentPopup::CheckboxClicked() {
    SetChecked(!_isAcceptChecked, true);
}

void ConsentPopup::SetChecked(bool checked, bool fade) {
    _isAcceptChecked = checked;
    if (_okButton) {
        if (checked) {
            _okButton->GoToNormalState();
        } else {
            _okButton->GoToNotAvailableState();
        }
    }
    SetLegalText(_acceptLabel, checked ? "ConsentAcceptChecked" : "ConsentAcceptUnchecked");
    if (_acceptButtonFill) {
        // The box's colours run opposite to the OK button: once ticked, its fill takes the
        // unavailable colour and its overlay goes, while OK becomes available.
        _acceptButtonFill->SetColor(
            (checked ? GlobalColors::PRIMARY_ACTION_COLOR_UNAVAILABLE : GlobalColors::PRIMARY_ACTION_COLOR).ToColor());
    }
    if (_acceptButtonOverlay) {
        _acceptButtonOverlay->Owner().SetActive(!checked);
    }
    if (_checkMarkSprite) {
        const float alpha = checked ? 1.0f : 0.0f;
        if (fade) {
            // The tween is kept because AllowClicked may have to end it before the fade is over.
            _checkMarkTweenCoroutine = AlphaTween::Start(_checkMarkSprite->Owner(), CHECK_MARK_FADE_SECONDS, alpha);
        } else {
            _checkMarkSprite->SetAlpha(alpha);
        }
    }
    RefreshOkButton();
}

void ConsentPopup::RefreshOkButton() {
    if (_okButtonText) {
        _okButtonText->Refresh();
    }
}

void ConsentPopup::AllowClicked() {
    // The flag decides, whatever the button looks like: without a tick nothing is registered and
    // the screen stays open.
    if (!_isAcceptChecked) {
        return;
    }
    // OK pressed 0.1 s after the tick comes before the 0.15 s fade has ended, so the tween is
    // destroyed before the screen closes.
    if (_checkMarkTweenCoroutine) {
        Destroy(Ref<Object>(_checkMarkTweenCoroutine));
        _checkMarkTweenCoroutine = nullptr;
    }
    AgeRestriction::RegisterConsent(true);
    Flurry::LogEvent("Consent given");
    Analytics::Manager::LogEvent(Analytics::EventType::ConsentGiven);
    Navigation::ClosePopup();
}

void ConsentPopup::PrivacyPolicyClicked() {
    if (!_consentLongDetails) {
        return;
    }
    const std::string link = _consentLongDetails->LinkAt(WidgetInput::WorldPoint());
    const std::string privacyPolicy = Globals::GetPrivacyPolicyUrl();
    // A touch beside the link, or on some other link in the text, opens nothing and logs nothing.
    if (link.empty() || link != privacyPolicy) {
        return;
    }
    Flurry::LogEvent("Consent Privacy Policy link opened");
    Analytics::Manager::LogEvent(Analytics::EventType::ConsentPrivacyPolicyOpened);
    OpenLinkForPlayer(privacyPolicy);
}

// The locale is set on the shared LegalTextData, not on this screen, and it has to change before
// SetLabels reads the texts again.
void ConsentPopup::SwitchLegalLanguage(std::string_view locale) {
    if (const Ref<LegalTextData> legal = LegalTextData::instance()) {
        legal->SetLocale(locale);
    }
    SetLabels();
}

void WithdrawConsentPopup::Describe(TypeBuilder<WithdrawConsentPopup>& type) {
    type.Base<UIPopup>()
        .Field("_header", &WithdrawConsentPopup::_header)
        .Field("_bodyText", &WithdrawConsentPopup::_bodyText)
        .Field("_requirement", &WithdrawConsentPopup::_requirement)
        .Field("_verification", &WithdrawConsentPopup::_verification)
        .Field("_okLabel", &WithdrawConsentPopup::_okLabel)
        .Field("_cancelLabel", &WithdrawConsentPopup::_cancelLabel)
        .Handler("WithdrawClicked", &WithdrawConsentPopup::WithdrawClicked)
        .Handler("OnNoClicked", &WithdrawConsentPopup::OnNoClicked)
        .Handler("OnClose", &WithdrawConsentPopup::OnClose);
}

void WithdrawConsentPopup::Init() {
    SetLegalText(_header, "WithdrawConsentTitle");
    if (_header) {
        if (const Ref<ColorData> colors = ColorData::instance()) {
            _header->SetColor(colors->midnight);
        }
    }
    SetLegalText(_bodyText, "WithdrawConsentBody");
    SetLegalText(_requirement, "WithdrawConsentRequirement");
    SetLegalText(_verification, "WithdrawConsentVerification");
    SetLegalText(_okLabel, "WithdrawConsentYes");
    SetLegalText(_cancelLabel, "WithdrawConsentNo");
}

// Sent for all three ways out of the popup, so only the result tells a real withdrawal: "Yes" for
// the confirmation, "No" for the refusal and "Cancel" for a close.
void WithdrawConsentPopup::LogWithdrawal(const std::string& result) {
    Flurry::LogEventWithAParameter("Consent withdrawn", "Result", result);
    Analytics::Manager::LogEvent(Analytics::EventType::ConsentWithdrawn, false, result);
}

void WithdrawConsentPopup::WithdrawClicked() {
    // Comes before the check for Navigation, so the withdrawal counts even when there is no popup
    // stack to work on.
    AgeRestriction::RegisterConsent(false);
    LogWithdrawal("Yes");
    if (!Navigation::IsInstanced()) {
        return;
    }
    // Closing is only a step towards the popup pushed below, so the flag is raised ahead of each
    // close, once here and once more for the settings.
    Navigation::SetIgnoreLastPopupClosed(true);
    Navigation::ClosePopup();
    if (Navigation::GetScreenFromCache(UIScreens::SETTINGS_POPUP)) {
        // The settings behind go too, so that the question stands alone.
        Navigation::SetIgnoreLastPopupClosed(true);
        Navigation::ClosePopup();
    }
    // Pushed after both closes; any earlier, and a ClosePopup above would be aimed at the new
    // popup.
    Navigation::PushPopup(UIScreens::CONSENT_POPUP);
}

// Leaves the registered consent as it was; only the logged result sets this apart from OnClose.
void WithdrawConsentPopup::OnNoClicked() {
    LogWithdrawal("No");
    ClosePopup();
}

void WithdrawConsentPopup::OnClose() {
    LogWithdrawal("Cancel");
    ClosePopup();
}

}  // namespace zemlin
