// The reveal of the reward in front: the prize shows, grows and spins, its text comes up, it is paid, and the
// popup waits for the player to continue.

#include <algorithm>

#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/colors/GlobalColors.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/tweens/Tweens.h"
#include "foundation/application/SafeArea.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "meta/events/IEventManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/missions/MissionsManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBoxMultiplyButton.h"
#include "meta/rewards/SuperMysteryBoxEffect.h"
#include "meta/tournaments/TopRunIdleAnimation.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "presentation/audio/AudioStateLoop.h"
#include "presentation/character/CharacterModel.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/stats/StatTools.h"
#include "save/store/SaveManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/celebration/BragCelebrationHandler.h"
#include "ui/celebration/CelebrationPopup.h"
#include "ui/celebration/CelebrationPopupLabelTemplate.h"
#include "ui/coinbox/CoinBoxSizer.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/HorizontalLayout.h"

namespace zemlin {

namespace {

using Origin = CelebrationRewardOrigin;
using Screen = UIModelController::ModelScreen;

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr float GLOW_FADE_SECONDS = 1.5f;
constexpr Vec3 GLOW_LONG_SPIN{0, 0, -270'000};  ///< Over `GLOW_LONG_SPIN_SECONDS`: a steady 90° a second.
constexpr float GLOW_LONG_SPIN_SECONDS = 3000;
// The same 90 degrees a second as the long spin, but over after three seconds.
constexpr Vec3 GLOW_SHORT_SPIN{0, 0, -270};
constexpr float GLOW_SHORT_SPIN_SECONDS = 3;
// 1440 degrees are four full turns, so two a second.
constexpr Vec3 CAN_SPIN{0, 1440, 0};  ///< Of cans and medals, in `CAN_SPIN_SECONDS`.
constexpr float CAN_SPIN_SECONDS = 2;
// A 1080 by 1920 screen has an aspect of 1.78 and lifts the prize 6.2 units. The limit of 9 is
// reached at an aspect of about 2.57.
constexpr float PRIZE_HEIGHT_PER_ASPECT = 3.5f;  ///< Units up for each unit of height over width.
constexpr float PRIZE_HIGHEST = 9;
constexpr float TEXT_FADE_SECONDS = 0.2f;
constexpr float REAL_PAUSE_SECONDS = 0.75f;

// Ranks 1 to 4 take the medal poses. Any other rank, 0 included, takes the poses of a plain rank.
bool IsMedal(int rank) {
    return rank >= 1 && rank <= 4;
}

// Relies on the order of the enum. A tier added between these two would pass here and also needs
// its own case in ChooseRewardPrefab, or the plain coin would appear in a can's poses.
bool IsAwardTier(AwardTierType tier) {
    return tier >= AwardTierType::Bronze && tier <= AwardTierType::Diamond;
}

// An award of no known tier shows the plain coin in place of a can; it takes a coin's poses, since at a can's size it
// would fill the screen.
bool ShowsAwardCan(const CelebrationReward& reward) {
    return reward.CelebrationRewardOrigin == Origin::Award && IsAwardTier(reward.awardTierType);
}

// These origins are shown by ShowPrize through a model or a background. No prize object is made
// for them, so the lid, the growth and the glow's spin are skipped.
bool IsModelOrigin(Origin origin) {
    return origin == Origin::CharacterUnlock || origin == Origin::BoardUnlock || origin == Origin::NewHighScore;
}

// For these origins the one-second wait after a payout without coins and the pause before the
// continue prompt are left out. A payout of coins still waits for its count.
bool GoesOnAtOnce(Origin origin) {
    return origin == Origin::CharacterUnlock || origin == Origin::BoardUnlock || origin == Origin::Award ||
           origin == Origin::TopRun;
}

// The front screen pays plain prizes that wait once its buttons are in, also while this popup reveals them.
bool IsStillPending(const CelebrationReward& reward) {
    // Compared by Uid and not by pointer, so the answer does not depend on the queue holding the
    // very same object. An empty queue gives false, which PayOutShownReward takes to mean that the
    // prize is already paid.
    return std::ranges::any_of(InventorySave::pendingRewards(),
                               [&](const Shared<CelebrationReward>& queued) { return queued->Uid == reward.Uid; });
}

// The weekly challenge's normal box is left out, although IsJackpotAmount can find an ordinary
// jackpot in it.
bool MayBeMegaJackpot(Origin origin) {
    return origin == Origin::MysteryBox || origin == Origin::SuperMysteryBox ||
           origin == Origin::WeeklyChallengeSuperMysteryBox || origin == Origin::CharacterEventSuperMysteryBox;
}

// The reward text hangs under the overlay camera; without one it goes under the object passed in.
Ref<Transform> OverlayNode(SceneObject& fallback) {
    return Navigation::CameraOverlay2d() ? Ref<Transform>(&Navigation::CameraOverlay2d()->Node())
                                         : Ref<Transform>(&fallback.Node());
}

}  // namespace

// The comparison is strict: an amount equal to the threshold is a jackpot for IsJackpotAmount but
// does not get this look. The reward's type is not tested, and both coin routines ask only once
// they know they have coins.
bool CelebrationPopup::IsMegaJackpotLook(const CelebrationReward& reward) {
    return MayBeMegaJackpot(reward.CelebrationRewardOrigin) && reward.amount > JACKPOT_THRESHOLD_SUPER;
}

// The origin decides first, for tournament results and awards, and the reward type only after
// that. Unknown values end at the plain coin. Call it once for each reveal, because choosing has
// effects: coins may raise the jackpot flag through IsJackpot, and a zivudo token reports to the
// missions.
Ref<SceneObject> CelebrationPopup::ChooseRewardPrefab(const CelebrationReward& reward) {
    if (reward.CelebrationRewardOrigin == Origin::TopRun) {
        if (rewardsTopRun.empty()) {
            return rewardCoins;
        }
        // Ranks start at 1. With five prefabs, rank 0 becomes 1 and takes index 0, and rank 12
        // becomes 5 and takes index 4. The check for an empty list has to come first, since clamp
        // needs an upper bound that is not below the lower one.
        const int position = std::clamp(reward.rank, 1, static_cast<int>(rewardsTopRun.size()));
        return rewardsTopRun[position - 1];
    }
    // Awards return from here whatever their reward type, so an award of coins does not reach
    // IsJackpot and is not posed as a jackpot.
    if (reward.CelebrationRewardOrigin == Origin::Award) {
        switch (reward.awardTierType) {
            case AwardTierType::Bronze:
                return rewardBronzeCan;
            case AwardTierType::Silver:
                return rewardSilverCan;
            case AwardTierType::Gold:
                return rewardGoldCan;
            case AwardTierType::Diamond:
                return rewardDiamondCan;
            default:
                return rewardCoins;
        }
    }
    switch (reward.rewardType) {
        case CelebrationRewardType::coins:
            // The call also sets _isRewardingJackpot, from which PlacePrize picks the start pose
            // and _ShowReward the way the prize grows.
            return IsJackpot(reward) ? rewardCoinsJackpot : rewardCoins;
        case CelebrationRewardType::powerup:
            switch (reward.upgradeType) {
                case UpgradeType::hoverboard:
                    return rewardPowerupHoverboard;
                case UpgradeType::headstart2000:
                    return rewardPowerupHeadstart2000;
                case UpgradeType::scorebooster:
                    return rewardPowerupScoreBooster;
                default:
                    return rewardCoins;
            }
        case CelebrationRewardType::token:
            switch (reward.characterId) {
                case CharacterId::slick:
                    return rewardTokenSlick;
                case CharacterId::tricky:
                    return rewardTokenTricky;
                case CharacterId::fresh:
                    return rewardTokenFresh;
                case CharacterId::spike:
                    return rewardTokenSpike;
                case CharacterId::zivudo:
                    // Reported as the prize is chosen, ahead of the payout.
                    ReportZivudo();
                    return rewardTokenZivudo;
                default:
                    return rewardCoins;
            }
        case CelebrationRewardType::trophy:
            switch (reward.trophyType) {
                case Trophy::diamond:
                    return trophyDiamond;
                case Trophy::goldbar:
                    return trophyGoldBar;
                case Trophy::goldChainClock:
                    return trophyChainClock;
                case Trophy::goldChainDollar:
                    return trophyChainDollar;
                case Trophy::goldSkull:
                    return trophyGoldSkull;
                case Trophy::headphones:
                    return trophyHeadphones;
                case Trophy::lpBlack:
                    return trophyLPBlack;
                case Trophy::tapeBlack:
                    return trophyTapeBlack;
            }
            // Reached by a trophy with no case above. The switch has no default, which lets
            // compilers warn when the enum gains a value; at run time the number is logged and a
            // coin is shown.
            QuexDebug::LogError(ToText(static_cast<int>(reward.trophyType)), this);
            return rewardCoins;
        case CelebrationRewardType::keys:
            return rewardKey;
        case CelebrationRewardType::specialBoard:
            return rewardSpecialBoard;
        default:
            return rewardCoins;
    }
}

void CelebrationPopup::ReportZivudo() {
    MissionsManager::Instance().PlayerDidThis(MissionTarget::HaveZivudo, 1);
}

// The tournament's high five, before its reveal.

void CelebrationPopup::PlayTopRunAnimation(bool didHighFive) {
    // A second call is dropped; otherwise the listener would be added again and two reveals could
    // run for one reward.
    if (_celebrationHasStarted) {
        return;
    }
    _celebrationHasStarted = true;
    SetOpenControl(false);
    // Each of these three lookups passes an empty reference on to the next, so a missing
    // container, model or animation all end in the direct reveal below.
    const Ref<SceneObject> container =
        IsTwoStepsCelebration(_currentReward) ? _celebrationRewardContainer[_currentReward] : Ref<SceneObject>();
    const Ref<CharacterModel> model =
        container ? container->GetInChildren<CharacterModel>(Inactive::Include) : Ref<CharacterModel>();
    const Ref<TopRunIdleAnimation> idles =
        model ? model->Owner().GetInChildren<TopRunIdleAnimation>(Inactive::Include) : Ref<TopRunIdleAnimation>();
    if (!idles) {
        // Without the character's high five the reveal would never start.
        StartRoutine(_ShowReward(_currentReward));
        return;
    }
    // Added before either clip starts, so that its end is not missed. From here the reveal depends
    // on this event.
    idles->AnimationFinished.Add(this, &CelebrationPopup::OnTopRunAnimationFinished);
    // A hit and a miss differ in sound, flash and effect, but both lead to the same reveal when
    // the animation finishes.
    if (didHighFive) {
        if (audioStateLoop) {
            audioStateLoop->PlayUnlockSound();
        }
        StartRoutine(AnimateScreenFlash(_flashEffectSprite));
        if (_superMysteryBoxEffect) {
            _superMysteryBoxEffect->StartEffect();
        }
        idles->TR_PlayHit();
    } else {
        if (audioStateLoop) {
            audioStateLoop->PlayCelebrationTapSound();
        }
        idles->TR_PlayMiss();
    }
}

void CelebrationPopup::OnTopRunAnimationFinished() {
    // The listener is taken off every container, inactive children included, before the reveal
    // starts. One left behind could start a second reveal when an animation finishes again.
    for (const Ref<SceneObject>& container : _celebrationRewardContainer) {
        if (container) {
            for (const Ref<TopRunIdleAnimation>& idles :
                 container->GetAll<TopRunIdleAnimation>(Reach::Subtree, Inactive::Include)) {
                idles->AnimationFinished.Remove(this, &CelebrationPopup::OnTopRunAnimationFinished);
            }
        }
    }
    StartRoutine(_ShowReward(_currentReward));
}

// The reveal.

Routine CelebrationPopup::_ShowReward(int index) {
    // PlacePrize reads _slots[0] without a check of its own, so an empty list has to be caught
    // here, together with an index outside the batch.
    if (index < 0 || index >= static_cast<int>(_rewardsToUnlock.size()) || _slots.empty()) {
        co_return;
    }
    // A shared reference held for the whole routine, so the reward outlives its removal from the
    // queue and can still be shown, doubled and cleaned up.
    const Shared<CelebrationReward> reward = _rewardsToUnlock[index];
    const Origin origin = reward->CelebrationRewardOrigin;
    // Empty for a reward that opens in one step; the steps that use the container test for that.
    const Ref<SceneObject> container =
        IsTwoStepsCelebration(index) ? _celebrationRewardContainer[index] : Ref<SceneObject>();
    const Ref<Transform> glowNode = GlowEffect ? Ref<Transform>(&GlowEffect->Node()) : Ref<Transform>();

    // Counted as the reveal begins, apart from the payout, so a box whose prize was paid elsewhere
    // still counts as opened.
    CountBoxOpened(origin);
    if (GlowEffect) {
        GlowEffect->SetEnabled(true);
    }
    if (origin == Origin::TopRun) {
        // Waited for, so the prize is placed once the flash has covered the container's
        // disappearance.
        co_await OpenTopRunResult(container, glowNode);
    }

    // Stays empty for the model origins and when no prefab is set; CleanUpReveal accepts that.
    Ref<SceneObject> prize;
    if (IsModelOrigin(origin)) {
        ShowPrize(*reward);
        if (audioStateLoop) {
            audioStateLoop->PlayUnlockSound();
        }
    } else {
        // Has to come before the flag is read on the next line, and PayoutReward will clear the
        // flag later.
        prize = PlacePrize(*reward);
        const bool jackpot = _isRewardingJackpot;  // Set by choosing the prize.
        PlayOpeningSound(origin);
        if (container) {
            co_await LiftContainerLid(container);
        }

        // Growth, which the skip control may speed up from here.
        _maySetTimeScale = true;
        if (prize) {
            // GrowPrize starts the motions and returns. An ordinary prize grows for 2 seconds,
            // while 0.5 here, 1.3 in SpinGlow and 0.5 after the text make 2.3, so it has its full
            // size before it is paid.
            co_await GrowPrize(reward, prize, jackpot);
        }
        if (container) {
            // Only sent out of view here. The object lives until the end of the routine, so the
            // move can finish.
            StartRoutine(MoveSceneObject(Ref<Transform>(&container->Node()), 0.7f, _outOfScreenPosition));
        }
        co_await Seconds(0.5f);
        // A tournament result started its glow in OpenTopRunResult.
        if (origin != Origin::TopRun) {
            co_await SpinGlow(origin, glowNode);
        }
    }

    const Ref<CelebrationPopupLabelTemplate> text = ShowRewardText(*reward);
    // ShowRewardText switches the high score's text object off, so there is nothing to fade in.
    if (text && reward->rewardType != CelebrationRewardType::highscore) {
        StartRoutine(AnimateTemplateAlpha(text, TEXT_FADE_SECONDS, 1));
    }
    co_await Seconds(0.5f);
    // The payout comes before the double-up is offered, because the double-up pays only the extra
    // on top of it.
    co_await PayOutShownReward(reward, text);

    // The double-up offer.
    if (_mysteryBoxMultiplyButton && _mysteryBoxMultiplyButton->TryEnable(reward, _multiplyRewardCallbacks)) {
        // The Multiply methods take their reward and text from these two fields.
        _rewardToMultiply = reward;
        _rewardTemplate = text;
    }
    // Awards and tournament results keep their glow, which is on the long spin, while the player
    // is waited for.
    if (origin != Origin::Award && origin != Origin::TopRun) {
        StartRoutine(AnimateMaterialColor(GlowMaterial(), 0.5f, BLACK));
    }
    if (!GoesOnAtOnce(origin)) {
        // The pause uses RealSeconds and not Seconds, since the time scale is set back only in
        // WaitForPlayerToContinue.
        co_await RealSeconds(REAL_PAUSE_SECONDS);
    }

    co_await WaitForPlayerToContinue();
    // The prize and the text may both be empty here; CleanUpReveal skips what is not there.
    CleanUpReveal(*reward, prize, text ? Ref<SceneObject>(&text->Owner()) : Ref<SceneObject>());
    if (container) {
        Destroy(container);
    }
    // Comes last, when this reward's prize, text and container have been given up.
    _FinishOpening();
}

// Weekly challenge and character event boxes count with the plain box of their size. The mini and
// token boxes raise neither number.
void CelebrationPopup::CountBoxOpened(Origin origin) {
    switch (origin) {
        case Origin::MysteryBox:
        case Origin::WeeklyChallengeMysteryBox:
            StatTools::IncrementValue(Stat::MysteryBoxesOpened);
            break;
        case Origin::SuperMysteryBox:
        case Origin::WeeklyChallengeSuperMysteryBox:
        case Origin::CharacterEventSuperMysteryBox:
            StatTools::IncrementValue(Stat::SuperMysteryBoxesOpened);
            break;
        default:
            break;
    }
}

// Hides the container behind a white flash, so that the result seems to take its place. It returns
// while the flash is still fading, and the prize is placed during that fade.
Routine CelebrationPopup::OpenTopRunResult(Ref<SceneObject> container, Ref<Transform> glowNode) {
    if (audioStateLoop) {
        audioStateLoop->PlayRewardMysterySound();
    }
    StartRoutine(AnimateMaterialColor(GlowMaterial(), GLOW_FADE_SECONDS, WHITE));
    StartRoutine(RotateSceneObject(glowNode, GLOW_LONG_SPIN_SECONDS, GLOW_LONG_SPIN));
    co_await Seconds(0.4f);
    if (_flashEffectSprite) {
        _flashEffectSprite->SetColor(EFFECT_INITIAL_COLOR);
        // Waited for: the container goes only once the flash is white.
        co_await AnimateEffectColor(_flashEffectSprite, EFFECT_INITIAL_COLOR, WHITE, 4, false);
    }
    if (container) {
        // Switched off and not destroyed, because _ShowReward still moves it and destroys it at
        // the end.
        container->SetActive(false);
    }
    if (_superMysteryBoxEffect) {
        _superMysteryBoxEffect->StartEffect();
    }
    if (_flashEffectSprite) {
        StartRoutine(
            AnimateEffectColor(_flashEffectSprite, _flashEffectSprite->GetColor(), EFFECT_INITIAL_COLOR, 0.4f, false));
    }
}

// Creates the prize in the first slot in its small starting pose; GrowPrize then takes it to the
// end pose. The branches of the two methods have to match, or a prize would start in one kind's
// pose and end in another's.
Ref<SceneObject> CelebrationPopup::PlacePrize(const CelebrationReward& reward) {
    const Ref<SceneObject> prefab = ChooseRewardPrefab(reward);
    // Without a prefab the reveal goes on with text and payout but no prize.
    if (!prefab) {
        return {};
    }
    const Ref<SceneObject> prize = Instantiate(prefab, Ref<Transform>(&_slots[0]->Node()));
    Transform& node = prize->Node();
    // Tested after ChooseRewardPrefab, which sets the flag. The jackpot and tournament branches
    // set no position, so those prizes start where the prefab puts them within the slot.
    if (_isRewardingJackpot) {
        node.SetLocalScale(_rewardStartScaleJackpot);
        node.SetLocalEuler(_rewardStartRotationJackpot);
    } else if (reward.CelebrationRewardOrigin == Origin::TopRun) {
        node.SetLocalScale(_rewardStartScale);
        node.SetLocalEuler(IsMedal(reward.rank) ? _rewardStartRotationTopRunMedal : _rewardStartRotationTopRunRank);
    } else if (ShowsAwardCan(reward)) {
        node.SetLocalScale(_rewardStartScaleCans);
        node.SetLocalPosition(_rewardStartPositionCans);
        node.SetLocalEuler(_rewardStartRotationCans);
    } else {
        // The casts keep the fraction: 1920 / 1080 as whole numbers would be 1 and lift the prize
        // 3.5 units instead of 6.2.
        const float aspect = static_cast<float>(Display::Height()) / static_cast<float>(Display::Width());
        node.SetLocalScale(_rewardStartScale);
        node.SetLocalPosition({0, std::clamp(aspect * PRIZE_HEIGHT_PER_ASPECT, 0.0f, PRIZE_HIGHEST), 0});
        node.SetLocalEuler(_rewardStartRotation);
    }
    if (boxParent) {
        // Set on the whole tree, since a prefab's children carry layers of their own and would
        // otherwise not be drawn along with the box.
        SetLayerRecursively(*prize, boxParent->Owner().Layer());
    }
    return prize;
}

void CelebrationPopup::PlayOpeningSound(Origin origin) {
    if (!audioStateLoop || origin == Origin::TopRun) {
        return;  // The tournament result had its sound as it opened.
    }
    if (origin == Origin::WeeklyChallengeNormal) {
        audioStateLoop->PlayUnlockSound();
    } else {
        audioStateLoop->PlayCelebrationOpenSound();
    }
}

// Starts the lid's clip and returns at its middle, so the rest of the lift overlaps the prize's
// growth. A container without a player or without the clip costs no time.
Routine CelebrationPopup::LiftContainerLid(Ref<SceneObject> container) {
    const Ref<ClipPlayer> animation = container->GetInChildren<ClipPlayer>(Inactive::Include);
    if (!animation || !animation->FindClip("up")) {
        co_return;
    }
    animation->Play("up");
    // The prize rises once the lid is half way up.
    const Ref<ClipState> state = animation->FindState("up");
    // IsPlaying is tested as well as the time: if the clip were stopped before its middle, the
    // time alone would keep this loop running for ever. A clip of 2 seconds lets the prize go
    // after 1.
    while (state && animation->IsPlaying("up") && state->Time() < state->Length() * 0.5f) {
        co_await NextFrame();
    }
}

// An award keeps turning through the wait for the player, while other prizes stop after three
// seconds. The wait of 1.3 seconds is a little shorter than the fade of 1.5, so the text arrives
// as the glow reaches full strength.
Routine CelebrationPopup::SpinGlow(Origin origin, Ref<Transform> glowNode) {
    StartRoutine(AnimateMaterialColor(GlowMaterial(), GLOW_FADE_SECONDS, WHITE));
    if (origin == Origin::Award) {
        StartRoutine(RotateSceneObject(glowNode, GLOW_LONG_SPIN_SECONDS, GLOW_LONG_SPIN));
    } else {
        StartRoutine(RotateSceneObject(glowNode, GLOW_SHORT_SPIN_SECONDS, GLOW_SHORT_SPIN));
    }
    co_await Seconds(1.3f);
}

Routine CelebrationPopup::PayOutShownReward(Shared<CelebrationReward> reward, Ref<CelebrationPopupLabelTemplate> text) {
    // The payout is saved at once with the reward's removal from the queue. A prize paid elsewhere meanwhile is
    // still shown counting into the balance, and saved as shown, but not paid a second time.
    SetSkipControl(false);
    // Read before the payout, so the count below starts from the old balance.
    int balance = InventorySave::coins();
    // The queue is asked at the moment of paying, not at the start of the reveal, because the
    // prize may have been paid during the animations.
    if (IsStillPending(*reward)) {
        PayoutReward(reward, true, false);
    } else {
        SaveManager::Save();
        _isRewardingJackpot = false;  // As the payout would have: the next prize of the batch may be skipped.
        if (reward->rewardType == CelebrationRewardType::coins) {
            // The balance already holds the prize, so it is taken off for show: 600 with a prize
            // of 100 counts from 500 back up to 600.
            balance -= reward->amount;
        }
    }
    if (reward->rewardType == CelebrationRewardType::coins) {
        // Coins wait as long as their count takes; other prizes get one second, or none if
        // GoesOnAtOnce says so.
        co_await CountUpCoins(balance, reward->amount, text, IsMegaJackpotLook(*reward), 0, 1, false);
    } else if (!GoesOnAtOnce(reward->CelebrationRewardOrigin)) {
        co_await Seconds(1);
    }
}

Routine CelebrationPopup::WaitForPlayerToContinue() {
    if (_tapToStartLabel) {
        _tapToStartLabel->SetText(Strings::Get(StringID::CELEBRATION_POPUP_CONTINUE));
        StartRoutine(AnimateAlpha(_tapToStartLabel, 0.5f, TAP_TO_START_ALPHA));
    }
    // The skip control may have sped time up during the growth. Its permission ends before the
    // scale is restored, so the menu's scale holds while the popup waits.
    _maySetTimeScale = false;
    Time::SetScale(MenuTimeScale());
    // Set before the loop asks for the first time; CleanUpReveal clears it again.
    _isWaitingForInput = true;
    while (IsWaitingForUserInput()) {
        co_await NextFrame();
    }
}

// Covers just the origins that IsModelOrigin names. CleanUpReveal closes the matching screens, so
// a new case here needs one there.
void CelebrationPopup::ShowPrize(const CelebrationReward& reward) {
    switch (reward.CelebrationRewardOrigin) {
        case Origin::CharacterUnlock:
            ShowModel(reward.characterId, reward.characterOutfitIndex, Screen::CelebrationCharacterUnlock, true);
            break;
        case Origin::BoardUnlock:
            ShowBackgroundWithStripes(reward.boardId, Screen::CelebrationBoardUnlock);
            break;
        case Origin::NewHighScore:
            // A player who has beaten only their own score sees their current board on stripes.
            // Any other state, and a missing handler, gives the disco background.
            if (_currentBragCelebrationHandler &&
                _currentBragCelebrationHandler->state() == BragCelebrationHandler::State::BeatenOnlySelf) {
                ShowBackgroundWithStripes(PlayerSave::currentBoardId(), Screen::CelebrationHighScore);
            } else if (const Ref<UIModelController> models = UIModelController::Instance()) {
                models->SetDiscoLightBackground();
            }
            break;
        default:
            break;
    }
}

// Starts the scaling, moving and turning side by side and returns without waiting; _ShowReward
// supplies the time they need.
Routine CelebrationPopup::GrowPrize(Shared<CelebrationReward> reward, Ref<SceneObject> prize, bool jackpot) {
    const Ref<Transform> node(&prize->Node());
    const Origin origin = reward->CelebrationRewardOrigin;
    const bool can = ShowsAwardCan(*reward);
    // An award of unknown tier shows the coin prefab, so it is sized as a coin here, just as
    // PlacePrize poses it.
    const bool coin = reward->rewardType == CelebrationRewardType::coins || (origin == Origin::Award && !can);
    if (!coin) {
        // Tournament prizes share one end scale. A plain rank gets there in 0.3 seconds and a
        // medal in 1.5, each with its own end position.
        if (origin == Origin::TopRun && !IsMedal(reward->rank)) {
            StartRoutine(ScaleSceneObject(node, 0.3f, _rewardEndScaleTopRunRank));
            StartRoutine(MoveSceneObject(node, 0.5f, _rewardEndPositionTopRunRank));
        } else if (origin == Origin::TopRun) {
            StartRoutine(ScaleSceneObject(node, 1.5f, _rewardEndScaleTopRunRank));
            StartRoutine(MoveSceneObject(node, 1.5f, _rewardEndPositionTopRunMedal));
        } else if (can) {
            StartRoutine(ScaleSceneObject(node, 2, _rewardEndScaleCan));
            StartRoutine(MoveSceneObject(node, 2, _rewardEndPositionCan));
        } else if (reward->rewardType == CelebrationRewardType::token) {
            StartRoutine(ScaleSceneObject(node, 2, _rewardEndScaleToken));
        } else {
            StartRoutine(ScaleSceneObject(node, 2, _rewardEndScale));
        }
    } else if (jackpot) {
        StartRoutine(ScaleSceneObject(node, 2, _rewardEndScaleCoinJackpot));
        const Ref<ClipPlayer> animation = prize->GetInChildren<ClipPlayer>(Inactive::Include);
        // The move belongs to the clip: without the clip the jackpot only grows in place.
        if (animation && animation->FindClip("open_superJackpot")) {
            animation->Play("open_superJackpot");
            StartRoutine(MoveSceneObject(node, 1, _rewardEndPositionJackpot));
        }
    } else {
        // A restricted safe area has an end scale of its own for the coin.
        StartRoutine(ScaleSceneObject(
            node, 2, SafeArea::IsRestricted() ? _rewardEndScaleCoinSafeAreaSpecific : _rewardEndScaleCoin));
    }
    // A jackpot is not turned; its movement comes from the clip started above.
    if (!jackpot) {
        if (origin == Origin::TopRun && IsMedal(reward->rank)) {
            StartRoutine(RotateSceneObject(node, CAN_SPIN_SECONDS, CAN_SPIN));
            // Given the same end position as the move above, so both motions agree on where the
            // prize rests.
            StartRoutine(StartIdleAnimationFor(node, _rewardEndPositionTopRunMedal));
        } else if (origin == Origin::TopRun) {
            StartRoutine(StartIdleAnimationFor(node, _rewardEndPositionTopRunRank));
        } else if (can) {
            StartRoutine(RotateSceneObject(node, CAN_SPIN_SECONDS, CAN_SPIN));
        } else {
            StartRoutine(RotateSceneObject(node, PRIZE_SPIN_SECONDS, PRIZE_SPIN));
        }
    }
    co_return;
}

// Creates the text object, colours it and fills it for the reward. The result is empty when no
// template is set or the object lacks its component, and _ShowReward then goes on without a text.
Ref<CelebrationPopupLabelTemplate> CelebrationPopup::ShowRewardText(const CelebrationReward& reward) {
    if (!rewardLabelTemplate) {
        return {};
    }
    const Origin origin = reward.CelebrationRewardOrigin;
    const Ref<SceneObject> object = Instantiate(rewardLabelTemplate, OverlayNode(Owner()));
    const bool celebrationPlace = origin == Origin::CharacterUnlock || origin == Origin::BoardUnlock;
    // Character and board unlocks have their own label place; all others share one.
    object->Node().SetLocalPosition(celebrationPlace ? _labelPositionCelebration : _labelPosition);
    _shownRewardText = object;
    const Ref<CelebrationPopupLabelTemplate> text = object->Get<CelebrationPopupLabelTemplate>();
    if (!text) {
        return {};
    }
    text->Init(_rootPanel ? _rootPanel->Depth() : 0);
    // Both colours depend on whether the stripes are running, so ShowPrize has to have set the
    // background before this.
    const Color ink = (_stripeCoroutineRunning ? GlobalColors::WEEKLYHUNT_CELEBRATION_TEXT_COLOR_STRIPED_BACKGROUND
                                               : GlobalColors::WEEKLYHUNT_CELEBRATION_TEXT_COLOR)
                          .ToColor();
    const Color shade =
        (_stripeCoroutineRunning ? GlobalColorsGenerated::WEEKLYHUNT_CELEBRATION_TEXT_SHADOW_COLOR_STRIPED_BACKGROUND
                                 : GlobalColors::WEEKLYHUNT_CELEBRATION_TEXT_SHADOW_COLOR)
            .ToColor();
    for (const Ref<Label>& label : {text->bigLabel, text->subLabel}) {
        if (label) {
            label->SetColor(ink);
            label->SetEffectColor(shade);
        }
    }
    // Hidden before the text is set up, because the token case there shows the counter again. The
    // other way round it would stay hidden.
    if (_tokenCounter) {
        _tokenCounter->SetActive(false);
    }
    SetupRewardText(*text, reward);
    const bool newTrophy =
        reward.rewardType == CelebrationRewardType::trophy || reward.rewardType == CelebrationRewardType::medal;
    // Set on every reveal and not only for trophies, so the label of an earlier trophy does not
    // stay on.
    if (newTrophyLabel) {
        newTrophyLabel->Owner().SetActive(newTrophy);
    }
    if (reward.rewardType == CelebrationRewardType::highscore) {
        // Switched off but still returned, so that the clean-up can destroy it.
        object->SetActive(false);
    }
    return text;
}

// Goes by origin first and by reward type second, as ChooseRewardPrefab does, so that text and
// prize belong together. A tournament result or award with coins therefore gets its own text and
// not the coin text.
void CelebrationPopup::SetupRewardText(CelebrationPopupLabelTemplate& text, const CelebrationReward& reward) {
    if (reward.CelebrationRewardOrigin == Origin::TopRun) {
        text.SetupTopRun(reward.score, reward.rank, reward.weekNumber);
        return;
    }
    if (reward.CelebrationRewardOrigin == Origin::Award) {
        text.SetupAward(reward.awardTitle.value_or(""), reward.amount, reward.awardTierType);
        return;
    }
    switch (reward.rewardType) {
        case CelebrationRewardType::coins:
            text.SetupCoins();
            break;
        case CelebrationRewardType::powerup:
            text.SetupPowerup(reward.upgradeType, reward.amount, false);
            break;
        case CelebrationRewardType::token:
            // The tokens are paid after the text appears, so they are passed as still to come and
            // the counter includes them already.
            ShowTokenCounter(reward, reward.amount);
            text.SetupToken(reward.characterId, reward.amount, false);
            // Reported here because PayoutReward does not tell the missions about tokens.
            MissionsManager::Instance().PlayerDidThis(MissionTarget::Tokens, reward.amount);
            break;
        case CelebrationRewardType::trophy:
            text.SetupTrophy(reward.trophyType);
            break;
        case CelebrationRewardType::medal:
            text.SetupMedal();
            break;
        case CelebrationRewardType::keys:
            text.SetupKeys(reward.amount, false);
            break;
        case CelebrationRewardType::specialBoard: {
            const auto& boards = Boards::boardData();
            const auto entry = boards.find(reward.boardId);
            const std::string boardName = entry == boards.end() ? std::string() : Strings::Get(entry->second.name);
            const Shared<IEventManager> active =
                ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
            // The event's value is read as a board only after its type is known to be a special
            // board.
            const std::optional<BoardId> eventBoard = active && active->GetEventType() == ZTEventType::SpecialPowerBoard
                                                          ? active->GetEventValue<BoardId>()
                                                          : std::nullopt;
            // Three texts in order of preference: the active event's board, then the name of the
            // board's power, then the board's name with a suffix. An unknown board leaves the name
            // empty.
            if (eventBoard && *eventBoard == reward.boardId) {
                text.SetupEventSpecialBoard(boardName);
            } else if (reward.boardPower != BoardAbility::None) {
                text.SetupSpecialBoard(HoverboardThemes::GetBoardPowerName(reward.boardId, reward.boardPower));
            } else {
                text.SetupSpecialBoard(Format(Strings::Get(StringID::BOARD_DISPLAY_NAME_WITH_SUFFIX), boardName));
            }
            break;
        }
        case CelebrationRewardType::character: {
            std::string name;
            // The outfit's title is preferred, then the character's name. An id that is not in the
            // catalogue gives an empty name.
            if (const std::optional<Outfit> outfit =
                    Outfits::GetOutfitForCharacter(reward.characterId, reward.characterOutfitIndex)) {
                name = Strings::Get(outfit->title);
            } else {
                const auto& characters = Characters::characterData();
                const auto entry = characters.find(reward.characterId);
                name = entry == characters.end() ? std::string() : Strings::Get(entry->second.name);
            }
            text.SetupCharacter(name);
            break;
        }
        default:
            break;
    }
}

// tokensComing are tokens shown but not yet in the save. With 40 collected, 10 coming and a price
// of 100 the counter reads "50 / 100". The double-up passes 0, since its extra is already paid.
void CelebrationPopup::ShowTokenCounter(const CelebrationReward& reward, int tokensComing) {
    if (!_tokenCounter) {
        return;
    }
    const Origin origin = reward.CelebrationRewardOrigin;
    // Rewards from the weekly challenge boxes show no counter, and one left from an earlier prize
    // is hidden.
    if (origin == Origin::WeeklyChallengeMysteryBox || origin == Origin::WeeklyChallengeSuperMysteryBox ||
        origin == Origin::WeeklyChallengeTokenMysteryBox) {
        _tokenCounter->SetActive(false);
        return;
    }
    _tokenCounter->SetActive(true);
    // PlaceTokenCounterBesideCoinBox moves the counter, so each showing starts again from the
    // resting place.
    Vec3 rest = _tokenCounter->Node().LocalPosition();
    rest.x = _tokenCounterRestX;
    _tokenCounter->Node().SetLocalPosition(rest);
    if (const Ref<Widget> pill = _tokenCounter->Get<Widget>()) {
        pill->SetAnchorOffset(Edge::Top, _tokenCounterRestTop);
    }
    const auto& characters = Characters::characterData();
    const auto entry = characters.find(reward.characterId);
    if (_tokenCounterSprite && entry != characters.end()) {
        _tokenCounterSprite->SetSpriteName(entry->second.tokenSprite2dName);
        if (const Ref<FitSpriteToWidget> fit = _tokenCounterSprite->Owner().Get<FitSpriteToWidget>()) {
            // The size is fitted after the name changes, since each character's token sprite may
            // have its own proportions.
            fit->FitNow();
        }
    }
    if (const Ref<AlphaTween> tween = _tokenCounter->Get<AlphaTween>()) {
        // Restarted, so the counter fades in again on later prizes too.
        tween->Restart();
    }
    // The character's own price is the goal unless an outfit is still to be unlocked, whose price
    // then replaces it.
    int target = entry == characters.end() ? 0 : entry->second.Price;
    const int position = Outfits::GetNextTokenUnlockableOutfitIndex(reward.characterId);
    if (position >= 0) {
        // The position counts from 0 and the outfits to unlock from 1, hence the one added:
        // position 0 asks for outfit 1. A negative position means that there is no next outfit.
        if (const std::optional<Outfit> outfit = Outfits::GetOutfitForCharacter(reward.characterId, position + 1)) {
            target = outfit->price;
        }
    }
    // Held to the goal, so 95 collected and 10 coming show "100 / 100". The inner max keeps the
    // upper bound from falling below the lower one, which clamp does not allow.
    const int collected =
        std::clamp(CharacterManager::GetCollectedTokens(reward.characterId) + tokensComing, 0, std::max(target, 0));
    if (_tokenCounterLabel) {
        _tokenCounterLabel->SetText(Format("{0} / {1}", collected, target));
    }
}

// Mirrors the counter to the coin box: as far from the left edge as the box is from the right, and
// at the same height. It leaves the counter at rest if either one is hidden or missing.
void CelebrationPopup::PlaceTokenCounterBesideCoinBox() {
    const Ref<Widget> pill = _tokenCounter ? _tokenCounter->Get<Widget>() : Ref<Widget>();
    if (!pill || !_tokenCounter->IsActive() || !_coinboxSizer || !_coinboxSizer->Owner().IsActive() ||
        !_tokenCounter->Node().Parent()) {
        return;
    }
    if (const Ref<HorizontalLayout> row = _tokenCounter->GetInChildren<HorizontalLayout>()) {
        row->Align();  // The pill takes the width of its new count first.
    }
    Transform& node = _tokenCounter->Node();
    // Box, counter and screen are all measured in the parent's space, the one the counter's local
    // position uses, so their differences can be added to it directly.
    const Transform& space = *node.Parent();
    const Bounds box = Widgets::Measure(_coinboxSizer->Node(), space);
    const Bounds counter = Widgets::Measure(node, space);
    const Rect screen = WidgetRoot::ScreenIn(space);
    Vec3 at = node.LocalPosition();
    // The box's distance from the right edge becomes the counter's distance from the left. On a
    // screen from 0 to 1000, a box ending at 980 and a counter starting at 60 give 0 + 20 - 60 =
    // -40, and the counter then starts at 20.
    at.x += screen.Min().x + (screen.Max().x - box.Max().x) - counter.Min().x;
    node.SetLocalPosition(at);
    // The height goes through the top anchor, as in ShowTokenCounter, which restores this same
    // offset. The bounds measured earlier still serve, since the move above changed only x.
    pill->SetAnchorOffset(Edge::Top, pill->AnchorAt(Edge::Top).offset + RoundToInt(box.centre.y - counter.centre.y));
}

// Undoes what the reveal put up, and has to work with any part of it absent: prize, text, button,
// models or handler.
void CelebrationPopup::CleanUpReveal(const CelebrationReward& reward, Ref<SceneObject> prize, Ref<SceneObject> text) {
    _isWaitingForInput = false;
    if (_mysteryBoxMultiplyButton) {
        // The offer ends with the reveal, before the reward's text is destroyed.
        _mysteryBoxMultiplyButton->DisableButton();
    }
    const Ref<UIModelController> models = UIModelController::Instance();
    // Closes the screen that belongs to the origin; rewards shown as a plain prize have none.
    switch (reward.CelebrationRewardOrigin) {
        case Origin::CharacterUnlock:
            HideModel();
            if (models) {
                models->DeactivateModelScreen(Screen::CelebrationCharacterUnlock);
            }
            break;
        case Origin::BoardUnlock:
            HideSpecialBoard();
            if (models) {
                models->DeactivateModelScreen(Screen::CelebrationBoardUnlock);
            }
            break;
        case Origin::NewHighScore:
            HideModel();
            if (models) {
                models->DeactivateModelScreen(Screen::CelebrationHighScore);
            }
            break;
        case Origin::TopRun:
            if (models) {
                models->DeactivateModelScreen(Screen::CelebrationTopRun);
            }
            break;
        default:
            break;
    }
    if (prize) {
        Destroy(prize);
    }
    if (text) {
        Destroy(text);
    }
    // Cleared along with the text, so that nothing reaches for the destroyed object.
    _shownRewardText = {};
    // The handler belongs to this one celebration. ShowPrize tests the field, so it is emptied and
    // a later high score does not find the old handler.
    if (_currentBragCelebrationHandler) {
        Destroy(Ref<SceneObject>(&_currentBragCelebrationHandler->Owner()));
        _currentBragCelebrationHandler = {};
    }
}

}  // namespace zemlin
