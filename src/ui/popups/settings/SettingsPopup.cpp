/*
 * Builds a column of option rows once in Init and afterwards switches rows on and off. Rows whose
 * text or marker depends on an option carry callbacks that read the setting when they run, so they
 * hold no copy of its value. Show sets the rows' visibility, sizes the background from the result,
 * aligns the column and then restores the scroll position; the steps depend on one another in that
 * order. Hide stores the scroll position and the row count that the next Show compares. Facebook
 * logins and logouts and the application's return adjust single rows in between and align the
 * column again.
 */
#include "ui/popups/settings/SettingsPopup.h"

#include <algorithm>

#include "analytics/Flurry.h"
#include "cloud/CloudSave.h"
#include "data/countries/CountryManager.h"
#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "data/options/Settings.h"
#include "data/texts/Strings.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "net/device/DeviceUtility.h"
#include "net/device/notifications/Notifications.h"
#include "run/game/Game.h"
#include "run/input/InputManager.h"
#include "save/facades/OnboardingSave.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/VerticalLayout.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/settings/SettingsButton.h"
#include "ui/popups/settings/SettingsLogInFacebookButton.h"

namespace zemlin {

ENGINE_REGISTER(SettingsPopup);

namespace {

constexpr float DIVIDER_ALPHA = 0.5f;

// False both outside a run and when no Game exists; a caller that must tell the two apart has to
// ask Game::IsInstantiated as well.
bool IsInGame() {
    const Ref<Game> game = Game::Instance();
    return game && game->IsInGame.Value();
}

void Ask(ConfirmationPopupVariant variant) {
    // The variant is a static of the popup class, so it has to be set before the push for the
    // popup to open with the right question.
    ConfirmationPopup::variant = variant;
    Navigation::PushPopup(UIScreens::CONFIRMATION_POPUP);
}

const std::string& OnOff(bool on) {
    return Strings::Get(on ? "SETTINGS_POPUP_ON" : "SETTINGS_POPUP_OFF");
}

// The marker shows while the option is off.
std::function<void(SceneObject&)> OffWhile(bool (*isOn)()) {
    // The function is called each time the callback runs, not when the row is built, so the marker
    // follows later changes of the option.
    return [isOn](SceneObject& marker) { marker.SetActive(!isOn()); };
}

std::function<void(Label&)> Describing(bool (*isOn)(), const char* onKey, const char* offKey) {
    // The capture copies the two key pointers, not their text, so callers must pass strings that
    // outlive the row, such as literals.
    return [=](Label& label) { label.SetText(Strings::Get(isOn() ? onKey : offKey)); };
}

std::function<void(Label&)> Titled(const char* key) {
    return [key](Label& label) { label.SetText(Strings::Get(key)); };
}

// This and the similar getters below are plain functions because OffWhile and Describing take a
// bare function pointer, which a capturing lambda could not become.
bool MusicOn() {
    return Settings::optionMusic();
}

bool SfxOn() {
    return Settings::optionSfx();
}

bool NewTouchMode() {
    // Without an InputManager the touch option reads as off.
    const Ref<InputManager> input = InputManager::Instance();
    return input && input->useNewTouchMode;
}

bool TopRunChallengersShown() {
    return Settings::optionTopRunChallengers();
}

bool RemindersOn() {
    return Settings::optionReminder();
}

std::string CurrentNativeName() {
    const Strings::StringsLanguage* language = Strings::language();
    // Gives an empty name when no language is set or the language has no locale.
    return language && language->locale ? language->locale->nativeName : std::string();
}

void OpenCloudSaveStatus() {
    // Read once, so that the popup chosen and the state logged agree.
    const CloudSaveState state = CloudSave::state();
    const bool off = state == CloudSaveState::Inactive || state == CloudSaveState::OptedOut;
    Navigation::PushPopup(off ? UIScreens::CLOUDSAVE_DISABLED_STATUS_POPUP : UIScreens::CLOUDSAVE_STATUS_POPUP);
    // An error is logged under its specific error state instead of the general one. It still opens
    // the ordinary status popup, because only Inactive and OptedOut count as off.
    const std::string stateName = state == CloudSaveState::Error ? EnumName(CloudSave::errorState()) : EnumName(state);
    Flurry::LogEventWithSeveralParameters("CloudSave Status Popup",
                                          {{"Source", "FromSettingsPopup"}, {"FromSettingsPopup", stateName}});
}

void ResetAnchorsBelow(Transform& node) {
    // Inactive objects are included so that parts hidden now are already anchored to the new size
    // when they are switched on later.
    for (const Ref<AnchoredRect>& rect : node.Owner().GetAll<AnchoredRect>(Reach::Subtree, Inactive::Include)) {
        rect->UpdateAnchors();
    }
}

// Accepts a reference to any component that has an Owner. An empty reference is skipped, so
// callers need not check whether a row could be created.
void SetActive(const auto& row, bool active) {
    if (row) {
        row->Owner().SetActive(active);
    }
}

}  // namespace

void SettingsPopup::Describe(TypeBuilder<SettingsPopup>& type) {
    // Binds the references that this class does not create itself. The row references and scroll
    // values are left out, as they are filled while the popup runs.
    type.Base<UIPopup>()
        .Field("_fill", &SettingsPopup::_fill)
        .Field("_outline", &SettingsPopup::_outline)
        .Field("_layout", &SettingsPopup::_layout)
        .Field("_titleLabel", &SettingsPopup::_titleLabel)
        .Field("_version", &SettingsPopup::_version)
        .Field("_contactInfo", &SettingsPopup::_contactInfo)
        .Field("_scrollView", &SettingsPopup::_scrollView)
        .Field("_panel", &SettingsPopup::_panel)
        .Field("_debugButton", &SettingsPopup::_debugButton)
        .Field("_settingsButtonPrefab", &SettingsPopup::_settingsButtonPrefab)
        .Field("_facebookLoginButtonPrefab", &SettingsPopup::_facebookLoginButtonPrefab)
        .Field("_settingsDividerPrefab", &SettingsPopup::_settingsDividerPrefab);
}

// Must run once for each popup: BuildRows adds new objects to the column and to _extraDividers, so
// a second call would double them.
void SettingsPopup::Init() {
    const Ref<ColorData> colors = ColorData::instance();
    if (_titleLabel) {
        _titleLabel->SetText(Strings::Get("SETTINGS_TITLE"));
        if (colors) {
            _titleLabel->SetColor(colors->midnight);
        }
    }
    if (_version) {
        _version->SetText("v" + DeviceUtility::GetBundleVersion());
    }
    if (_contactInfo) {
        _contactInfo->SetText(Globals::GetContactSupportShortUrl());
    }
    // The button survives only if both debug flags are on. Otherwise the reference is cleared
    // after the object is destroyed, so that nothing here can reach it again.
    if (_debugButton && !(Globals::DEBUG_POPUP && Globals::DEBUG)) {
        Destroy(Ref<Object>(_debugButton));
        _debugButton = nullptr;
    }
    BuildRows();
}

// Adds a row under the column, so the order of calls gives the order of rows. The result is empty
// if the template or column is missing, or if the copy has no SettingsButton; in that last case
// the copy still stays in the column.
Ref<SettingsButton> SettingsPopup::AddButton(const char* objectName, SettingsButtonPayload payload) {
    if (!_settingsButtonPrefab || !_layout) {
        return {};
    }
    const Ref<SceneObject> row = Instantiate(_settingsButtonPrefab, Ref<Transform>(&_layout->Node()));
    row->SetName(objectName);
    // Switches the copy on whatever the state of the template it was made from.
    row->SetActive(true);
    const Ref<SettingsButton> button = row->Get<SettingsButton>();
    if (button) {
        button->InitButton(std::move(payload));
    }
    return button;
}

Ref<SceneObject> SettingsPopup::AddDivider() {
    if (!_settingsDividerPrefab || !_layout) {
        return {};
    }
    const Ref<SceneObject> divider = Instantiate(_settingsDividerPrefab, Ref<Transform>(&_layout->Node()));
    divider->SetActive(true);
    if (const Ref<Sprite> sprite = divider->Get<Sprite>()) {
        if (const Ref<ColorData> colors = ColorData::instance()) {
            // Works on a copy of the palette's colour, so that the changed alpha does not reach
            // other users of that colour.
            Color color = colors->push;
            color.a = DIVIDER_ALPHA;
            sprite->SetColor(color);
        }
    }
    return divider;
}

// The order here is the order on screen.
void SettingsPopup::BuildRows() {
    AddSoundAndTouchRows();
    AddDivider();
    AddPlaceRows();
    AddCloudSaveRow();
    // This is the one divider kept for later. Until the tutorial is done, the social and reminder
    // rows below it are all hidden, and it would stand directly against the divider that follows
    // them; UpdateVisibility therefore hides it too.
    if (const Ref<SceneObject> divider = AddDivider()) {
        _extraDividers.push_back(divider);
    }
    AddSocialRows();
    AddReminderRow();
    AddDivider();
    AddHelpRows();
}

// The references returned for these rows are dropped, since UpdateVisibility has no condition that
// hides them.
void SettingsPopup::AddSoundAndTouchRows() {
    AddButton("musicButton", {.setTitle = Titled("SETTINGS_POPUP_MUSIC"),
                              .setDescription = [](Label& label) { label.SetText(OnOff(MusicOn())); },
                              .onClick = &Settings::ToggleCurrentMusicOption,
                              .setOfflineIndicator = OffWhile(&MusicOn),
                              .iconName = "icon_musicOn",
                              .iconOffset = {-2, 0, 0}});
    AddButton("sfxButton", {.setTitle = Titled("SETTINGS_POPUP_SFX"),
                            .setDescription = [](Label& label) { label.SetText(OnOff(SfxOn())); },
                            .onClick = &Settings::ToggleCurrentSfxOption,
                            .setOfflineIndicator = OffWhile(&SfxOn),
                            .iconName = "icon_soundOn"});
    AddButton("touchButton", {.setTitle = Titled("SETTINGS_POPUP_TOUCH"),
                              .setDescription = [](Label& label) { label.SetText(OnOff(NewTouchMode())); },
                              .onClick = &Settings::ToggleCurrentTouchOption,
                              .setOfflineIndicator = OffWhile(&NewTouchMode),
                              .iconName = "icon_upgrade_button"});
}

void SettingsPopup::AddPlaceRows() {
    AddButton("countryButton", {.setTitle = Titled("SETTINGS_POPUP_COUNTRY_TITLE"),
                                .setDescription =
                                    [](Label& label) {
                                        // Looks the country up whenever the callback runs, so a
                                        // choice made in the country popup shows the next time the
                                        // row is set up.
                                        label.SetText(Strings::Get(
                                            CountryManager::instance().GetCurrentTournamentCountry().displayNameID));
                                    },
                                .onClick = [] { Navigation::PushPopup(UIScreens::COUNTRY_POPUP); },
                                .iconName = "icon_country_settings",
                                .iconOffset = {-1, 0, 0}});
    // Kept, unlike the country row, because the language row is hidden during a run.
    _languageSelectionButton = AddButton("languageSelectionButton",
                                         {.setTitle = Titled("SETTINGS_POPUP_LANGUAGE_TITLE"),
                                          .setDescription = [](Label& label) { label.SetText(CurrentNativeName()); },
                                          .onClick = [] { Navigation::PushPopup(UIScreens::LANGUAGE_SELECTION_POPUP); },
                                          .iconName = "icon_language_settings",
                                          .iconOffset = {-1, 0, 0}});
}

/// The cloud save's row, set apart by a divider only where the cloud can be used.
void SettingsPopup::AddCloudSaveRow() {
    // The row below is created either way and UpdateVisibility hides it without a cloud. A divider
    // added regardless would then have no row between it and the next one.
    if (CloudSave::isAvailable()) {
        AddDivider();
    }
    _onlineSaveButton =
        AddButton("onlineSaveButton",
                  {.setTitle = Titled("SETTINGS_POPUP_ONLINESAVE_TITLE"),
                   .setDescription =
                       [](Label& label) {
                           // During a run the row stays visible but is disabled through
                           // shouldDisable, and this text changes with it.
                           label.SetText(Strings::Get(IsInGame() ? "SETTINGS_POPUP_ONLINESAVE_DESCRIPTION_DISABLED"
                                                                 : "SETTINGS_POPUP_ONLINESAVE_DESCRIPTION"));
                       },
                   .onClick = &OpenCloudSaveStatus,
                   .iconName = "ic_cloudsave_blank",
                   .breadcrumbEvents = {Breadcrumb::BreadcrumbEvent::CloudSaveConflict,
                                        Breadcrumb::BreadcrumbEvent::CloudSaveError},
                   .shouldDisable = &IsInGame,
                   .setIcon =
                       [](Sprite& icon) {
                           // Only Active gets the connected icon; errors, conflicts and the
                           // switched-off states share the blank one.
                           icon.SetSpriteName(CloudSave::state() == CloudSaveState::Active ? "ic_cloudsave_connected"
                                                                                           : "ic_cloudsave_blank");
                       }});
    if (_onlineSaveButton) {
        // The icon depends on the cloud state, which can change while the row is on screen, so a
        // change refreshes the row at once.
        CloudSave::stateChanged.Add(_onlineSaveButton.Get(),
                                    [button = _onlineSaveButton.Get()](CloudSaveState) { button->Refresh(); });
    }
}

void SettingsPopup::AddSocialRows() {
    // Both Facebook rows are created here, whatever the login state; UpdateVisibility then shows
    // one of them or neither.
    _facebookLogoutButton =
        AddButton("fbLogOutButton", {.setTitle = Titled("SETTINGS_POPUP_FB_TITLE"),
                                     .descriptionID = "SETTINGS_POPUP_FB_LOG_OUT_DESC",
                                     .onClick = [popup = Ref<SettingsPopup>(this)] { FBLogOutButton::LogOut(popup); },
                                     .iconName = "settings_facebook_icon"});
    // The login row has its own template and component, so it cannot go through AddButton and
    // repeats its steps: copy, name, switch on, initialise.
    if (_facebookLoginButtonPrefab && _layout) {
        const Ref<SceneObject> row = Instantiate(_facebookLoginButtonPrefab, Ref<Transform>(&_layout->Node()));
        row->SetName("facebookLoginButton");
        row->SetActive(true);
        _facebookLoginButton = row->Get<SettingsLogInFacebookButton>();
        if (_facebookLoginButton) {
            _facebookLoginButton->InitButton(Ref<SettingsPopup>(this));
        }
    }
    _topRunChallengersButton =
        AddButton("topRunChallengersButton",
                  {.setTitle = Titled("SETTINGS_POPUP_TOPRUNFRIENDS"),
                   .setDescription = Describing(&TopRunChallengersShown, "SETTINGS_POPUP_TOPRUNFRIENDS_SHOWN",
                                                "SETTINGS_POPUP_TOPRUNFRIENDS_HIDDEN"),
                   .onClick = [] { Settings::SetOptionTopRunChallengers(!Settings::optionTopRunChallengers()); },
                   .setOfflineIndicator = OffWhile(&TopRunChallengersShown),
                   .iconName = "icon_top_run_settings"});
}

void SettingsPopup::AddReminderRow() {
    // Kept because its visibility also depends on the device's notification setting, which is
    // checked again when the application resumes.
    _reminderButton =
        AddButton("reminderButton",
                  {.setTitle = Titled("SETTINGS_POPUP_REMINDERS"),
                   .setDescription = Describing(&RemindersOn, "SETTINGS_POPUP_ENABLED", "SETTINGS_POPUP_DISABLED"),
                   .onClick = &Settings::ToggleOptionReminders,
                   .setOfflineIndicator = OffWhile(&RemindersOn),
                   .iconName = "icon_reminder"});
}

void SettingsPopup::AddHelpRows() {
    _supportButton =
        AddButton("contactSupportButton", {.setTitle = Titled("SETTINGS_POPUP_CONTACT_SUPPORT_TITLE"),
                                           .descriptionID = "SETTINGS_POPUP_SUPPORT_DESCRIPTION",
                                           .onClick = [] { Ask(ConfirmationPopupVariant::ContactSupport); },
                                           .iconName = "icon_support"});
    // The description callback switches the label's object off instead of giving it a text, so
    // this row shows its title alone.
    _withdrawConsentButton =
        AddButton("withdrawConsentButton", {.setTitle = Titled("SETTINGS_POPUP_WITHDRAW_CONSENT"),
                                            .setDescription = [](Label& label) { label.Owner().SetActive(false); },
                                            .onClick = [] { Navigation::PushPopup(UIScreens::WITHDRAW_CONSENT_POPUP); },
                                            .iconName = "icon_consent",
                                            .iconOffset = {0, 1, 0}});
    AddButton("privacyPolicyButton", {.setTitle = Titled("SETTINGS_POPUP_PRIVACY"),
                                      .descriptionID = "SETTINGS_POPUP_OPEN_BROWSER",
                                      .onClick = [] { Ask(ConfirmationPopupVariant::OpenPrivacyPolicy); },
                                      .iconName = "popup_settings_i",
                                      .iconOffset = {0, 1, 0}});
}

// Separate from UpdateVisibility so that OnApplicationResumed can repeat this check by itself:
// notifications may have been allowed or blocked while the application was in the background.
void SettingsPopup::UpdateReminderVisibility() {
    const Ref<INotifications> notifications = Notifications::instance();
    SetActive(_reminderButton,
              OnboardingSave::isTutorialCompleted() && notifications && notifications->areNotificationsEnabled());
}

void SettingsPopup::UpdateVisibility(bool tutorialCompleted) {
    UpdateReminderVisibility();
    SetActive(_topRunChallengersButton, tutorialCompleted);
    SetActive(_supportButton, tutorialCompleted);
    SetActive(_withdrawConsentButton, !AgeRestriction::isRestricted());
    // Both tests are needed: IsInGame is also false when there is no Game, and that alone would
    // show the row.
    SetActive(_languageSelectionButton, Game::IsInstantiated() && !IsInGame());
    SetActive(_onlineSaveButton, CloudSave::isAvailable());
    for (const Ref<SceneObject>& divider : _extraDividers) {
        if (divider) {
            divider->SetActive(tutorialCompleted);
        }
    }
    bool logOut = false;
    bool logIn = false;
    // If any of the three conditions fails, both flags stay false and neither Facebook row shows.
    if (tutorialCompleted && !AgeRestriction::isRestricted() && !IsInGame()) {
        const Globals::LogInState login = Globals::GetLoginState();
        logOut = login == Globals::LogInState::Facebook || login == Globals::LogInState::Both;
        // Every login state other than Facebook and Both offers the login, so exactly one of the
        // two rows shows here.
        logIn = !logOut;
    }
    SetActive(_facebookLogoutButton, logOut);
    SetActive(_facebookLoginButton, logIn);
}

// Reads the rows' own active flags, so UpdateVisibility has to run first. Once the tutorial is
// done the height is fixed, whatever rows show.
int SettingsPopup::BackgroundHeight(bool tutorialCompleted) const {
    if (tutorialCompleted) {
        return BACKGROUND_FILL_HEIGHT_NORMAL;
    }
    int height = BACKGROUND_FILL_HEIGHT_TUTORIAL;
    for (const Ref<SettingsButton>& optional : {_languageSelectionButton, _withdrawConsentButton, _onlineSaveButton}) {
        if (optional && optional->Owner().ActiveSelf()) {
            height += BACKGROUND_FILL_HEIGHT_TUTORIAL_OFFSET;
        }
    }
    // With no optional row the height is 310, with one 370 and with two 430. Three would give 490,
    // which is cut to the normal 432.
    return std::clamp(height, BACKGROUND_FILL_HEIGHT_TUTORIAL, BACKGROUND_FILL_HEIGHT_NORMAL);
}

void SettingsPopup::SetBackgroundHeight(bool tutorialCompleted) {
    if (!_fill) {
        return;
    }
    _fill->SetHeight(BackgroundHeight(tutorialCompleted));
    // Objects anchored inside the background have to follow the height just set.
    ResetAnchorsBelow(_fill->Node());
}

void SettingsPopup::Show() {
    const bool tutorialCompleted = OnboardingSave::isTutorialCompleted();
    // Paired with the Remove in Hide, so the popup listens only between the two.
    UIScreenEvents::OnApplicationResumed.Add(this, &SettingsPopup::OnApplicationResumed);
    UpdateVisibility(tutorialCompleted);
    SetBackgroundHeight(tutorialCompleted);
    // These widgets are anchored again after the background has its new height.
    for (const Ref<Widget>& anchored : {Ref<Widget>(_outline), Ref<Widget>(_version), Ref<Widget>(_contactInfo)}) {
        if (anchored) {
            anchored->UpdateAnchors();
        }
    }
    if (_layout) {
        _layout->Align(true);
    }
    if (_scrollView) {
        // Returns to the top first, because RestoreScrollPosition takes the panel's present
        // position as its starting point.
        _scrollView->ScrollToStart();
    }
    RestoreScrollPosition();
}

void SettingsPopup::RestoreScrollPosition() {
    if (!_panel) {
        return;
    }
    _instantiatedPanelYPosition = _panel->Node().LocalPosition().y;
    // A different number of rows means a different column, so the popup then stays at the top. On
    // the first Show the stored count is 0, which no column with visible rows matches.
    if (_scrollView && GetAmountOfButtons() == _previousButtonAmount) {
        const Vec3 start = _panel->Node().LocalPosition();
        // Undoes the sum made in SaveScrollPosition. With a start of 0 and a clip offset of -120
        // at closing, the stored value is -120 and the target is 0 - (-120) = 120.
        _scrollView->ScrollTo({start.x, start.y - _lastScrollPositionY, start.z});
    }
}

void SettingsPopup::SaveScrollPosition() {
    if (_panel) {
        _lastScrollPositionY = _instantiatedPanelYPosition + _panel->ClipOffset().y;
    }
    // Stored with the position, as the position is reused only for the same count.
    _previousButtonAmount = GetAmountOfButtons();
}

void SettingsPopup::Hide() {
    SetBackgroundHeight(OnboardingSave::isTutorialCompleted());
    UIScreenEvents::OnApplicationResumed.Remove(this, &SettingsPopup::OnApplicationResumed);
    SaveScrollPosition();
}

void SettingsPopup::GainFocus() {
    // Every row redoes its set-up as it is enabled again, so it shows what the popup in front changed.
    if (_layout) {
        // Switches the column's object, not the rows, so the rows' own flags from UpdateVisibility
        // are left as they were.
        _layout->Owner().SetActive(false);
        _layout->Owner().SetActive(true);
    }
}

void SettingsPopup::OnApplicationResumed() {
    UpdateReminderVisibility();
    if (_layout) {
        _layout->Align(true);
    }
}

// Swaps the two rows directly, without asking for the login state again. The background keeps its
// height, since BackgroundHeight counts neither row.
void SettingsPopup::ConnectedToFacebook() {
    SetActive(_facebookLogoutButton, true);
    SetActive(_facebookLoginButton, false);
    if (_layout) {
        _layout->Align(true);
    }
}

void SettingsPopup::LoggedOutOfFacebook() {
    SetActive(_facebookLogoutButton, false);
    SetActive(_facebookLoginButton, true);
    if (_layout) {
        _layout->Align(true);
    }
}

// Hidden rows must not count: a position saved with 10 visible rows should not be reused when 8
// show.
int SettingsPopup::GetAmountOfButtons() const {
    if (!_layout) {
        return -1;
    }
    int count = 0;
    for (const Ref<SettingsButton>& button : _layout->Owner().GetAll<SettingsButton>(Reach::Subtree)) {
        if (button->Owner().IsActive()) {
            ++count;
        }
    }
    return count;
}

}  // namespace zemlin
