/*
 * Decides when to offer a newer app version and runs the popup that does so. ShowIfNeeded checks
 * the game's state and the online settings, queues the popup and sets two static flags; both
 * buttons later meet in Closed, which clears one of them. The flags belong to the class and not to
 * an instance, so they hold before the popup exists and after it is gone.
 */
#include "ui/popups/characters/UpdateAppPopup.h"

#include "analytics/Flurry.h"
#include "data/catalogues/CharacterId.h"
#include "data/globals/Globals.h"
#include "data/settings/LocalizedOnlineSettings.h"
#include "data/settings/OnlineSettingsData.h"
#include "data/settings/OnlineSettingsManager.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Utility.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/OnboardingSave.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_REGISTER(UpdateAppPopup);

namespace {

constexpr Vec2 UPDATE_ANCHOR{41, 1};

/// Compares two versions; a text that is no version is logged and compares as `onFailure`.
int CompareOrLog(std::string_view left, std::string_view right, int onFailure) {
    try {
        return Utility::CompareVersions(left, right);
    } catch (const std::exception& error) {
        QuexDebug::LogError("Failed to parse versions for comparison: " + std::string(left) + " and " +
                            std::string(right) + "  : " + error.what());
        return onFailure;
    }
}

}  // namespace

void UpdateAppPopup::Describe(TypeBuilder<UpdateAppPopup>& type) {
    type.Base<CharacterPopup>()
        .Field("_title", &UpdateAppPopup::_title)
        .Field("_buttonLabel", &UpdateAppPopup::_buttonLabel)
        .Field("_changeListLabel", &UpdateAppPopup::_changeListLabel)
        .Field("_buttonLayout", &UpdateAppPopup::_buttonLayout)
        .Handler("OkClicked", &UpdateAppPopup::OkClicked)
        .Handler("CloseClicked", &UpdateAppPopup::CloseClicked);
}

void UpdateAppPopup::Init() {
    SetText(_title, "UPDATE_APP_POPUP_TITLE");
    SetText(_buttonLabel, "UPDATE_APP_POPUP_BUTTON");
    if (_buttonLayout) {
        _buttonLayout->Align(true);
    }
    if (_changeListLabel) {
        if (const Ref<ColorData> colors = ColorData::instance()) {
            _changeListLabel->SetColor(colors->midnight);
        }
    }
}

void UpdateAppPopup::Show() {
    SetCharacter(CharacterId::slick, CHARACTER_SCALE, UPDATE_ANCHOR);
    if (!_changeListLabel) {
        return;
    }
    const auto localized = OnlineSettingsManager::localizedData();
    const std::optional<std::string> changelog = localized ? localized->latestVersionChangelog() : std::nullopt;
    // A missing changelog and an empty one are treated alike: the player sees the default text,
    // and the gap is logged as an error.
    if (changelog && !changelog->empty()) {
        _changeListLabel->SetText(*changelog);
    } else {
        _changeListLabel->SetText(Strings::Get("UPDATE_APP_POPUP_CHANGELOG_DEFAULT"));
        QuexDebug::LogError("Showing NewVersion popup, but no changeList found in OnlineSettings", this);
    }
}

void UpdateAppPopup::Hide() {
    HideCharacter();
}

void UpdateAppPopup::LoseFocus() {
    HideCharacter();
}

void UpdateAppPopup::GainFocus() {
    ShowCharacter();
}

void UpdateAppPopup::Closed(bool ok) {
    ClosePopup();
    // Nothing else in the class lowers this flag, and while it is up ShowIfNeeded returns early.
    _isUpdateNowOnScreen = false;
    const std::string name = UIScreens::GetFlurryPopUpWithOkAndCloseName(Owner().Name());
    if (ok) {
        Flurry::LogOkPressedOnPopup(name);
    } else {
        Flurry::LogClosePressedOnPopup(name);
    }
}

void UpdateAppPopup::OkClicked() {
    Closed(true);
}

void UpdateAppPopup::CloseClicked() {
    Closed(false);
}

void UpdateAppPopup::ShowIfNeeded() {
    // The instance check comes first, so the current popup's name is not asked for without a
    // Navigation instance.
    if (!Navigation::IsInstanced() || _isUpdateNowOnScreen ||
        Navigation::GetCurrentPopupName() == UIScreens::EVENTS_POPUP || Globals::AppStoreURL().empty() ||
        !OnboardingSave::isTutorialCompleted()) {
        return;
    }
    // This local handle keeps the settings alive, which `latest` below relies on as a reference
    // into them.
    const Shared<const OnlineSettingsData> settings = OnlineSettingsManager::data();
    if (!settings || !settings->latestVersion) {
        return;
    }
    const std::string& latest = *settings->latestVersion;
    // Settings without a minimum system version allow every device.
    const bool osAllows =
        !settings->latestVersionAndroidMinOsVersion ||
        CompareOrLog(DeviceUtility::GetOSVersion(), *settings->latestVersionAndroidMinOsVersion, 0) >= 0;
    const bool newer = CompareOrLog(DeviceUtility::GetBundleVersion(), latest, 0) < 0;
    if (osAllows && newer && !_hasShownThisSession) {
        Navigation::QueuePopup(UIScreens::UPDATE_APP_POPUP);
        // Raised on queueing, so it already covers the wait before the popup appears.
        // AllowAgainThisSession resets the other flag but not this one.
        _isUpdateNowOnScreen = true;
        _hasShownThisSession = true;
    }
}

}  // namespace zemlin
