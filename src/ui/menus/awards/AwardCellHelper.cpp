/*
 * Binds an award to a reusable list cell and plays the flash and sound for a tier that was just
 * collected. InitCell is the way in: it takes a snapshot of the award's state, its preview and the
 * login, then sets visibility, content and colours in that order, all led by the one state that
 * GetCellState picks. A click on the collect button builds a celebration reward from the award,
 * pays the award out and marks it as in preview, so that a later bind plays the flash. The two
 * steps of the flash share one progress value and must not overlap.
 */
#include "ui/menus/awards/AwardCellHelper.h"

#include <algorithm>
#include <string>

#include "analytics/Flurry.h"
#include "data/colors/GlobalColors.h"
#include "data/texts/Strings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/Slider.h"
#include "foundation/time/CDateTime.h"
#include "meta/awards/Award.h"
#include "meta/awards/display/AwardCollectibleHelper.h"
#include "meta/awards/display/AwardTierHelper.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "presentation/audio/AudioClipInfo.h"
#include "presentation/audio/So.h"
#include "social/SocialManager.h"
#include "ui/Navigation.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/menus/awards/AwardIcon.h"
#include "ui/menus/awards/AwardsScreen.h"

namespace zemlin {

ENGINE_REGISTER(AwardCellHelper);

using State = AwardCellHelper::AwardCellState;

namespace {

// The fade speeds are what a factor from 0 to 1 gains per second: 3.0 fades in within about a
// third of a second, 0.8 fades out in 1.25 seconds. With the half second between them, a flash
// takes about 2.1 seconds.
constexpr float FADE_IN_SPEED = 3.0f;
constexpr float FADE_OUT_SPEED = 0.8f;
constexpr float MARKER_SHOWN_SECONDS = 0.5f;

// Both states share the completed colours, backgrounds and markup. They differ in that
// PreviewFinished still shows the expanded part of the cell.
bool IsFinishedLook(State state) {
    return state == State::PreviewFinished || state == State::Finished;
}

// A missing or hidden layout is skipped, so a caller has to show the contents before it calls
// this.
void AlignIfShown(const Ref<Layout>& layout) {
    if (layout && layout->Owner().IsActive()) {
        layout->Align();
    }
}

}  // namespace

// Members are described under their own names as strings, which the compiler does not compare with
// the members, so a rename has to be made in both places to keep them equal.
void AwardCellHelper::Describe(TypeBuilder<AwardCellHelper>& type) {
    type.Field("_mainTierGoalSpriteNames", &AwardCellHelper::_mainTierGoalSpriteNames)
        .Field("_mysteryBoxIconNames", &AwardCellHelper::_mysteryBoxIconNames)
        .Field("soundVolume", &AwardCellHelper::soundVolume)
        .Field("soundPitch", &AwardCellHelper::soundPitch)
        .Field("_mainGoalElementsHelper", &AwardCellHelper::_mainGoalElementsHelper)
        .Field("_mainGoalIcon", &AwardCellHelper::_mainGoalIcon)
        .Field("_goalIcons", &AwardCellHelper::_goalIcons)
        .Field("_tierIconHelpers", &AwardCellHelper::_tierIconHelpers)
        .Field("_notTieredParent", &AwardCellHelper::_notTieredParent)
        .Field("_tierEffectSprite", &AwardCellHelper::_tierEffectSprite)
        .Field("_noTierEffectSprite", &AwardCellHelper::_noTierEffectSprite)
        .Field("_expandedParent", &AwardCellHelper::_expandedParent)
        .Field("_tierIconsParent", &AwardCellHelper::_tierIconsParent)
        .Field("_title", &AwardCellHelper::_title)
        .Field("_description", &AwardCellHelper::_description)
        .Field("_goalIconsParent", &AwardCellHelper::_goalIconsParent)
        .Field("_cellBackground", &AwardCellHelper::_cellBackground)
        .Field("_progressBarParent", &AwardCellHelper::_progressBarParent)
        .Field("_progressBar", &AwardCellHelper::_progressBar)
        .Field("_progressBarFill", &AwardCellHelper::_progressBarFill)
        .Field("_progressText", &AwardCellHelper::_progressText)
        .Field("_previewCompletedLabel", &AwardCellHelper::_previewCompletedLabel)
        .Field("_rewardParent", &AwardCellHelper::_rewardParent)
        .Field("_rewardLayout", &AwardCellHelper::_rewardLayout)
        .Field("_rewardAmount", &AwardCellHelper::_rewardAmount)
        .Field("_rewardBigBackground", &AwardCellHelper::_rewardBigBackground)
        .Field("_progressIconsBackground", &AwardCellHelper::_progressIconsBackground)
        .Field("_collectButton", &AwardCellHelper::_collectButton)
        .Field("_collectButtonLabel", &AwardCellHelper::_collectButtonLabel)
        .Field("_sticker", &AwardCellHelper::_sticker)
        .Field("_newStickerIcon", &AwardCellHelper::_newStickerIcon)
        .Field("_collectStickerIcon", &AwardCellHelper::_collectStickerIcon)
        .Field("_socialLock", &AwardCellHelper::_socialLock)
        .Field("_loginButton", &AwardCellHelper::_loginButton)
        .Field("_loginButtonFill", &AwardCellHelper::_loginButtonFill)
        .Field("_loginContents", &AwardCellHelper::_loginContents)
        .Field("_loginLabel", &AwardCellHelper::_loginLabel)
        .Field("_loginLayout", &AwardCellHelper::_loginLayout)
        .Field("_connectingContents", &AwardCellHelper::_connectingContents)
        .Field("_connectingLabel", &AwardCellHelper::_connectingLabel)
        .Field("_connectingLayout", &AwardCellHelper::_connectingLayout)
        .Field("_mysteryBoxIcon", &AwardCellHelper::_mysteryBoxIcon)
        .Field("_mysteryBoxArrowBackground", &AwardCellHelper::_mysteryBoxArrowBackground)
        .Field("_wiggleAnimation", &AwardCellHelper::_wiggleAnimation)
        .Field("_tierUnlockSound", &AwardCellHelper::_tierUnlockSound)
        .Handler("CollectRewardClicked", &AwardCellHelper::CollectRewardClicked)
        .Handler("FacebookLoginClicked", &AwardCellHelper::FacebookLoginClicked);
}

// What the cell shows.

State AwardCellHelper::GetCellState(const Award& award, bool isConnectedToFacebook) {
    switch (award.awardState()) {
        case AwardState::InProgress:
            // The login check comes before the preview check, so an award that needs the network
            // stays locked without a connection even while it is in preview.
            if (award.awardsData().useFacebook && !isConnectedToFacebook) {
                return State::SocialNetworksLocked;
            }
            return award.isInPreview() ? State::PreviewInProgress : State::InProgress;
        case AwardState::Collectible:
            return State::Collectible;
        case AwardState::Finished:
            return award.isInPreview() ? State::PreviewFinished : State::Finished;
        default:
            return State::NotSet;
    }
}

// The active tier is the one being worked on, so the marker to flash belongs to the tier before
// it: with Gold active, that is marker 1. Diamond can be active both while it is open and when it
// is finished, so there the award's state decides between marker 2 and marker 3.
int AwardCellHelper::GetNbToAnimate(const Award& award) {
    switch (award.activeTierType()) {
        case AwardTierType::Gold:
            return 1;
        case AwardTierType::Diamond:
            return award.awardState() == AwardState::Finished ? 3 : 2;
        default:
            return 0;
    }
}

// Markers count from 0, hence the subtraction: a tier of value 3 gives 2, so SetupTierMarkers
// shows markers 0 and 1 as complete and 2 as next. A finished diamond award returns the tier's
// full value, one past its own marker, so that this marker counts as complete too.
int AwardCellHelper::GetTierNumberToEnable(const Award& award) {
    if (award.awardState() == AwardState::Finished && award.HasCompletedTierExact(AwardTierType::Diamond)) {
        return static_cast<int>(AwardTierType::Diamond);
    }
    return static_cast<int>(award.activeTierType()) - 1;
}

// The diamond variants are for the main icon alone; the small goal icons pass false for
// forMainIcon and get the plain ones. The finished look has a single background, so the tier makes
// no difference there.
std::string_view AwardCellHelper::FindBackgroundToUse(State state, bool isDiamondTier, bool forMainIcon) {
    if (state == State::Collectible) {
        return forMainIcon && isDiamondTier ? COLLECTIBLE_DIAMOND_TIER_ITEM_BACKGROUND_SPRITE_NAME
                                            : COLLECTIBLE_GOAL_ICON_BACKGROUND_SPRITE_NAME;
    }
    if (IsFinishedLook(state)) {
        return COMPLETED_GOAL_ICON_BACKGROUND_SPRITE_NAME;
    }
    return forMainIcon && isDiamondTier ? DIAMOND_TIER_ITEM_BACKGROUND_SPRITE_NAME
                                        : IN_PROGRESS_GOAL_ICON_BACKGROUND_SPRITE_NAME;
}

void AwardCellHelper::InitCell(Shared<Award> award, AwardsScreen* screen) {
    // A null award leaves the cell as its last bind left it.
    if (!award) {
        return;
    }
    _currentAward = std::move(award);
    _awardsScreen = screen;
    _enablePreview = _currentAward->isInPreview();
    const Ref<SocialManager> social = SocialManager::instance();
    // Without a SocialManager the player counts as not connected, which locks an open award that
    // uses the network.
    _isConnectedToFacebook = social && social->facebookIsLoggedIn();
    _currentCellState = GetCellState(*_currentAward, _isConnectedToFacebook);
    // An award with one tier, or with none listed, shows the single marker instead of the row of
    // tier markers.
    _hasManyTiers = _currentAward->awardsData().missionTiers.size() > 1;
    // The structure has to come first, because SetupCellContent reads from the progress bar's
    // active flag whether to fill it in. The preview animation follows last, so that it changes
    // markers which the content step has already set.
    SetupCellStructure();
    SetupCellContent();
    SetupCellColors();
    if (_enablePreview) {
        PlayPreviewAnimation();
    }
    // The cell may have shown a collectible award before, so the animation is stopped here as well
    // as started.
    if (_wiggleAnimation) {
        if (_currentCellState == State::Collectible) {
            _wiggleAnimation->Play();
        } else {
            _wiggleAnimation->Stop();
        }
    }
}

void AwardCellHelper::PlayPreviewAnimation() {
    // A flash left from an earlier bind has to end first, since two fades at once would both
    // advance the same lerp factor.
    StopAllRoutines();
    if (!_hasManyTiers) {
        StartRoutine(AnimateChangingOfTierSprite(_noTierEffectSprite, _notTieredParent));
        return;
    }
    // The marker's index plus one is kept on the award as the tier whose flash was played: with
    // Gold active, marker 1 is kept as value 2. A later bind at the same tier then hides the
    // effect instead of playing it again. The index can reach 3, and at() throws if the list has
    // fewer than four markers.
    const int marker = GetNbToAnimate(*_currentAward);
    const auto played = static_cast<AwardTierType>(marker + 1);
    if (_currentAward->tierAnimationPlayed == played) {
        SetShown(_tierEffectSprite, false);
        return;
    }
    StartRoutine(AnimateChangingOfTierSprite(_tierEffectSprite, _tierIconHelpers.at(marker)));
    _currentAward->tierAnimationPlayed = played;
}

void AwardCellHelper::SetupCellStructure() {
    const State state = _currentCellState;
    const bool described = _currentAward->awardsData().hasDescription;
    const bool expanded = state != State::Finished;
    const bool isNew = _currentAward->isNew();
    // In state Finished the expanded part is hidden as a whole, and the method returns before it
    // touches the single elements further down.
    SetShown(_expandedParent, expanded);
    // The goal appears either as a sentence or as a row of icons, depending on the award's data.
    SetShown(_description, described);
    SetShown(_goalIconsParent, !described);
    SetShown(_socialLock, state == State::SocialNetworksLocked);
    if (!expanded) {
        return;
    }
    SetShown(_tierEffectSprite, _enablePreview);
    SetShown(_collectButton, state == State::Collectible);
    SetShown(_progressBarParent, state == State::PreviewInProgress || state == State::InProgress);
    SetShown(_previewCompletedLabel, state == State::PreviewFinished);
    SetShown(_notTieredParent, !_hasManyTiers);
    SetShown(_tierIconsParent, _hasManyTiers);
    // The sticker is one background for two icons. Collectible wins over new: an award that is
    // both shows the collect icon, and SetupCellColors picks the colour by the same order.
    SetShown(_sticker, isNew || state == State::Collectible);
    SetShown(_newStickerIcon, isNew && state != State::Collectible);
    SetShown(_collectStickerIcon, state == State::Collectible);
    // The reward gives way to the login button in a locked cell, and to the completed label in
    // PreviewFinished.
    SetShown(_rewardParent, state != State::SocialNetworksLocked && state != State::PreviewFinished);
    SetShown(_loginButton, state == State::SocialNetworksLocked);
    // A reused cell can still have the connecting look and a disabled button from an earlier
    // login, so a locked one is put back to normal at each bind.
    if (state == State::SocialNetworksLocked) {
        SetFBLoginButtonToNormalState();
    }
}

void AwardCellHelper::SetupCellContent() {
    const State state = _currentCellState;
    const AwardStaticData& data = _currentAward->awardsData();
    const AwardTierType tier = _currentAward->activeTierType();
    const bool diamond = tier == AwardTierType::Diamond;
    const bool finishedLook = IsFinishedLook(state);
    const bool animateStars = diamond && !finishedLook;
    SetText(_title, Strings::Get(data.title));
    if (_mainGoalElementsHelper) {
        // Tier values count from 1 and the sprite names from 0, so value 3 takes name 2. The clamp
        // catches a tier below or above the list, but the list itself must hold at least one name,
        // or the upper bound would fall below the lower.
        const int tierIndex =
            std::clamp(static_cast<int>(tier) - 1, 0, static_cast<int>(_mainTierGoalSpriteNames.size()) - 1);
        const bool glitter = finishedLook || state == State::Collectible || diamond;
        _mainGoalElementsHelper->SetupAwardCollectible(FindBackgroundToUse(state, diamond, true),
                                                       _mainTierGoalSpriteNames.at(tierIndex), glitter, finishedLook,
                                                       animateStars);
        _mainGoalElementsHelper->AddSocialLockCanOverlay(state == State::SocialNetworksLocked);
        _mainGoalElementsHelper->ActivateCanGlow(diamond && state == State::Collectible);
    }
    if (_mainGoalIcon) {
        _mainGoalIcon->SetSpriteName(AwardIconName(data.id));
    }
    if (state == State::PreviewFinished) {
        SetText(_previewCompletedLabel, Strings::Get("AWARD_PREVIEW_COMPLETED_TEXT"));
    }
    if (data.hasDescription) {
        SetupDescription();
    } else {
        SetupGoalIcons(diamond, animateStars);
    }
    if (state != State::Finished) {
        SetText(_rewardAmount, std::to_string(_currentAward->reward()));
        // SetupCellStructure has just set this flag, so the percentage is worked out in the two
        // in-progress states and skipped in the others.
        if (_progressBarParent && _progressBarParent->ActiveSelf()) {
            const int percentage = _currentAward->GetProgressAsPercentage();
            // The slider runs from 0 to 1, so 45 percent becomes 0.45. At 0 percent the fill is
            // hidden altogether.
            SetShown(_progressBarFill, percentage > 0);
            if (_progressBar) {
                _progressBar->SetValue(static_cast<float>(percentage) / 100.0f);
            }
            SetText(_progressText, Format(Strings::Get("AWARD_PROGRESS_AMOUNT_FORMAT"), percentage));
        }
        SetText(_collectButtonLabel, Strings::Get("AWARDS_COLLECT_BUTTON_TEXT"));
        SetText(_loginLabel, Strings::Get("AWARD_SOCIAL_NETWORK_LOCKED_TEXT"));
        SetText(_connectingLabel, Strings::Get("SOCIAL_BUTTON_FEEDBACK_CONNECTING"));
        // The alignment comes after the amount is written, because the width of the text can
        // change with it.
        AlignIfShown(_rewardLayout);
    }
    SetupTierMarkers();
}

void AwardCellHelper::SetupDescription() {
    const AwardStaticData& data = _currentAward->awardsData();
    const Award::Goals* goals = _currentAward->goals();
    // The sentence names the first goal's number, or 0 when the award has no goals. A goal of
    // exactly 1 can have a sentence of its own, for the singular.
    const int firstGoal = goals && !goals->empty() ? goals->front()->goal : 0;
    const std::string& key =
        data.hasAnotherDescriptionForOneItemGoal && firstGoal == 1 ? data.descriptionForOneItemGoal : data.description;
    const bool finishedLook = IsFinishedLook(_currentCellState);
    const std::string_view descriptionColor =
        finishedLook ? AWARD_COMPLETE_DESCRIPTION_HEX_COLOR : AWARD_IN_PROGRESS_DESCRIPTION_HEX_COLOR;
    const std::string_view valueColor =
        finishedLook ? AWARD_COMPLETE_VALUE_HEX_COLOR : AWARD_IN_PROGRESS_VALUE_HEX_COLOR;
    // The text is coloured in three runs: the sentence, the number, then the rest of the sentence.
    // Each run opens with a colour and closes with the end symbol, so translated texts have to use
    // the seven arguments in this order or by their index.
    SetText(_description, Format(Strings::Get(key), descriptionColor, END_COLOR_SYMBOL, valueColor, firstGoal,
                                 END_COLOR_SYMBOL, descriptionColor, END_COLOR_SYMBOL));
}

void AwardCellHelper::SetupGoalIcons(bool isDiamondTier, bool animateStars) {
    const State state = _currentCellState;
    if (const Award::Goals* goals = _currentAward->goals()) {
        // The loop ends with the shorter of the two lists: with four icons and two goals, the
        // first two icons are set up.
        for (std::size_t i = 0; i < goals->size() && i < _goalIcons.size(); ++i) {
            if (!_goalIcons[i]) {
                continue;
            }
            const AwardGoal& goal = *(*goals)[i];
            // In a collectible cell each goal counts as collected without being asked; in the
            // other states every goal is checked by itself.
            const bool collected = state == State::Collectible || _currentAward->IsGoalAccomplished(goal);
            _goalIcons[i]->SetupAwardCollectible(FindBackgroundToUse(state, isDiamondTier, false), goal.iconName, false,
                                                 collected, animateStars);
        }
    }
    const AwardId id = _currentAward->awardsData().id;
    // The two names are picked by position, so both must be there: the first is for the MB award,
    // the second for the SMB award. Other awards leave the sprite as it is.
    if (_mysteryBoxIcon && _mysteryBoxIconNames.size() >= 2) {
        if (id == AwardId::COLLECT_OLD_TROPHY_ITEMS_MB) {
            _mysteryBoxIcon->SetSpriteName(_mysteryBoxIconNames[0]);
        } else if (id == AwardId::COLLECT_OLD_TROPHY_ITEMS_SMB) {
            _mysteryBoxIcon->SetSpriteName(_mysteryBoxIconNames[1]);
        }
    }
    SetColor(_mysteryBoxArrowBackground, state == State::PreviewFinished ? MYSTERYBOX_BACKGROUND_FINISHED_COLOR
                                                                         : MYSTERYBOX_BACKGROUND_PROGRESS_COLOR);
}

void AwardCellHelper::SetupTierMarkers() {
    const int next = GetTierNumberToEnable(*_currentAward);
    for (int i = 0; i < static_cast<int>(_tierIconHelpers.size()); ++i) {
        const Ref<AwardTierHelper>& marker = _tierIconHelpers[i];
        if (!marker) {
            continue;
        }
        // Each marker that is present is set on every bind, as complete, next or not complete, so
        // that none keeps the look of the award shown before.
        if (i == next) {
            marker->TierNextComplete();
        } else {
            marker->TierComplete(i < next);
        }
    }
}

void AwardCellHelper::SetupCellColors() {
    // The colours of the sentence come from the markup that SetupDescription writes, so the label
    // itself stays white.
    if (_description) {
        _description->SetColor(Color{1, 1, 1, 1});
    }
    const State state = _currentCellState;
    auto paint = [this](Color32 background, Color32 title, Color32 outline) {
        SetColor(_cellBackground, background);
        if (_title) {
            _title->SetColor(title.ToColor());
            _title->SetEffectColor(outline.ToColor());
        }
    };
    switch (state) {
        case State::SocialNetworksLocked:
        case State::InProgress:
            paint(PROGRESS_SEGMENT_BACKGROUND_COLOR, ACTIVE_TITLE_TEXT_COLOR, ACTIVE_TITLE_TEXT_SHADOW_COLOR);
            break;
        case State::PreviewInProgress:
        case State::Collectible:
            paint(COLLECTIBLE_SEGMENT_BACKGROUND_COLOR, ACTIVE_TITLE_TEXT_COLOR, ACTIVE_TITLE_TEXT_SHADOW_COLOR);
            break;
        case State::PreviewFinished:
        case State::Finished:
            paint(COMPLETE_SEGMENT_BACKGROUND_COLOR, COMPLETED_TITLE_TEXT_COLOR, COMPLETED_TITLE_TEXT_SHADOW_COLOR);
            break;
        // A cell in state NotSet keeps the background and title colours of its last bind.
        default:
            break;
    }
    // An award that is neither collectible nor new leaves the sticker's colour alone, since
    // SetupCellStructure hides the sticker then.
    if (state == State::Collectible) {
        SetColor(_sticker, GlobalColors::AWARDS_COLLECTIBLE_STICKER_COLOR);
    } else if (_currentAward->isNew()) {
        SetColor(_sticker, GlobalColors::AWARDS_NEW_STICKER_COLOR);
    }
    const Color32 rewardBackground = state == State::PreviewFinished ? REWARD_BIG_BACKGROUND_FINISHED_COLOR
                                     : state == State::Collectible   ? REWARD_BIG_BACKGROUND_COLLECTIBLE_COLOR
                                                                     : REWARD_BIG_BACKGROUND_IN_PROGRESS_COLOR;
    SetColor(_rewardBigBackground, rewardBackground);
    SetColor(_progressIconsBackground, rewardBackground);
}

// Collecting and logging in.

void AwardCellHelper::CollectRewardClicked() {
    if (!_currentAward) {
        return;
    }
    // Tier, title and amount are read before RewardPayedOut is called, so the log and the reward
    // describe the award as it stood at the click.
    const AwardTierType tier = _currentAward->activeTierType();
    const std::string awardName(EnumName(_currentAward->awardsData().id));
    Flurry::LogEventWithSeveralParameters(
        "Award tier collected time", "Award;Tier;Time",
        awardName + ";" + std::to_string(static_cast<int>(tier)) + ";" + CDateTime::Now().ToString());
    auto reward =
        CelebrationReward::Of(CelebrationRewardOrigin::Award, CelebrationRewardType::keys, _currentAward->reward());
    reward->awardTierType = tier;
    reward->awardTitle = Strings::Get(_currentAward->awardsData().title);
    reward->quexAnalyticsSource = ObtainableItemSource::Award;
    reward->quexAnalyticsSourceId = -1;
    // The tier and the award are joined and put in lower case, so Gold and
    // COLLECT_OLD_TROPHY_ITEMS_MB give "gold_collect_old_trophy_items_mb". The lambda takes an
    // unsigned char because tolower is undefined for negative values.
    std::string meta = std::string(EnumName(tier)) + "_" + awardName;
    std::transform(meta.begin(), meta.end(), meta.begin(), [](unsigned char c) { return std::tolower(c); });
    reward->quexAnalyticsSourceMetaOrNull = meta;
    // The preview mark makes the next bind of this award show its preview state and play the
    // flash. AwardsScreen::Hide keeps the mark as long as a popup is showing.
    _currentAward->SetIsInPreview(true);
    _currentAward->RewardPayedOut();
    RewardManager::AddRewardToUnlock(reward);
    Navigation::QueuePopup("CelebrationPopup");
}

void AwardCellHelper::FacebookLoginClicked() {
    if (_awardsScreen) {
        _awardsScreen->FacebookLoginClicked();
    }
    // The cell keeps this look until it is bound again, as happens when the screen refreshes after
    // a change of the login status.
    SetFBLoginButtonToConnectingState();
}

void AwardCellHelper::SetFBLoginButtonToNormalState() {
    SetShown(_loginContents, true);
    SetShown(_connectingContents, false);
    SetColor(_loginButtonFill, GlobalColors::PRIMARY_ACTION_COLOR);
    if (_loginButton) {
        if (const Ref<Collider> touch = _loginButton->Get<Collider>()) {
            touch->SetEnabled(true);
        }
    }
    AlignIfShown(_loginLayout);
}

void AwardCellHelper::SetFBLoginButtonToConnectingState() {
    SetShown(_loginContents, false);
    SetShown(_connectingContents, true);
    SetColor(_loginButtonFill, GlobalColors::SOCIAL_GREY);
    if (_loginButton) {
        // With its collider off, the button takes no second click while the login is under way.
        if (const Ref<Collider> touch = _loginButton->Get<Collider>()) {
            touch->SetEnabled(false);
        }
    }
    AlignIfShown(_connectingLayout);
}

// The flash over a tier marker when its tier was just collected.

Routine AwardCellHelper::AnimateChangingOfTierSprite(Ref<Sprite> effect, Ref<AwardTierHelper> marker) {
    // Both Refs are taken by value, so the coroutine holds its own copies across its waits. If
    // either is empty, the flash is left out, sound included.
    if (!effect || !marker) {
        co_return;
    }
    // A local position is copied, so the effect lands on the marker only if the parents of both
    // share the same space.
    effect->Node().SetLocalPosition(marker->Node().LocalPosition());
    effect->SetColor(EFFECT_INITIAL_COLOR.ToColor());
    if (So::Instance && _tierUnlockSound) {
        AudioClipInfo info;
        info.Clip = _tierUnlockSound;
        // Minimum and maximum are set to the same value, which leaves no range to vary in.
        info.minPitch = info.maxPitch = soundPitch;
        info.minVolume = info.maxVolume = soundVolume;
        So::Instance->beginPlaySound(info);
    }
    co_await AnimateEffectColor(effect, effect->GetColor(), Color{1, 1, 1, 1}, FADE_IN_SPEED);
    // The marker turns complete at the moment when the effect is fully opaque, not before the
    // fade.
    marker->TierComplete(true);
    co_await Seconds(MARKER_SHOWN_SECONDS);
    co_await AnimateEffectColor(effect, effect->GetColor(), EFFECT_INITIAL_COLOR.ToColor(), FADE_OUT_SPEED);
}

Routine AwardCellHelper::AnimateEffectColor(Ref<Sprite> effect, Color from, Color to, float speed) {
    // The factor is a member shared by both fades and starts again from 0 for each, so the second
    // must wait for the first to end.
    _animationLerpFactor = 0;
    while (_animationLerpFactor < 1) {
        _animationLerpFactor += Time::Delta() * speed;
        if (effect) {
            // The last step can overshoot, say from 0.95 to 1.05, so the factor is capped at 1 and
            // the fade ends exactly on its target colour.
            effect->SetColor(Lerp(from, to, std::min(_animationLerpFactor, 1.0f)));
        }
        co_await NextFrame();
    }
}

void AwardCellHelper::WhenDisabled() {
    // The award stops being new when the cell is disabled, not when it is bound, so a refresh of a
    // cell that stays on screen keeps the sticker.
    if (_currentAward) {
        _currentAward->SetIsNew(false);
    }
}

}  // namespace zemlin
