/*
 * Drives a menu button that can carry an info icon for a feature not yet introduced, and two
 * labels that mirror saved values. Each time the button is enabled it asks the onboarding save
 * whether an introduction is due, and if so shows the icon and animates it frame by frame. A tap
 * then consumes the icon and opens the introduction, which is recorded as shown; without an icon
 * the tap goes to the button's usual screen or popup. The labels subscribe to save events when
 * enabled, draw the current value at once, and unsubscribe when disabled.
 */
#include "ui/screens/GuidelineButton.h"

#include <string>

#include <fmt/core.h>

#include "analytics/Flurry.h"
#include "data/options/AgeRestriction.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "meta/tournaments/TopRunMaintenance.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/helpers/IconPulse.h"
#include "ui/menus/challenges/ChallengesScreen.h"

namespace zemlin {

ENGINE_REGISTER(GuidelineButton);
ENGINE_REGISTER(FrontHighscoreLabel);
ENGINE_REGISTER(UIHoverboardUpdateLabel);

namespace {

// Part of a key kept in the preferences: with another suffix the stored values are no longer
// found, and each icon pops in as if for the first time.
constexpr char SCALED_SUFFIX[] = "hasScaled";
constexpr char FOOTER_CLICKED_EVENT[] = "FrontScreenButtonWithFooterClicked";

// Compares for a different version, not a newer one, so any change of the constant makes the
// introduction due again, even for players who saw the last one.
bool TournamentIntroductionDue() {
    return OnboardingSave::lastShownTopRunIntroPopupVersionNumber() !=
               GuidelineButton::TOURNAMENT_INTRODUCTION_VERSION &&
           !TopRunMaintenance::IsActive();
}

bool FacebookIntroductionDue() {
    return OnboardingSave::shouldShowFacebookPopup() && !OnboardingSave::hasShownFacebookPopup() &&
           !AgeRestriction::isRestricted();
}

bool CollectIntroductionDue() {
    return OnboardingSave::shouldShowCollectPopup() && !OnboardingSave::hasShownCollectPopup() &&
           !AgeRestriction::isRestricted();
}

void PushScreen(std::string_view name) {
    Navigation::PushScreen(name);
}

void QueuePopup(std::string_view name) {
    Navigation::QueuePopup(name);
}

}  // namespace

void GuidelineButton::Describe(TypeBuilder<GuidelineButton>& type) {
    type.Base<Component>()
        .Field("_infoSprite", &GuidelineButton::_infoSprite)
        .Field("_infoSpriteOverlay", &GuidelineButton::_infoSpriteOverlay)
        .Field("_breadcrumb", &GuidelineButton::_breadcrumb)
        .Field("_discount", &GuidelineButton::_discount)
        .Field("_startScale", &GuidelineButton::_startScale)
        .Field("_endScale", &GuidelineButton::_endScale)
        .Field("guidelineButtonType", &GuidelineButton::guidelineButtonType)
        .Handler("OnClick", &GuidelineButton::OnClick);
}

// Keeps the icon dark from creation until the first enabling has decided about it.
void GuidelineButton::WhenCreated() {
    ShowSprites(false);
}

void GuidelineButton::WhenEnabled() {
    if (!_hasInited) {
        _hasInited = true;
        InitAnimation();
    }
    // DetermineVisibility switches the icon on but never off, so an icon left from the last time
    // must be hidden first.
    ShowSprites(false);
    DetermineVisibility();
}

// Asked afresh on each enabling, because the flags change as introductions are wanted or shown. A
// type that serves several introductions shows its icon while at least one is due.
bool GuidelineButton::ShouldInfoIconShow() const {
    switch (guidelineButtonType) {
        case GuidelineButtonType::Hoverboard:
            return OnboardingSave::shouldShowHoverboardPopup() && !OnboardingSave::hasShownHoverboardPopup();
        case GuidelineButtonType::FacebookOrCollect:
            // A fresh install holds back only the tournament; the other two introductions can
            // still raise the icon.
            return (TournamentIntroductionDue() && !UserSave::isFreshInstall()) || FacebookIntroductionDue() ||
                   CollectIntroductionDue();
        case GuidelineButtonType::Mission1:
            return OnboardingSave::shouldShowMissionIntroPopup() && !OnboardingSave::hasShownMissionIntroPopup();
        // No icon is raised for these two, so their taps go on to Navigate.
        case GuidelineButtonType::PlayerMenuIntroduction:
        case GuidelineButtonType::ShopMenuIntroduction:
            return false;
        case GuidelineButtonType::NotSet:
            break;
    }
    QuexDebug::LogError("A guideline button wiggler is not set properly.", this);
    return false;
}

// The breadcrumb is the icon's opposite and follows either answer; the discount is only ever
// switched off here.
void GuidelineButton::DetermineVisibility() {
    const bool shows = ShouldInfoIconShow();
    if (shows) {
        EnableInfoIcon();
        if (_discount) {
            _discount->SetActive(false);
        }
    }
    if (_breadcrumb) {
        _breadcrumb->SetActive(!shows);
    }
}

// Switches the objects that own the sprites, while ConsumeIcon and EnableInfoIcon switch the
// sprites themselves. The icon is visible only with both on.
void GuidelineButton::ShowSprites(bool shown) {
    for (const Ref<Sprite>& sprite : {_infoSprite, _infoSpriteOverlay}) {
        if (sprite) {
            sprite->Owner().SetActive(shown);
        }
    }
}

// The starting look: the base sprite opaque, the overlay above it clear. The animation later
// changes the alpha of the overlay alone.
void GuidelineButton::InitAnimation() {
    if (_infoSprite) {
        _infoSprite->SetAlpha(1);
    }
    if (_infoSpriteOverlay) {
        _infoSpriteOverlay->SetAlpha(0);
    }
}

void GuidelineButton::EnableInfoIcon() {
    _showIcon = true;
    ShowSprites(true);
    // A tap that consumed an earlier icon switched the sprites themselves off; without this the next introduction
    // would be invisible and still take the tap.
    for (const Ref<Sprite>& sprite : {_infoSprite, _infoSpriteOverlay}) {
        if (sprite) {
            sprite->SetEnabled(true);
        }
    }
    // An animation that survived a disabling goes on where it was, and the stored count below
    // stays untouched.
    if (_animationState != AnimationState::None) {
        return;
    }
    // One key per button type, so buttons of the same type share the count, and it outlasts the
    // session. For FacebookOrCollect the first start finds no key, stores 1 and pops in; the
    // second finds 1, stores 2 and pops in; from the third on it only blinks. Other types stay at
    // 1 and blink from the second start.
    const std::string key = EnumName(guidelineButtonType) + SCALED_SUFFIX;
    if (!Preferences::Has(key)) {
        Preferences::SetInteger(key, 1);
        SetAnimationState(AnimationState::Scaling);
    } else if (guidelineButtonType == GuidelineButtonType::FacebookOrCollect && Preferences::Integer(key) == 1) {
        // The button leads to more than one introduction, and pops in again for the second.
        Preferences::SetInteger(key, 2);
        SetAnimationState(AnimationState::Scaling);
    } else {
        SetAnimationState(AnimationState::Blinking);
    }
}

// Replays the pop-in without touching the stored count or `_showIcon`, so what a tap does stays
// the same.
void GuidelineButton::ForceAnimation() {
    InitAnimation();
    SetAnimationState(AnimationState::Scaling);
}

// The time counts from the start of a state, so state and time must change together.
void GuidelineButton::SetAnimationState(AnimationState state) {
    _animationState = state;
    _currentAnimationTime = 0;
}

void GuidelineButton::EachFrame() {
    if (_animationState == AnimationState::None) {
        return;
    }
    // The step is given the time within the current state and returns the state to go on with.
    // Both sprites take the scale, so that the overlay keeps covering the base.
    const AnimationState next = StepIconIntroduction(
        _animationState, _currentAnimationTime, {SCALE_DURATION, BLINK_DURATION, WAIT_DURATION}, _startScale, _endScale,
        [this](Vec3 scale) {
            for (const Ref<Sprite>& sprite : {_infoSprite, _infoSpriteOverlay}) {
                if (sprite) {
                    sprite->Node().SetLocalScale(scale);
                }
            }
        },
        [this](float alpha) {
            if (_infoSpriteOverlay) {
                _infoSpriteOverlay->SetAlpha(alpha);
            }
        });
    if (next != _animationState) {
        SetAnimationState(next);
    }
    // Added after the step, so an animation's first step sees 0. After a change of state the time
    // was just zeroed, and the new state's first step sees one frame, about 0.016 at 60 frames a
    // second. Unscaled, so a slowed or paused game time doesn't hold the icon.
    _currentAnimationTime += Time::UnscaledDelta();
}

void GuidelineButton::OnClick() {
    if (_showIcon) {
        // Consumed before anything opens, so the next tap navigates unless the icon has been
        // raised again.
        ConsumeIcon();
        OpenIntroduction();
        return;
    }
    Navigate();
}

void GuidelineButton::ConsumeIcon() {
    _showIcon = false;
    for (const Ref<Sprite>& sprite : {_infoSprite, _infoSpriteOverlay}) {
        if (sprite) {
            sprite->SetEnabled(false);
        }
    }
    if (_infoSpriteOverlay) {
        // InitAnimation runs only on the first enabling, so an overlay caught in mid-blink must be
        // cleared here or the next icon would start with it.
        _infoSpriteOverlay->SetAlpha(0);
    }
    // With None, EnableInfoIcon starts a new animation for the next introduction instead of
    // returning early.
    _animationState = AnimationState::None;
}

// Records each introduction as shown and no longer wanted, which is what keeps ShouldInfoIconShow
// from raising the icon for it again.
void GuidelineButton::OpenIntroduction() {
    switch (guidelineButtonType) {
        case GuidelineButtonType::FacebookOrCollect:
            // One introduction per tap, in the order collect, Facebook, tournament. Those further
            // down keep their flags and can raise the icon at a later enabling.
            if (OnboardingSave::shouldShowCollectPopup()) {
                PushScreen(UIScreens::FRIENDS_SCREEN);
                QueuePopup(UIScreens::TUTORIAL_COLLECT_FROM_FRIENDS);
                OnboardingSave::SetHasShownCollectPopup(true);
                OnboardingSave::SetShouldShowCollectPopup(false);
            } else if (OnboardingSave::shouldShowFacebookPopup() && !AgeRestriction::isRestricted()) {
                PushScreen(UIScreens::FRIENDS_SCREEN);
                QueuePopup(UIScreens::TUTORIAL_FACEBOOK_POPUP);
                OnboardingSave::SetHasShownFacebookPopup(true);
                OnboardingSave::SetShouldShowFacebookPopup(false);
            } else if (TournamentIntroductionDue()) {
                PushScreen(UIScreens::TOPRUN_SCREEN);
                QueuePopup(UIScreens::TOPRUN_POPUP);
                OnboardingSave::SetLastShownTopRunIntroPopupVersionNumber(TOURNAMENT_INTRODUCTION_VERSION);
            }
            break;
        case GuidelineButtonType::Mission1:
            if (OnboardingSave::shouldShowMissionIntroPopup()) {
                QueuePopup(UIScreens::TUTORIAL_MISSION);
                OnboardingSave::SetHasShownMissionIntroPopup(true);
                OnboardingSave::SetShouldShowMissionIntroPopup(false);
            } else {
                // The introduction may have lost its flag since the icon came up; the tap then
                // leads where it would without the icon.
                PushScreen(UIScreens::CHALLENGES_SCREEN);
            }
            break;
        case GuidelineButtonType::Hoverboard:
            QueuePopup(UIScreens::TUTORIAL_HOVERBOARDS);
            OnboardingSave::SetHasShownHoverboardPopup(true);
            OnboardingSave::SetShouldShowHoverboardPopup(false);
            break;
        case GuidelineButtonType::PlayerMenuIntroduction:
        case GuidelineButtonType::ShopMenuIntroduction:
            break;
        case GuidelineButtonType::NotSet:
            QuexDebug::LogError("A guideline button wiggler is not set properly.", this);
            break;
    }
}

// The hoverboard type opens a popup and logs nothing; the others push a screen and log the tap.
void GuidelineButton::Navigate() {
    std::string screen;
    switch (guidelineButtonType) {
        case GuidelineButtonType::Hoverboard:
            QueuePopup(UIScreens::CONSUMABLES_POPUP);
            return;
        case GuidelineButtonType::FacebookOrCollect:
            screen = UIScreens::friendsMenu_lastScreen;
            break;
        case GuidelineButtonType::Mission1:
            PushScreen(UIScreens::CHALLENGES_SCREEN);
            // Here the event carries the name of the page within the screen, where the other types
            // send the screen's name.
            Flurry::LogEventWithAParameter(
                FOOTER_CLICKED_EVENT, "Screen Name",
                EnumName(static_cast<ChallengesScreen::PageIndex>(ChallengesScreen::GetPageIndex())));
            return;
        case GuidelineButtonType::PlayerMenuIntroduction:
            screen = UIScreens::meMenu_lastScreen;
            break;
        case GuidelineButtonType::ShopMenuIntroduction:
            screen = UIScreens::shopMenu_lastScreen;
            break;
        case GuidelineButtonType::NotSet:
            // Already logged as an error when the button was enabled.
            return;
    }
    // `screen` is a copy, so the event names the screen that was pushed even if the push changes
    // the remembered one.
    PushScreen(screen);
    Flurry::LogEventWithAParameter(FOOTER_CLICKED_EVENT, "Screen Name", screen);
}

// The high score.

void FrontHighscoreLabel::Describe(TypeBuilder<FrontHighscoreLabel>& type) {
    type.Base<Component>()
        .Field("_titleLabel", &FrontHighscoreLabel::_titleLabel)
        .Field("_scoreLabel", &FrontHighscoreLabel::_scoreLabel);
}

// Pads with zeros to at least four characters and never cuts: 57 gives "0057", 12345 stays
// "12345".
std::string FrontHighscoreLabel::FormatScore(int score) {
    return fmt::format("{:04d}", score);
}

void FrontHighscoreLabel::WhenEnabled() {
    PlayerSave::highScoreChanged.Add(this, &FrontHighscoreLabel::UpdateHighScore);
    AppRefreshHandler::hasRefreshed.Add(this, [this](RefreshType) { OnRefresh(); });
    // Catches up on what changed while the label was disabled and heard no events.
    OnRefresh();
}

void FrontHighscoreLabel::WhenDisabled() {
    PlayerSave::highScoreChanged.Remove(this, &FrontHighscoreLabel::UpdateHighScore);
    // The handler was added as a lambda, which can't be named again for a removal, so it goes by
    // its owner.
    AppRefreshHandler::hasRefreshed.RemoveAll(this);
}

void FrontHighscoreLabel::OnRefresh() {
    UpdateTitleLabel();
    UpdateHighScore();
}

// The title is fetched again on each refresh, so a changed text shows without creating the label
// anew.
void FrontHighscoreLabel::UpdateTitleLabel() {
    if (_titleLabel) {
        _titleLabel->SetText(Strings::Get(StringID::FRONT_UI_SCORE_TITLE));
    }
}

void FrontHighscoreLabel::UpdateHighScore() {
    if (_scoreLabel) {
        _scoreLabel->SetText(FormatScore(PlayerSave::highScore()));
    }
}

// The hoverboards.

void UIHoverboardUpdateLabel::Describe(TypeBuilder<UIHoverboardUpdateLabel>& type) {
    type.Base<Component>();
}

void UIHoverboardUpdateLabel::WhenCreated() {
    _amountLabel = Owner().Get<Label>();
}

void UIHoverboardUpdateLabel::WhenEnabled() {
    InventorySave::powerupsChanged.Add(this, &UIHoverboardUpdateLabel::UpdateLabels);
    // Draws the first amount through the event's own handler, since the event reports only later
    // changes.
    UpdateLabels(UpgradeType::hoverboard, InventorySave::GetAmount(UpgradeType::hoverboard));
}

void UIHoverboardUpdateLabel::WhenDisabled() {
    InventorySave::powerupsChanged.Remove(this, &UIHoverboardUpdateLabel::UpdateLabels);
}

// The event also reports other powerups; without the check on the type their amounts would
// overwrite the hoverboards'.
void UIHoverboardUpdateLabel::UpdateLabels(UpgradeType type, int amount) {
    if (type == UpgradeType::hoverboard && _amountLabel) {
        _amountLabel->SetText(std::to_string(amount));
    }
}

}  // namespace zemlin
