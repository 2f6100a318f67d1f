#pragma once

#include <vector>

#include "engine/reflect/Described.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Panel;
class ScrollPane;
class Sprite;
}  // namespace engine

namespace zemlin {

class SettingsButton;
class SettingsLogInFacebookButton;
class VerticalLayout;

/// "SettingsPopup": the player's options, a scrolling column of rows made once from one row template. Which rows show
/// depends on the tutorial, the age gate, a run in progress and the cloud; before the tutorial is done the popup is
/// shorter. It comes back at its last scroll position while the same number of rows shows.
class SettingsPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<SettingsPopup>& type);

    static constexpr int BACKGROUND_FILL_HEIGHT_NORMAL = 432;
    static constexpr int BACKGROUND_FILL_HEIGHT_TUTORIAL = 310;
    static constexpr int BACKGROUND_FILL_HEIGHT_TUTORIAL_OFFSET = 60;  ///< For each of three optional rows shown.

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void Hide() override;
    void GainFocus() override;

    void ConnectedToFacebook();
    void LoggedOutOfFacebook();
    /// The active rows of the row template's kind; -1 without a column.
    int GetAmountOfButtons() const;

    /// The background's height for the rows that show now.
    int BackgroundHeight(bool tutorialCompleted) const;

private:
    Ref<SettingsButton> AddButton(const char* objectName, struct SettingsButtonPayload payload);
    Ref<SceneObject> AddDivider();
    /// The rows, top to bottom, in groups set apart by dividers.
    void BuildRows();
    void AddSoundAndTouchRows();
    void AddPlaceRows();
    void AddCloudSaveRow();
    void AddSocialRows();
    void AddReminderRow();
    void AddHelpRows();
    void UpdateVisibility(bool tutorialCompleted);
    void UpdateReminderVisibility();
    void SetBackgroundHeight(bool tutorialCompleted);
    void OnApplicationResumed();
    void RestoreScrollPosition();
    void SaveScrollPosition();

    Ref<Sprite> _fill;
    Ref<Sprite> _outline;
    Ref<VerticalLayout> _layout;
    Ref<Label> _titleLabel;
    Ref<Label> _version;
    Ref<Label> _contactInfo;
    Ref<ScrollPane> _scrollView;
    Ref<Panel> _panel;
    Ref<SceneObject> _debugButton;
    Ref<SceneObject> _settingsButtonPrefab;
    Ref<SceneObject> _facebookLoginButtonPrefab;
    Ref<SceneObject> _settingsDividerPrefab;

    Ref<SettingsButton> _languageSelectionButton;
    Ref<SettingsButton> _onlineSaveButton;
    Ref<SettingsButton> _facebookLogoutButton;
    Ref<SettingsLogInFacebookButton> _facebookLoginButton;
    Ref<SettingsButton> _topRunChallengersButton;
    Ref<SettingsButton> _reminderButton;
    Ref<SettingsButton> _supportButton;
    Ref<SettingsButton> _withdrawConsentButton;
    std::vector<Ref<SceneObject>> _extraDividers;

    float _lastScrollPositionY = 0;
    float _instantiatedPanelYPosition = 0;
    int _previousButtonAmount = 0;
};

}  // namespace zemlin
