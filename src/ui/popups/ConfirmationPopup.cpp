/*
 * Asks a two-button question whose content is picked by the static `variant`. Init fills a table
 * from variant to texts and actions, Show copies the current entry into the labels and arranges
 * the buttons, and a click looks the entry up again and runs its action. The actions are static
 * functions and reach the popup on screen through the shared `_instance`. Callers therefore set
 * `variant`, and `requestedLocale` for a language, before the popup is pushed.
 */
#include "ui/popups/ConfirmationPopup.h"

#include "analytics/Flurry.h"
#include "data/globals/Globals.h"
#include "data/links/LinkForPlayer.h"
#include "data/texts/Strings.h"
#include "engine/app/Frame.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "foundation/frames/Timer.h"
#include "foundation/text/DisplayText.h"
#include "presentation/audio/AudioStateLoop.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PreferencesSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"

namespace zemlin {

ENGINE_REGISTER(ConfirmationPopup);

namespace {

// Comes out as "POPUP Screen PrivacyPolicyPopup"; the OK and the close press of the privacy
// question are both logged under it, so the two can be compared.
const std::string PRIVACY_POLICY_EVENT =
    std::string("POPUP Screen ") + ConfirmationPopup::LEGACY_PRIVACY_POLICY_POPUP_NAME;

void CloseActivePopupsDownToConfirmation() {
    Navigation::CloseActivePopups(UIScreens::CONFIRMATION_POPUP);
}

// A free function, so that it can still run on the next frame, when the popup that asked may be
// gone.
void QuitNow() {
    Frame::RequestQuit();
}

void OpenContactSupportPage() {
    OpenLinkForPlayer(Globals::GetContactSupportUrl());
}

void OpenPrivacyPolicyPage() {
    OpenLinkForPlayer(Globals::GetPrivacyPolicyUrl());
}

// The refresh has destroyed every popup; the player comes back to the language list, over the settings.
void ReturnToLanguageList() {
    Navigation::PushPopup(UIScreens::SETTINGS_POPUP);
    Navigation::PushPopup(UIScreens::LANGUAGE_SELECTION_POPUP);
}

}  // namespace

void ConfirmationPopup::Describe(TypeBuilder<ConfirmationPopup>& type) {
    type.Base<UIPopup>()
        .Field("_title", &ConfirmationPopup::_title)
        .Field("_description", &ConfirmationPopup::_description)
        .Field("_greenButtonText", &ConfirmationPopup::_greenButtonText)
        .Field("_redButtonText", &ConfirmationPopup::_redButtonText)
        .Field("_greenButton", &ConfirmationPopup::_greenButton)
        .Field("_redButton", &ConfirmationPopup::_redButton)
        .Handler("GreenClicked", &ConfirmationPopup::GreenClicked)
        .Handler("RedClicked", &ConfirmationPopup::RedClicked);
}

void ConfirmationPopup::Init() {
    CreateInstance();
    SetVariants();
    // Read from the template before Show moves a button. PlaceAnswers sets both buttons from these
    // two saved places and not from where they stand, so showing one variant after another cannot
    // make them drift.
    if (_greenButton && _redButton) {
        _wayOutPlace = _greenButton->Node().LocalPosition();
        _carryOutPlace = _redButton->Node().LocalPosition();
    }
    const Ref<ColorData> colors = ColorData::instance();
    if (_title && colors) {
        _title->SetColor(colors->midnight);
    }
    if (_description && colors) {
        _description->SetColor(colors->peacock);
    }
}

void ConfirmationPopup::CreateInstance() {
    // An instance already held keeps the slot, so the static answers go on acting on that one.
    if (!_instance) {
        _instance = Ref<ConfirmationPopup>(this);
    }
}

void ConfirmationPopup::SetVariants() {
    // Looked up now, so the texts stay in the language of this popup's making: a language switch rebuilds the popup.
    const auto fixed = [](std::string_view key) { return [text = Strings::Get(key)] { return text; }; };
    // Stored as a plain function pointer, because PlaceAnswers recognises the way out by comparing
    // addresses. Wrapped in a lambda it would no longer be recognised, and the buttons would
    // change places.
    const auto close = &ConfirmationPopup::CloseQuestion;
    // `NotSet` gets no entry below; IsVariantValid relies on that to turn it away.
    _confirmationPopupVariants.clear();
    _confirmationPopupVariants[ConfirmationPopupVariant::QuitApplication] = {
        Strings::Get("QUIT_APPLICATION_POPUP_TITLE"),
        fixed("QUIT_APPLICATION_POPUP_DESCRIPTION"),
        Strings::Get("QUIT_APPLICATION_POPUP_NO"),
        Strings::Get("QUIT_APPLICATION_POPUP_YES"),
        close,
        &ConfirmationPopup::Quit,
    };
    _confirmationPopupVariants[ConfirmationPopupVariant::CancelRun] = {
        Strings::Get("HOME_CONFIRMATION_POPUP_TITLE"),
        fixed("HOME_CONFIRMATION_POPUP_DESCRIPTION"),
        Strings::Get("HOME_CONFIRMATION_POPUP_NO"),
        Strings::Get("HOME_CONFIRMATION_POPUP_YES"),
        close,
        &ConfirmationPopup::CancelRun,
    };
    _confirmationPopupVariants[ConfirmationPopupVariant::ContactSupport] = {
        Strings::Get("CONTACT_SUPPORT_POPUP_TITLE"),
        fixed("CONTACT_SUPPORT_POPUP_DESCRIPTION"),
        Strings::Get("CONTACT_SUPPORT_POPUP_NO"),
        Strings::Get("CONTACT_SUPPORT_POPUP_YES"),
        close,
        &ConfirmationPopup::ContactSupport,
    };
    _confirmationPopupVariants[ConfirmationPopupVariant::OpenPrivacyPolicy] = {
        Strings::Get("PRIVACY_POLICY_POPUP_TITLE"),
        fixed("PRIVACY_POLICY_POPUP_DESCRIPTION"),
        Strings::Get("PRIVACY_POLICY_POPUP_NO"),
        Strings::Get("PRIVACY_POLICY_POPUP_YES"),
        close,
        &ConfirmationPopup::OpenPrivacyPolicy,
    };
    // The one entry where green carries the question out and red closes it. Its description is a
    // function evaluated at Show, because it depends on `requestedLocale`, which can differ from
    // one showing to the next.
    _confirmationPopupVariants[ConfirmationPopupVariant::LanguageSelection] = {
        Strings::Get("LANGUAGE_SELECTION_CONFIRMATION_POPUP_TITLE"),
        [] { return GetLanguageDescriptionText(); },
        Strings::Get("OK"),
        Strings::Get("CANCEL"),
        &ConfirmationPopup::ChangeLanguage,
        close,
    };
}

void ConfirmationPopup::CloseQuestion() {
    if (_instance) {
        _instance->ClosePopup();
    }
}

bool ConfirmationPopup::IsVariantValid() {
    if (_confirmationPopupVariants.contains(variant)) {
        return true;
    }
    // `NotSet` fails quietly and leaves the popup open; another value that the table lacks is
    // logged and closes it.
    if (variant != ConfirmationPopupVariant::NotSet) {
        QuexDebug::LogError(
            "[ConfirmationPopup] An undefined confirmation popup variant was used: " + std::string(EnumName(variant)),
            this);
        ClosePopup();
    }
    return false;
}

void ConfirmationPopup::Show() {
    // Past this check the `at` below cannot throw.
    if (!IsVariantValid()) {
        return;
    }
    const ConfirmationPopupVariantObject& shown = _confirmationPopupVariants.at(variant);
    if (_title) {
        _title->SetText(shown.titleText);
    }
    if (_redButtonText) {
        _redButtonText->SetText(shown.redButtonText);
    }
    if (_greenButtonText) {
        _greenButtonText->SetText(shown.greenButtonText);
    }
    if (_description) {
        // Calling an empty std::function would throw, so an entry without a description function
        // shows an empty text.
        _description->SetText(shown.getDescriptionText ? shown.getDescriptionText() : std::string());
    }
    PlaceAnswers(shown);
}

void ConfirmationPopup::PlaceAnswers(const ConfirmationPopupVariantObject& shown) {
    if (!_greenButton || !_redButton) {
        return;
    }
    // `target` gives null when the function is empty or holds something other than a plain
    // pointer, and green then counts as the answer that carries out. For `QuitApplication` green
    // holds CloseQuestion and both buttons keep their template places; for `LanguageSelection` it
    // holds ChangeLanguage and the two swap.
    const auto* greenAction = shown.greenButtonAction.target<void (*)()>();
    const bool greenIsWayOut = greenAction && *greenAction == &ConfirmationPopup::CloseQuestion;
    _greenButton->Node().SetLocalPosition(greenIsWayOut ? _wayOutPlace : _carryOutPlace);
    _redButton->Node().SetLocalPosition(greenIsWayOut ? _carryOutPlace : _wayOutPlace);
}

void ConfirmationPopup::ClosePopup() {
    UIPopup::ClosePopup();
    // `variant` is static, so it can still be read after the base class has closed the popup.
    // CloseQuestion comes through here too, so refusing the privacy question is logged as a close.
    if (variant == ConfirmationPopupVariant::OpenPrivacyPolicy) {
        Flurry::LogClosePressedOnPopup(PRIVACY_POLICY_EVENT);
    }
}

void ConfirmationPopup::GreenClicked() {
    if (IsVariantValid()) {
        // A copy: the answer may rebuild or destroy the table.
        const std::function<void()> action = _confirmationPopupVariants.at(variant).greenButtonAction;
        if (action) {
            action();
        }
    }
}

void ConfirmationPopup::RedClicked() {
    if (IsVariantValid()) {
        // Copied for the same reason as the green action.
        const std::function<void()> action = _confirmationPopupVariants.at(variant).redButtonAction;
        if (action) {
            action();
        }
    }
}

void ConfirmationPopup::Quit() {
    if (AudioStateLoop::IsInstantiated()) {
        if (const Ref<AudioStateLoop> audio = AudioStateLoop::Instance()) {
            audio->ForceStopMusic();
        }
    }
    // Set ahead of the closing below, so that it already holds when the last popup goes.
    Navigation::SetIgnoreLastPopupClosed(true);
    CloseActivePopupsDownToConfirmation();
    // Quitting waits for the next frame, after the closing has been requested.
    Timer::ExecuteNextFrame(&QuitNow);
}

void ConfirmationPopup::CancelRun() {
    // The coins are settled before the popups close and the run is left.
    InventorySave::RewardUnrewardedCoins();
    CloseActivePopupsDownToConfirmation();
    // Hands over the popup's own scene object, or an empty reference when no instance is held.
    Navigation::GoToMainMenuFromGame(_instance ? Ref<SceneObject>(&_instance->Owner()) : Ref<SceneObject>());
}

void ConfirmationPopup::ContactSupport() {
    CloseActivePopupsDownToConfirmation();
    Timer::ExecuteNextFrame(&OpenContactSupportPage);
}

void ConfirmationPopup::OpenPrivacyPolicy() {
    // Logged before the popups are closed, as the accepting counterpart of the close event in
    // ClosePopup.
    Flurry::LogOkPressedOnPopup(PRIVACY_POLICY_EVENT);
    CloseActivePopupsDownToConfirmation();
    Timer::ExecuteNextFrame(&OpenPrivacyPolicyPage);
}

void ConfirmationPopup::ChangeLanguage() {
    // Without a picked language nothing is saved or refreshed, and the question stays open.
    if (!requestedLocale) {
        return;
    }
    // Saved before the refresh starts, so that the texts looked up during the rebuild can come
    // from the new language.
    PreferencesSave::SetLanguage(requestedLocale->combined);
    // No closing: the refresh takes every popup away.
    AppRefreshHandler::StartRefresh(RefreshType::UI, &ReturnToLanguageList);
}

std::string ConfirmationPopup::GetLanguageDescriptionText() {
    if (!requestedLocale) {
        return {};
    }
    const Ref<ColorData> colors = ColorData::instance();
    const std::string tint = colors ? ToUIHex(colors->royale) : std::string();
    // The arguments go in as opening tag, colour, language name and closing tags, and a
    // translation has to keep them around the name in that order. Without a palette the colour is
    // empty and the name still appears.
    return Format(Strings::cultureInfo(), Strings::Get("LANGUAGE_SELECTION_CONFIRMATION_POPUP_DESCRIPTION"),
                  std::string("[c]"), tint, requestedLocale->nativeName, std::string("[-][/c]"));
}

}  // namespace zemlin
