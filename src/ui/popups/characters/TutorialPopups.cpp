/*
 * Runs the tutorial popups on one shared base. Init in the base builds the panel for the text
 * lines, each kind's Show then picks the character and fills the labels and that panel, and the
 * click handlers log the answer and close the popup. Kinds that lead somewhere push their screen
 * before closing. The hoverboard popup differs most: its texts and analytics name depend on the
 * player's history, and its reward is paid in Hide. Init has to run before Show, or there is no
 * panel to write to.
 */
#include "ui/popups/characters/TutorialPopups.h"

#include "analytics/Flurry.h"
#include "data/catalogues/CharacterId.h"
#include "data/catalogues/UpgradeType.h"
#include "data/consumables/SellableConsumable.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "meta/missions/Achievements.h"
#include "meta/missions/tutorial/TutorialMultilineLabelsHelper.h"
#include "save/facades/InventorySave.h"
#include "social/SocialManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/menus/challenges/ChallengesScreen.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

ENGINE_REGISTER(TutorialPopup);
ENGINE_REGISTER(TutorialMissionPopup);
ENGINE_REGISTER(TutorialFacebookPopup);
ENGINE_REGISTER(TutorialHoverboardPopup);
ENGINE_REGISTER(TutorialEndGameMissionPopup);
ENGINE_REGISTER(TutorialCollectFromFriendsPopup);

namespace {

void OpenMissionsPage() {
    ChallengesScreen::SetPageIndex(ChallengesScreen::PageIndex::MissionsPage);
    Navigation::PushScreen(UIScreens::CHALLENGES_SCREEN);
}

// The ignore flag is raised before the push, and both callers close their popup after this
// returns, so the request is in place ahead of that close.
void PushLeaderboard() {
    Navigation::SetIgnoreLastPopupClosed(true);
    Navigation::PushScreen(UIScreens::LEADERBOARD_SCREEN);
}

// A free function that holds no pointer to the popup, so a login answer that comes after the popup
// has closed touches none of its members.
void ReportFacebookLogIn(bool loggedIn) {
    Navigation::FacebookLogIn(loggedIn);
}

}  // namespace

void TutorialPopup::Describe(TypeBuilder<TutorialPopup>& type) {
    // The handlers are registered here once for all kinds. A pointer to a virtual member function
    // still dispatches on the object's real type, so an override of OkClicked or CloseClicked is
    // reached without the kind registering it again.
    type.Base<CharacterPopup>()
        .Field("_centerAnchor", &TutorialPopup::_centerAnchor)
        .Field("_tutorialMultiLinesPrefab", &TutorialPopup::_tutorialMultiLinesPrefab)
        .Handler("OkClicked", &TutorialPopup::OkClicked)
        .Handler("CloseClicked", &TutorialPopup::CloseClicked);
}

// PanelPosition is virtual, so a kind can move its panel: the Facebook popup passes (0, -54, 0),
// while the others pass no position. Without an anchor the helper stays unset and the lines are
// skipped later.
void TutorialPopup::Init() {
    if (_centerAnchor) {
        _tutorialLinesHelper =
            TutorialMultilineLabelsHelper::AddToSceneObject(*_centerAnchor, _tutorialMultiLinesPrefab, PanelPosition());
    }
}

void TutorialPopup::SetLines(const char* const (&keys)[6]) {
    if (_tutorialLinesHelper) {
        _tutorialLinesHelper->SetText(keys[0], keys[1], keys[2], keys[3], keys[4], keys[5]);
    }
}

void TutorialPopup::CloseThis() {
    // An empty `screenName` falls back to the name of the scene object, which then has to match
    // the name the popup was opened under.
    Navigation::CloseActivePopups(screenName.empty() ? Owner().Name() : screenName);
}

std::string TutorialPopup::FlurryPopupName() const {
    return UIScreens::GetFlurryPopUpWithOkAndCloseName(Owner().Name());
}

// Logs through the virtual FlurryPopupName, so a kind changes its reported name by overriding that
// method and leaves the sending alone.
void TutorialPopup::SendOk() const {
    Flurry::LogOkPressedOnPopup(FlurryPopupName());
}

void TutorialPopup::SendCancel() const {
    Flurry::LogClosePressedOnPopup(FlurryPopupName());
}

void TutorialPopup::OkClicked() {
    SendOk();
    CloseThis();
}

void TutorialPopup::CloseClicked() {
    SendCancel();
    CloseThis();
}

void TutorialMissionPopup::Describe(TypeBuilder<TutorialMissionPopup>& type) {
    type.Base<TutorialPopup>()
        .Field("_calloutLabel", &TutorialMissionPopup::_calloutLabel)
        .Field("_buttonText", &TutorialMissionPopup::_buttonText);
}

void TutorialMissionPopup::Show() {
    SetCharacter(CharacterId::king, CHARACTER_SCALE, Vec2{42, -3});
    SetText(_calloutLabel, "POPUP_TUTORIAL_MISSIONS_TITLE_1");
    SetLines({"POPUP_TUTORIAL_MISSIONS_LINE1BIG", "POPUP_TUTORIAL_MISSIONS_LINE1SMALL",
              "POPUP_TUTORIAL_MISSIONS_LINE2BIG", "POPUP_TUTORIAL_MISSIONS_LINE2SMALL",
              "POPUP_TUTORIAL_MISSIONS_LINE3BIG", "POPUP_TUTORIAL_MISSIONS_LINE3SMALL"});
    SetText(_buttonText, "POPUP_TUTORIAL_MISSIONS_BUTTON");
}

// The base's steps are repeated here, not called, because the missions page has to be pushed
// before the popup closes. CloseClicked is inherited, so closing goes nowhere else.
void TutorialMissionPopup::OkClicked() {
    OpenMissionsPage();
    SendOk();
    CloseThis();
}

void TutorialFacebookPopup::Describe(TypeBuilder<TutorialFacebookPopup>& type) {
    type.Base<TutorialPopup>()
        .Field("_buttonLabel", &TutorialFacebookPopup::_buttonLabel)
        .Field("_disclaimerLabel", &TutorialFacebookPopup::_disclaimerLabel)
        .Field("_calloutLabel", &TutorialFacebookPopup::_calloutLabel);
}

void TutorialFacebookPopup::Show() {
    SetCharacter(CharacterId::tricky, CHARACTER_SCALE, Vec2{38, 3});
    SetText(_calloutLabel, "POPUP_TUTORIAL_FACEBOOK_CALLOUT");
    SetLines({"POPUP_TUTORIAL_FACEBOOK_LINE1_BIG", "POPUP_TUTORIAL_FACEBOOK_LINE1_SMALL",
              "POPUP_TUTORIAL_FACEBOOK_LINE2_BIG", "POPUP_TUTORIAL_FACEBOOK_LINE2_SMALL",
              "POPUP_TUTORIAL_FACEBOOK_LINE3_BIG", "POPUP_TUTORIAL_FACEBOOK_LINE3_SMALL"});
    SetText(_buttonLabel, "SOCIAL_BUTTON_JOIN_FRIENDS");
    SetText(_disclaimerLabel, "POPUP_TUTORIAL_FACEBOOK_DISCLAIMER");
}

// The leaderboard is pushed whatever becomes of the login: it does not wait for the callback, and
// a missing SocialManager merely skips the login.
void TutorialFacebookPopup::OkClicked() {
    PushLeaderboard();
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        social->FacebookLogin(&ReportFacebookLogIn);
    }
    SendOk();
    CloseThis();
}

void TutorialFacebookPopup::CloseClicked() {
    PushLeaderboard();
    SendCancel();
    CloseThis();
}

void TutorialHoverboardPopup::Describe(TypeBuilder<TutorialHoverboardPopup>& type) {
    type.Base<TutorialPopup>()
        .Field("_calloutLabel", &TutorialHoverboardPopup::_calloutLabel)
        .Field("_subtitleLabel", &TutorialHoverboardPopup::_subtitleLabel)
        .Field("_labelLayout", &TutorialHoverboardPopup::_labelLayout)
        .Field("_buttonLabel", &TutorialHoverboardPopup::_buttonLabel);
}

void TutorialHoverboardPopup::Show() {
    SetCharacter(CharacterId::slick, CHARACTER_SCALE, Vec2{42, -6});
    SetText(_buttonLabel, "POPUP_TUTORIAL_HOVERBOARD_BUTTON");
    // A player who has ridden boards has only never bought one.
    const bool usedBefore = Achievements::GetNumberOfHoverboardsUsed() != 0;
    const char* const kind = usedBefore ? "NEVER_BOUGHT" : "NEVER_USED";
    const std::string prefix = std::string("POPUP_TUTORIAL_HOVERBOARD_") + kind;
    SetText(_calloutLabel, prefix + "_CALLOUT");
    SetText(_subtitleLabel, prefix + "_SUBTITLE");
    // FlurryPopupName appends this to "POPUP Screen ", so Show must have run before an answer is
    // logged; until then the name ends after the prefix. A first-time player is reported as "POPUP
    // Screen GuidelineHoverboardNeverUsed".
    _hoverboardScreenType = usedBefore ? "GuidelineHoverboardNeverBought" : "GuidelineHoverboardNeverUsed";
    Align(_labelLayout);
    const std::string line2Big = prefix + "_LINE2_BIG";
    const std::string line2Small = prefix + "_LINE2_SMALL";
    if (_tutorialLinesHelper) {
        _tutorialLinesHelper->SetText("POPUP_TUTORIAL_HOVERBOARD_LINE1_BIG", "POPUP_TUTORIAL_HOVERBOARD_LINE1_SMALL",
                                      line2Big, line2Small, "POPUP_TUTORIAL_HOVERBOARD_LINE3_BIG",
                                      "POPUP_TUTORIAL_HOVERBOARD_LINE3_SMALL");
    }
}

void TutorialHoverboardPopup::OkClicked() {
    SendOk();
    CloseThis();
}

void TutorialHoverboardPopup::CloseClicked() {
    SendCancel();
    CloseThis();
}

// Pays the free boards here and not in the click handlers, so OK and close give the same reward.
void TutorialHoverboardPopup::Hide() {
    HideCharacter();
    InventorySave::IncreaseAmount(UpgradeType::hoverboard, NUMBER_OF_FREE_HOVERBOARDS);
    // The boards are already saved at this point; without a Navigation instance the player still
    // gets them, and just the announcement is skipped. The slide-in shows the same constant that
    // was added, so the two amounts cannot drift apart.
    if (Navigation::IsInstanced()) {
        SlideIn slideIn;
        slideIn.type = SlideInData::SlideInType::VideoPayout;
        slideIn.consumableReward = SellableConsumable::hoverboard();
        slideIn.value = NUMBER_OF_FREE_HOVERBOARDS;
        Navigation::QueueSlideIn(slideIn);
        Navigation::QueuePopup(UIScreens::CONSUMABLES_POPUP);
    }
}

void TutorialEndGameMissionPopup::Describe(TypeBuilder<TutorialEndGameMissionPopup>& type) {
    type.Base<TutorialPopup>()
        .Field("_calloutLabel", &TutorialEndGameMissionPopup::_calloutLabel)
        .Field("_calloutSubtitle", &TutorialEndGameMissionPopup::_calloutSubtitle)
        .Field("_labelLayout", &TutorialEndGameMissionPopup::_labelLayout)
        .Field("_buttonText", &TutorialEndGameMissionPopup::_buttonText);
}

void TutorialEndGameMissionPopup::Show() {
    SetCharacter(CharacterId::lucy, CHARACTER_SCALE, Vec2{38, 7});
    SetText(_calloutLabel, "POPUP_TUTORIAL_END_GAME_MISSION_CALLOUT");
    SetText(_calloutSubtitle, "POPUP_TUTORIAL_END_GAME_MISSION_SUBTITLE");
    // Aligned after both callout texts are set, so that the layout works with the new texts and
    // not the previous ones.
    Align(_labelLayout);
    SetLines({"POPUP_TUTORIAL_END_GAME_MISSION_LINE1_BIG", "POPUP_TUTORIAL_END_GAME_MISSION_LINE1_SMALL",
              "POPUP_TUTORIAL_END_GAME_MISSION_LINE2_BIG", "POPUP_TUTORIAL_END_GAME_MISSION_LINE2_SMALL",
              "POPUP_TUTORIAL_END_GAME_MISSION_LINE3_BIG", "POPUP_TUTORIAL_END_GAME_MISSION_LINE3_SMALL"});
    SetText(_buttonText, "POPUP_TUTORIAL_END_GAME_MISSION_BUTTON");
}

// Leads to the same missions page as TutorialMissionPopup, again pushing it before the popup
// closes.
void TutorialEndGameMissionPopup::OkClicked() {
    OpenMissionsPage();
    SendOk();
    CloseThis();
}

void TutorialCollectFromFriendsPopup::Describe(TypeBuilder<TutorialCollectFromFriendsPopup>& type) {
    type.Base<TutorialPopup>()
        .Field("_topTitle", &TutorialCollectFromFriendsPopup::_topTitle)
        .Field("_buttonText", &TutorialCollectFromFriendsPopup::_buttonText);
}

// This kind supplies texts alone; both of its answers are the base's, which log and close without
// opening another screen.
void TutorialCollectFromFriendsPopup::Show() {
    SetCharacter(CharacterId::slick, CHARACTER_SCALE, Vec2{39, -5});
    SetText(_topTitle, "POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_TITLE");
    SetText(_buttonText, "POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_BUTTON");
    SetLines({"POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE1BIG", "POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE1SMALL",
              "POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE2BIG", "POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE2SMALL",
              "POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE3BIG", "POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE3SMALL"});
}

}  // namespace zemlin
