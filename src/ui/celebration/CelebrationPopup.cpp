/*
 * Plays a batch of earned rewards one after the other on a stage of boxes and models. `Show`
 * fetches the batch through `SetupCelebrationScreen`, which gives each reward a slot and, where
 * its origin has one, a container. A reward with a container waits for a press and release, while
 * one without starts its reveal at once. `_FinishOpening` then brings the next box forward, starts
 * a newly queued batch or closes the popup. `_currentReward` indexes the rewards, slots and
 * containers alike, so the three lists must keep the same order. `Init` has to come first, as it
 * makes the overlay pieces that `Show` switches on.
 */
#include "ui/celebration/CelebrationPopup.h"

#include <algorithm>
#include <cmath>

#include "analytics/Flurry.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/input/PointerEvents.h"
#include "foundation/application/Layers.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/frames/TimeScaleManager.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "meta/hunts/WeeklyHuntData.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBoxMultiplyButton.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/SuperMysteryBoxEffect.h"
#include "presentation/audio/AudioStateLoop.h"
#include "save/facades/EventsSave.h"
#include "save/facades/PlayerSave.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/adjusters/TopCutOut.h"
#include "ui/celebration/BragCelebrationHandler.h"
#include "ui/celebration/CelebrationPopupLabelTemplate.h"
#include "ui/coinbox/CoinBoxSizer.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_REGISTER(CelebrationPopup);

namespace {

using Origin = CelebrationRewardOrigin;

// What each origin looks like in front: its container and background are chosen where they are made.
struct OriginLook {
    Origin origin;
    // Whether the coin box shows while a reward of this origin is in front.
    bool coinBox;
    std::optional<MysteryBoxType> prizeList;  ///< None for no prize-list button.
    // Whether `UpdateGui` turns the open button on when the reward comes to the front.
    bool openControl;
    // Whether `ToggleSuperMysteryBoxEffect` starts the effect for this origin; without it the
    // effect is stopped.
    bool boxEffect;
};

// clang-format off
constexpr OriginLook ORIGIN_LOOKS[] = {
    {Origin::MysteryBox,                     true,  MysteryBoxType::Normal, true,  false},
    {Origin::SuperMysteryBox,                true,  MysteryBoxType::Super,  true,  true},
    {Origin::WeeklyChallengeNormal,          false, std::nullopt,           false, false},
    {Origin::WeeklyChallengeMysteryBox,      false, std::nullopt,           true,  true},
    {Origin::WeeklyChallengeSuperMysteryBox, false, std::nullopt,           true,  true},
    {Origin::WeeklyChallengeHiddenPrize,     false, std::nullopt,           true,  true},
    {Origin::CharacterUnlock,                false, std::nullopt,           false, false},
    {Origin::BoardUnlock,                    false, std::nullopt,           false, false},
    {Origin::NewHighScore,                   false, std::nullopt,           false, false},
    {Origin::Award,                          true,  std::nullopt,           true,  true},
    {Origin::TopRun,                         false, std::nullopt,           true,  false},
    {Origin::MysteryBoxMini,                 true,  MysteryBoxType::Mini,   true,  false},
    {Origin::CharacterEventSuperMysteryBox,  true,  MysteryBoxType::Super,  true,  true},
    {Origin::UnlockItem,                     true,  std::nullopt,           true,  false},
    {Origin::TokenMysteryBox,                true,  MysteryBoxType::Token,  true,  true},
    {Origin::WeeklyChallengeTokenMysteryBox, false, std::nullopt,           true,  true},
};
// clang-format on

const OriginLook& LookOf(Origin origin) {
    // An origin without a row gets a look with everything off. It is static because the function
    // hands out a reference.
    static constexpr OriginLook NOTHING{Origin::Notset, false, std::nullopt, false, false};
    for (const OriginLook& look : ORIGIN_LOOKS) {
        if (look.origin == origin) {
            return look;
        }
    }
    return NOTHING;
}

// These origins get the moving stripes and the hunt's title in `UpdateGui`, in place of a fixed
// background.
bool IsWeeklyHunt(Origin origin) {
    switch (origin) {
        case Origin::WeeklyChallengeNormal:
        case Origin::WeeklyChallengeMysteryBox:
        case Origin::WeeklyChallengeSuperMysteryBox:
        case Origin::WeeklyChallengeHiddenPrize:
        case Origin::WeeklyChallengeTokenMysteryBox:
            return true;
        default:
            return false;
    }
}

/// The popups whose closing brings the containers back.
constexpr const char* PRIZE_LIST_POPUPS[] = {"PrizeMBPopup", "PrizeMMBPopup", "PrizeSMBPopup",
                                             "TokenMysteryBoxPrizesPopup"};
constexpr float HINT_FADE_SECONDS = 0.5f;
constexpr char SMB_FROM_DAILY_CHALLENGE[] = "SMB from daily challenge";

}  // namespace

void CelebrationPopup::Describe(TypeBuilder<CelebrationPopup>& type) {
    type.Base<UIPopup>()
        .Field("boxParent", &CelebrationPopup::boxParent)
        .Field("rewardLabelTemplate", &CelebrationPopup::rewardLabelTemplate)
        .Field("_prizeButtonNormal", &CelebrationPopup::_prizeButtonNormal)
        .Field("_prizeButtonSuper", &CelebrationPopup::_prizeButtonSuper)
        .Field("_prizeButtonMini", &CelebrationPopup::_prizeButtonMini)
        .Field("_prizeButtonToken", &CelebrationPopup::_prizeButtonToken)
        .Field("_prizeButtonNormalLabel", &CelebrationPopup::_prizeButtonNormalLabel)
        .Field("_prizeButtonSuperLabel", &CelebrationPopup::_prizeButtonSuperLabel)
        .Field("_prizeButtonMiniLabel", &CelebrationPopup::_prizeButtonMiniLabel)
        .Field("_prizeButtonTokenLabel", &CelebrationPopup::_prizeButtonTokenLabel)
        .Field("_prizeButtonNormalLayout", &CelebrationPopup::_prizeButtonNormalLayout)
        .Field("_prizeButtonSuperLayout", &CelebrationPopup::_prizeButtonSuperLayout)
        .Field("_prizeButtonMiniLayout", &CelebrationPopup::_prizeButtonMiniLayout)
        .Field("_prizeButtonTokenLayout", &CelebrationPopup::_prizeButtonTokenLayout)
        .Field("openButtonCollider", &CelebrationPopup::openButtonCollider)
        .Field("skipButtonCollider", &CelebrationPopup::skipButtonCollider)
        .Field("continueButtonCollider", &CelebrationPopup::continueButtonCollider)
        .Field("tapToStartLabelPrefab", &CelebrationPopup::tapToStartLabelPrefab)
        .Field("fleshEffectPrefab", &CelebrationPopup::fleshEffectPrefab)
        .Field("newTrophyLabel", &CelebrationPopup::newTrophyLabel)
        .Field("_bonusTextLabel", &CelebrationPopup::_bonusTextLabel)
        .Field("_weeklyHuntTopTitle", &CelebrationPopup::_weeklyHuntTopTitle)
        .Field("_weeklyHuntTopTitleLabel", &CelebrationPopup::_weeklyHuntTopTitleLabel)
        .Field("_weeklyHuntTopLayout", &CelebrationPopup::_weeklyHuntTopLayout)
        .Field("_tokenCounter", &CelebrationPopup::_tokenCounter)
        .Field("_tokenCounterLabel", &CelebrationPopup::_tokenCounterLabel)
        .Field("_tokenCounterSprite", &CelebrationPopup::_tokenCounterSprite)
        .Field("mysteryBoxPrefab", &CelebrationPopup::mysteryBoxPrefab)
        .Field("superMysteryBoxPrefab", &CelebrationPopup::superMysteryBoxPrefab)
        .Field("miniMysteryBoxPrefab", &CelebrationPopup::miniMysteryBoxPrefab)
        .Field("tokenMysteryBoxPrefab", &CelebrationPopup::tokenMysteryBoxPrefab)
        .Field("hiddenPrizePrefab_blue", &CelebrationPopup::hiddenPrizePrefab_blue)
        .Field("hiddenPrizePrefab_green", &CelebrationPopup::hiddenPrizePrefab_green)
        .Field("hiddenPrizePrefab_red", &CelebrationPopup::hiddenPrizePrefab_red)
        .Field("achievementBagPrefab", &CelebrationPopup::achievementBagPrefab)
        .Field("superMysteryBoxEffectPrefab", &CelebrationPopup::superMysteryBoxEffectPrefab)
        .Field("roundGlowEffectPrefab", &CelebrationPopup::roundGlowEffectPrefab)
        .Field("GlowEffect", &CelebrationPopup::GlowEffect)
        .Field("normalBackground", &CelebrationPopup::normalBackground)
        .Field("awardsBackground", &CelebrationPopup::awardsBackground)
        .Field("_weeklyHuntBackground", &CelebrationPopup::_weeklyHuntBackground)
        .Field("_weeklyHuntStripe", &CelebrationPopup::_weeklyHuntStripe)
        .Field("characterEventBackgroundTexture", &CelebrationPopup::characterEventBackgroundTexture)
        .Field("backgroundTexture", &CelebrationPopup::backgroundTexture)
        .Field("stripePanel", &CelebrationPopup::stripePanel)
        .Field("_bragCelebrationHandlerPrefab", &CelebrationPopup::_bragCelebrationHandlerPrefab)
        .Field("_mysteryBoxMultiplyButton", &CelebrationPopup::_mysteryBoxMultiplyButton)
        .Field("_multiplyRewardClip", &CelebrationPopup::_multiplyRewardClip)
        .Field("_stageCamera", &CelebrationPopup::_stageCamera)
        .Field("_stageDistance", &CelebrationPopup::_stageDistance)
        .Field("rewardsTopRun", &CelebrationPopup::rewardsTopRun)
        .Field("rewardBronzeCan", &CelebrationPopup::rewardBronzeCan)
        .Field("rewardSilverCan", &CelebrationPopup::rewardSilverCan)
        .Field("rewardGoldCan", &CelebrationPopup::rewardGoldCan)
        .Field("rewardDiamondCan", &CelebrationPopup::rewardDiamondCan)
        .Field("rewardCoins", &CelebrationPopup::rewardCoins)
        .Field("rewardCoinsJackpot", &CelebrationPopup::rewardCoinsJackpot)
        .Field("rewardPowerupHoverboard", &CelebrationPopup::rewardPowerupHoverboard)
        .Field("rewardPowerupHeadstart2000", &CelebrationPopup::rewardPowerupHeadstart2000)
        .Field("rewardPowerupScoreBooster", &CelebrationPopup::rewardPowerupScoreBooster)
        .Field("rewardTokenSlick", &CelebrationPopup::rewardTokenSlick)
        .Field("rewardTokenTricky", &CelebrationPopup::rewardTokenTricky)
        .Field("rewardTokenFresh", &CelebrationPopup::rewardTokenFresh)
        .Field("rewardTokenSpike", &CelebrationPopup::rewardTokenSpike)
        .Field("rewardTokenZivudo", &CelebrationPopup::rewardTokenZivudo)
        .Field("trophyDiamond", &CelebrationPopup::trophyDiamond)
        .Field("trophyGoldBar", &CelebrationPopup::trophyGoldBar)
        .Field("trophyChainClock", &CelebrationPopup::trophyChainClock)
        .Field("trophyChainDollar", &CelebrationPopup::trophyChainDollar)
        .Field("trophyGoldSkull", &CelebrationPopup::trophyGoldSkull)
        .Field("trophyHeadphones", &CelebrationPopup::trophyHeadphones)
        .Field("trophyLPBlack", &CelebrationPopup::trophyLPBlack)
        .Field("trophyTapeBlack", &CelebrationPopup::trophyTapeBlack)
        .Field("rewardKey", &CelebrationPopup::rewardKey)
        .Field("rewardSpecialBoard", &CelebrationPopup::rewardSpecialBoard)
        .Field("_outOfScreenPosition", &CelebrationPopup::_outOfScreenPosition)
        .Field("_boxScale", &CelebrationPopup::_boxScale)
        .Field("_boxRotation", &CelebrationPopup::_boxRotation)
        .Field("_miniboxScale", &CelebrationPopup::_miniboxScale)
        .Field("_boxScaleAward", &CelebrationPopup::_boxScaleAward)
        .Field("_boxRotationAward", &CelebrationPopup::_boxRotationAward)
        .Field("_boxPositionAward", &CelebrationPopup::_boxPositionAward)
        .Field("_boxScaleTopRun", &CelebrationPopup::_boxScaleTopRun)
        .Field("_boxRotationTopRun", &CelebrationPopup::_boxRotationTopRun)
        .Field("_boxPositionTopRun", &CelebrationPopup::_boxPositionTopRun)
        .Field("_labelPosition", &CelebrationPopup::_labelPosition)
        .Field("_labelPositionCelebration", &CelebrationPopup::_labelPositionCelebration)
        .Field("_continueLabelPosition", &CelebrationPopup::_continueLabelPosition)
        .Field("_coinBoxPosition", &CelebrationPopup::_coinBoxPosition)
        .Field("EFFECT_INITIAL_COLOR", &CelebrationPopup::EFFECT_INITIAL_COLOR)
        .Field("_rewardStartScale", &CelebrationPopup::_rewardStartScale)
        .Field("_rewardStartRotation", &CelebrationPopup::_rewardStartRotation)
        .Field("_rewardStartScaleJackpot", &CelebrationPopup::_rewardStartScaleJackpot)
        .Field("_rewardStartRotationJackpot", &CelebrationPopup::_rewardStartRotationJackpot)
        .Field("_rewardStartScaleCans", &CelebrationPopup::_rewardStartScaleCans)
        .Field("_rewardStartRotationCans", &CelebrationPopup::_rewardStartRotationCans)
        .Field("_rewardStartPositionCans", &CelebrationPopup::_rewardStartPositionCans)
        .Field("_rewardStartRotationTopRunMedal", &CelebrationPopup::_rewardStartRotationTopRunMedal)
        .Field("_rewardStartRotationTopRunRank", &CelebrationPopup::_rewardStartRotationTopRunRank)
        .Field("_rewardEndScaleCoin", &CelebrationPopup::_rewardEndScaleCoin)
        .Field("_rewardEndScaleCoinSafeAreaSpecific", &CelebrationPopup::_rewardEndScaleCoinSafeAreaSpecific)
        .Field("_rewardEndScaleCoinJackpot", &CelebrationPopup::_rewardEndScaleCoinJackpot)
        .Field("_rewardEndPositionJackpot", &CelebrationPopup::_rewardEndPositionJackpot)
        .Field("_rewardEndScale", &CelebrationPopup::_rewardEndScale)
        .Field("_rewardEndScaleToken", &CelebrationPopup::_rewardEndScaleToken)
        .Field("_rewardEndScaleCan", &CelebrationPopup::_rewardEndScaleCan)
        .Field("_rewardEndPositionCan", &CelebrationPopup::_rewardEndPositionCan)
        .Field("_rewardEndScaleTopRunRank", &CelebrationPopup::_rewardEndScaleTopRunRank)
        .Field("_rewardEndPositionTopRunRank", &CelebrationPopup::_rewardEndPositionTopRunRank)
        .Field("_rewardEndPositionTopRunMedal", &CelebrationPopup::_rewardEndPositionTopRunMedal)
        .Field("_scaleTargetFactor", &CelebrationPopup::_scaleTargetFactor)
        .Field("_scaleUpMethod", &CelebrationPopup::_scaleUpMethod)
        .Field("_scaleDownMethod", &CelebrationPopup::_scaleDownMethod)
        .Field("_scaleUpDuration", &CelebrationPopup::_scaleUpDuration)
        .Field("_scaleDownDurationFactor", &CelebrationPopup::_scaleDownDurationFactor)
        .Handler("FingerPressed", &CelebrationPopup::FingerPressed)
        .Handler("FingerReleased", &CelebrationPopup::FingerReleased)
        .Handler("StartOneStepUnlock", &CelebrationPopup::StartOneStepUnlock)
        .Handler("SkipNow", &CelebrationPopup::SkipNow)
        .Handler("StopWaitingForInput", &CelebrationPopup::StopWaitingForInput)
        .Handler("PrizeListNormalClicked", &CelebrationPopup::PrizeListNormalClicked)
        .Handler("PrizeListSuperClicked", &CelebrationPopup::PrizeListSuperClicked)
        .Handler("PrizeListMiniClicked", &CelebrationPopup::PrizeListMiniClicked)
        .Handler("PrizeListTokenClicked", &CelebrationPopup::PrizeListTokenClicked);
}

// The screen.

void CelebrationPopup::Init() {
    // Fetched before anything else, because the coin box and the overlay pieces take their depths
    // from this panel.
    _rootPanel = Owner().Get<Panel>();
    audioStateLoop = AudioStateLoop::Instance();

    _coinbox = InitializeCoinbox(nullptr, false, true, true, _coinBoxPosition.x, _coinBoxPosition.y, 0);
    if (_coinbox) {
        _coinboxSizer = _coinbox->GetInChildren<CoinBoxSizer>(Inactive::Include);
        _coinboxLabel = _coinboxSizer ? _coinboxSizer->coinAmountLabel : Ref<Label>();
        DrawOverStage(*_coinbox);
    }

    SetFixedTexts();

    // Emptied first so that a repeated `Init` registers the callbacks afresh. A reward type that
    // is not listed here has no way to be multiplied.
    _multiplyRewardCallbacks.clear();
    _multiplyRewardCallbacks.emplace(CelebrationRewardType::coins, Callback<>{this, &CelebrationPopup::MultiplyCoins});
    _multiplyRewardCallbacks.emplace(CelebrationRewardType::keys, Callback<>{this, &CelebrationPopup::MultiplyKeys});
    _multiplyRewardCallbacks.emplace(CelebrationRewardType::token, Callback<>{this, &CelebrationPopup::MultiplyTokens});
    _multiplyRewardCallbacks.emplace(CelebrationRewardType::powerup,
                                     Callback<>{this, &CelebrationPopup::MultiplyPowerups});

    PlaceOverlayPieces();
    if (SafeArea::IsRestricted()) {
        // The weekly hunt's ribbon and the counter that hangs a little under it come down together.
        LowerUnderTopCutOut(_weeklyHuntTopTitle);
        LowerUnderTopCutOut(_tokenCounter);
    }
    // The resting place is read after the cut-out shift above, so it already contains that shift.
    // Reading it earlier would send the counter back under the cut-out whenever it returned to
    // rest.
    if (_tokenCounter) {
        _tokenCounterRestX = _tokenCounter->Node().LocalPosition().x;
        if (const Ref<Widget> pill = _tokenCounter->Get<Widget>()) {
            _tokenCounterRestTop = pill->AnchorAt(Edge::Top).offset;
        }
    }

    // The open control answers its press and its release.
    if (openButtonCollider) {
        // Press and release are kept apart because the box reacts to the press and does not open
        // until the release.
        PointerEvents::Of(openButtonCollider->Owner())->OnPressed.Add(this, [this](bool pressed) {
            if (pressed) {
                FingerPressed();
            } else {
                FingerReleased();
            }
        });
    }
}

void CelebrationPopup::SetFixedTexts() {
    const std::string& prizeTitle = Strings::Get(StringID::PRIZE_POPUP_TITLE);
    for (const Ref<Label>& label :
         {_prizeButtonNormalLabel, _prizeButtonSuperLabel, _prizeButtonMiniLabel, _prizeButtonTokenLabel}) {
        if (label) {
            label->SetText(prizeTitle);
        }
    }
    if (_weeklyHuntTopTitleLabel) {
        _weeklyHuntTopTitleLabel->SetText(Strings::Get(StringID::CELEBRATION_ITEM_HUNT_TOP_TITLE));
    }
    if (newTrophyLabel) {
        newTrophyLabel->SetText(Strings::Get(StringID::CELEBRATION_POPUP_NEW_TROPHY));
    }
    if (_bonusTextLabel) {
        _bonusTextLabel->SetText(Strings::Get(StringID::CELEBRATION_POPUP_STICKER_BONUS));
    }
}

// With the weekly hunt's header, one panel above the popup's front: the rays behind a prize reach the corners of a
// squat screen, and would otherwise lie across the coins and keys.
void CelebrationPopup::DrawOverStage(SceneObject& part) const {
    SetLayerRecursively(part, Layers::Instance()._2DOVERLAY);
    // With the popup's panel at depth 10 this gives 12, one above the hint and the flash at 11. A
    // missing root panel counts as depth 0.
    part.Add<Panel>()->SetDepth((_rootPanel ? _rootPanel->Depth() : 0) + 2);
}

// The "tap to continue" label and the flash lie over the stage, one panel above the popup.
void CelebrationPopup::PlaceOverlayPieces() {
    // Without an overlay camera the pieces hang under the popup itself, so they still have a
    // parent.
    const Ref<Transform> overlay = Navigation::CameraOverlay2d()
                                       ? Ref<Transform>(&Navigation::CameraOverlay2d()->Node())
                                       : Ref<Transform>(&Node());
    const int overlayDepth = (_rootPanel ? _rootPanel->Depth() : 0) + 1;
    // Panels of one depth draw in the order they were made: the flash first, so that the hint, like the reward's text,
    // reads over its fading white (a tournament result asks to be continued while the flash still fades).
    if (fleshEffectPrefab) {
        _flashEffectGO = Instantiate(fleshEffectPrefab, overlay);
        _flashEffectSprite = _flashEffectGO->GetInChildren<Sprite>(Inactive::Include);
        if (const Ref<Panel> panel = _flashEffectGO->Get<Panel>()) {
            panel->SetDepth(overlayDepth);
        }
        // Both pieces are made once and kept inactive; `ShowHintAndFlash` switches them on for
        // each batch.
        _flashEffectGO->SetActive(false);
    }
    if (tapToStartLabelPrefab) {
        _tapToStartGo = Instantiate(tapToStartLabelPrefab, overlay);
        _tapToStartGo->Node().SetLocalPosition(_continueLabelPosition);
        _tapToStartLabel = _tapToStartGo->GetInChildren<Label>(Inactive::Include);
        if (const Ref<Panel> panel = _tapToStartGo->Get<Panel>()) {
            panel->SetDepth(overlayDepth);
        }
        _tapToStartGo->SetActive(false);
    }
}

void CelebrationPopup::FitStageCamera() {
    // The distance is a divisor below, so zero or less leaves the camera as it is.
    if (!_stageCamera || _stageDistance <= 0) {
        return;
    }
    // The interface is 320 units across, or 480 high on screens wider than 2:3; the stage matches it at the boxes.
    static constexpr float HALF_WIDTH = 160, HALF_HEIGHT = 240;
    const float aspect = static_cast<float>(Display::Width()) / static_cast<float>(Display::Height());
    // A 1080 by 1920 screen has an aspect of 0.5625, so the half height is 160 / 0.5625, about
    // 284. At 1536 by 2048 the same sum gives 213, and the floor of 240 takes over.
    const float halfHeight = std::max(HALF_WIDTH / aspect, HALF_HEIGHT);
    // The angle is taken from the half height at the boxes' distance and doubled, which makes it
    // the vertical field of view, in degrees.
    _stageCamera->SetFieldOfView(2 * std::atan(halfHeight / _stageDistance) * DEGREES_PER_RADIAN);
}

// Falls back to the default scale when there is no manager to ask.
float CelebrationPopup::MenuTimeScale() const {
    const Ref<TimeScaleManager> scales = TimeScaleManager::Instance();
    return scales ? scales->TimeScaleInMenuDefault() : TimeScaleManager::TimeScaleDefault;
}

void CelebrationPopup::Show() {
    // `Hide` removes this handler again; the two calls must stay paired.
    UIScreenEvents::OnPopupClosed.Add(this, &CelebrationPopup::OnPopupClosed);
    FitStageCamera();
    // Saved before the menu scale is set, since `Hide` restores this value. Taking it later would
    // save the popup's own scale.
    _timeScaleBeforeCelebrationPopup = Time::Scale();
    Time::SetScale(MenuTimeScale());
    if (GlowEffect) {
        GlowEffect->SetEnabled(false);
    }
    SetupCelebrationScreen();
}

void CelebrationPopup::Hide() {
    UIScreenEvents::OnPopupClosed.Remove(this, &CelebrationPopup::OnPopupClosed);
    // Restores the clock even when the popup is hidden during a skip, which would otherwise leave
    // the game running fast.
    Time::SetScale(_timeScaleBeforeCelebrationPopup);
    _stripeCoroutineRunning = false;
    // The stripes were started through `CoroutineUtil`, so they are stopped here through the kept
    // handle.
    _stripeCoroutine.Stop();
    if (backgroundTexture) {
        backgroundTexture->SetTexture(normalBackground);
    }
    // These pieces can hang under the overlay camera, where hiding the popup would not take them
    // along.
    ShowHintAndFlash(false);
    DropOverlayPieces();
    DropRevealModels();
}

void CelebrationPopup::DropOverlayPieces() {
    // A popup that is taken away in the middle of a reveal, as by a refresh of the interface, leaves nothing behind.
    if (_shownRewardText) {
        Destroy(_shownRewardText);
        // Each reference is emptied once its object is gone, so the later call from
        // `WhenDestroyed` finds nothing left to destroy.
        _shownRewardText = {};
    }
    if (preOpenLabel) {
        Destroy(Ref<SceneObject>(&preOpenLabel->Owner()));
        preOpenLabel = {};
    }
    if (_currentBragCelebrationHandler) {
        Destroy(Ref<SceneObject>(&_currentBragCelebrationHandler->Owner()));
        _currentBragCelebrationHandler = {};
    }
}

void CelebrationPopup::DropRevealModels() {
    // A reveal hides its runner when the player continues. Taken away before that, the popup hides it here, or it
    // would stand over the screen underneath, and over its lists once that screen hides its own runner.
    const Ref<UIModelController> models = UIModelController::Instance();
    if (!models) {
        return;
    }
    using Screen = UIModelController::ModelScreen;
    bool leftStanding = false;
    for (const Screen screen : {Screen::CelebrationCharacterUnlock, Screen::CelebrationBoardUnlock,
                                Screen::CelebrationHighScore, Screen::CelebrationTopRun}) {
        // Only screens that still show a model are touched; after a reveal that ended normally
        // this loop finds none, and the shared models are left alone.
        if (models->IsModelShown(screen)) {
            models->DeactivateModelScreen(screen);
            leftStanding = true;
        }
    }
    if (leftStanding) {
        models->DeactivateCelebrationPopupModels();
    }
}

void CelebrationPopup::WhenDestroyed() {
    DropOverlayPieces();
    // `Hide` just switches these two off so that the next showing can use them again. They may not
    // be children of the popup, so they have to be destroyed by hand.
    for (const Ref<SceneObject>& piece : {_tapToStartGo, _flashEffectGO}) {
        if (piece) {
            Destroy(piece);
        }
    }
}

void CelebrationPopup::ShowHintAndFlash(bool show) {
    SetShown(_tapToStartGo, show);
    SetShown(_flashEffectGO, show);
}

// A batch.

void CelebrationPopup::SetupCelebrationScreen() {
    // A batch starts afresh, also after one that was taken away in the middle of a reveal.
    _celebrationHasStarted = false;
    _isFingerPressed = false;
    _isWaitingForInput = false;
    _skipWaitBackButtonPressed = false;
    _maySetTimeScale = false;
    _isRewardingJackpot = false;
    SetSkipControl(true);
    SetContinueControl(true);
    if (boxParent) {
        if (const Ref<UIModelController> models = UIModelController::Instance();
            models && models->CelebrationPopupAnchor) {
            // The boxes are set on the anchor of the menu models, so both appear at the same point
            // of the stage. Without a controller or anchor the parent stays where it is.
            boxParent->SetPosition(models->CelebrationPopupAnchor->Node().Position());
        }
    }
    _rewardsToUnlock = RewardManager::GetRewardsToUnlockForCelebration();
    // Logged once for the whole batch as it arrives, not when each box is opened.
    LogOpenedBoxes();
    _numberOfRewards = static_cast<int>(_rewardsToUnlock.size());
    if (_numberOfRewards < 1) {
        QuexDebug::LogError("You should not be here when have no celebration items", this);
        _anotherReward = false;
        SetOpenControl(false);
        // This can run inside `Show`, so the close waits a frame instead of asking navigation to
        // remove a popup that is still being shown.
        StartRoutine(CloseNextFrame());
        return;
    }
    // With three rewards this starts as true, and `MoveNextBoxToFront` clears it on reaching index
    // 2. With one reward it is false from the start.
    _anotherReward = _numberOfRewards != 1;
    TogglePrizeButtons(_rewardsToUnlock.front()->CelebrationRewardOrigin);

    ShowHintAndFlash(true);
    if (_tapToStartLabel) {
        // The hint is active but invisible for now. `StartIdleAnimCoroutine` raises its alpha if
        // the first reward waits for a tap; otherwise it stays unseen.
        _tapToStartLabel->SetAlpha(0);
    }
    if (_flashEffectSprite) {
        _flashEffectSprite->SetColor(EFFECT_INITIAL_COLOR);
    }
    if (newTrophyLabel) {
        newTrophyLabel->Owner().SetActive(false);
    }

    // Must come before the box effect, which is attached to the first slot, and before
    // `IsTwoStepsCelebration`, which looks at the containers.
    CreateSlotsAndContainers();
    _currentReward = 0;
    CreateBoxEffect(_rewardsToUnlock.front()->CelebrationRewardOrigin);
    UpdateGui(*_rewardsToUnlock.front());

    if (IsTwoStepsCelebration(0)) {
        StartIdleAnimCoroutine();
    } else {
        // A reward without a container has nothing to tap, so the release is played for the player
        // and the reveal starts.
        FingerReleased();
    }
}

void CelebrationPopup::LogOpenedBoxes() const {
    for (const Shared<CelebrationReward>& reward : _rewardsToUnlock) {
        switch (reward->CelebrationRewardOrigin) {
            case Origin::MysteryBoxMini:
                Flurry::LogEvent("Mini Mystery Box opened");
                break;
            case Origin::SuperMysteryBox: {
                // The flag is read and cleared in one go, so if a batch holds two super boxes, the
                // first is logged as coming from the daily challenge and the second is not.
                const bool fromDailyChallenge = EventsSave::willShowSMBAfterDailyChallenge();
                if (fromDailyChallenge) {
                    EventsSave::SetWillShowSMBAfterDailyChallenge(false);
                }
                Flurry::LogEventWithAParameter("Super mystery box opened", SMB_FROM_DAILY_CHALLENGE,
                                               fromDailyChallenge ? "True" : "False");
                break;
            }
            case Origin::MysteryBox:
                Flurry::LogEvent("Mystery Box opened");
                break;
            default:
                break;
        }
    }
}

void CelebrationPopup::CreateSlotsAndContainers() {
    // A batch that was taken away halfway can leave slots behind. The containers hang under them,
    // so destroying a slot removes its box too.
    for (const Ref<SceneObject>& old : _slots) {
        if (old) {
            Destroy(old);
        }
    }
    _slots.clear();
    _celebrationRewardContainer.clear();
    // With no box parent both lists stay empty; `IsTwoStepsCelebration` is then false for every
    // index, and the rewards are revealed without boxes.
    if (!boxParent) {
        return;
    }
    for (int index = 0; index < _numberOfRewards; ++index) {
        SceneObject& slotObject = boxParent->Owner().AddChild("Slot" + std::to_string(index));
        // The first slot is the front place. The others all share one spot beside it, where their
        // boxes wait until `MoveNextBoxToFront` fetches them.
        slotObject.Node().SetLocalPosition(index == 0 ? FIRST_SLOT_POSITION : FIRST_SLOT_POSITION + OTHER_SLOT_OFFSET);
        _slots.emplace_back(&slotObject);
    }
    for (int index = 0; index < _numberOfRewards; ++index) {
        const Ref<SceneObject> container = MakeContainer(*_rewardsToUnlock[index], _slots[index]);
        if (container) {
            // The whole container takes the layer of the box parent, as a prefab or a menu model
            // may bring another layer with it.
            SetLayerRecursively(*container, boxParent->Owner().Layer());
        }
        // An empty container is stored as well. It keeps the index in step with the rewards and
        // marks this one as needing no tap.
        _celebrationRewardContainer.push_back(container);
    }
    SetGlowColor(Color(0, 0, 0, 1));
}

// Makes what the player opens for a reward and puts it in the slot. Each case picks a prefab and,
// where the usual box placement does not suit, its own scale, turn and position. An empty result
// means that the reward has no container and is revealed straight away.
Ref<SceneObject> CelebrationPopup::MakeContainer(const CelebrationReward& reward, Ref<SceneObject> slotObject) {
    Ref<SceneObject> prefab;
    Vec3 scale = _boxScale;
    Vec3 rotation = _boxRotation;
    Vec3 position(0);
    switch (reward.CelebrationRewardOrigin) {
        case Origin::MysteryBox:
        case Origin::WeeklyChallengeMysteryBox:
            prefab = mysteryBoxPrefab;
            break;
        case Origin::SuperMysteryBox:
        case Origin::WeeklyChallengeSuperMysteryBox:
        case Origin::CharacterEventSuperMysteryBox:
            prefab = superMysteryBoxPrefab;
            break;
        case Origin::TokenMysteryBox:
        case Origin::WeeklyChallengeTokenMysteryBox:
            prefab = tokenMysteryBoxPrefab;
            break;
        case Origin::WeeklyChallengeHiddenPrize:
            // The hidden prize is coloured by the hunt's active period. A period outside 1 to 3 is
            // logged and shown in blue, so the player still has something to open.
            switch (WeeklyHuntData::GetActivePeriod()) {
                case 1:
                    prefab = hiddenPrizePrefab_blue;
                    break;
                case 2:
                    prefab = hiddenPrizePrefab_green;
                    break;
                case 3:
                    prefab = hiddenPrizePrefab_red;
                    break;
                default:
                    QuexDebug::LogError("Weekly Hunt Period not available!", this);
                    prefab = hiddenPrizePrefab_blue;
                    break;
            }
            break;
        case Origin::MysteryBoxMini:
            prefab = miniMysteryBoxPrefab;
            scale = _miniboxScale;
            break;
        case Origin::Award:
            prefab = achievementBagPrefab;
            scale = _boxScaleAward;
            rotation = _boxRotationAward;
            position = _boxPositionAward;
            break;
        // A top run has no box: the player's current character, in the current outfit, serves as
        // the container.
        case Origin::TopRun: {
            const Ref<SceneObject> model = ShowModel(PlayerSave::currentCharacterId(), PlayerSave::currentOutfitIndex(),
                                                     UIModelController::ModelScreen::CelebrationTopRun, false);
            if (!model) {
                return {};
            }
            model->Node().SetParent(Ref<Transform>(&slotObject->Node()), Keep::WorldPlacement);
            // The three local values set here replace the placement that was kept through the
            // change of parent.
            model->Node().SetLocalScale(_boxScaleTopRun);
            model->Node().SetLocalEuler(_boxRotationTopRun);
            model->Node().SetLocalPosition(_boxPositionTopRun);
            return model;
        }
        default:
            return {};
    }
    // A prefab that is not assigned is treated like an origin without a box, so the reward still
    // plays.
    if (!prefab) {
        return {};
    }
    const Ref<SceneObject> container = Instantiate(prefab, Ref<Transform>(&slotObject->Node()));
    container->Node().SetLocalPosition(position);
    container->Node().SetLocalScale(scale);
    container->Node().SetLocalEuler(rotation);
    return container;
}

void CelebrationPopup::CreateBoxEffect(CelebrationRewardOrigin firstOrigin) {
    if (_superMysteryBoxEffect) {
        // The old effect is destroyed before a new one is made, so that a second batch does not
        // end up with two.
        Destroy(Ref<SceneObject>(&_superMysteryBoxEffect->Owner()));
    }
    // Emptied before the early returns below; the other methods test this reference and then do
    // without an effect.
    _superMysteryBoxEffect = {};
    if (!superMysteryBoxEffectPrefab || !roundGlowEffectPrefab) {
        QuexDebug::LogError("CelebrationPopup ERROR: superMysteryBoxEffectPrefab is not assigned", this);
        return;
    }
    if (_slots.empty()) {
        return;
    }
    // The first reward decides which effect the whole batch uses. Later rewards start or stop it,
    // but do not exchange it.
    const bool roundGlow = firstOrigin == Origin::Award || firstOrigin == Origin::TopRun;
    // Attached to the front slot and not to a box, so it stays in place while one box after
    // another moves in.
    const Ref<SceneObject> effect = Instantiate(roundGlow ? roundGlowEffectPrefab : superMysteryBoxEffectPrefab,
                                                Ref<Transform>(&_slots[0]->Node()));
    effect->Node().SetLocalPosition(SUPERBOX_EFFECT_POSITION);
    _superMysteryBoxEffect = effect->GetInChildren<SuperMysteryBoxEffect>(Inactive::Include);
    if (!_superMysteryBoxEffect) {
        QuexDebug::LogError(
            "CelebrationPopup ERROR: unable to find SuperMysteryBoxEffect component on superMysteryBoxEffectPrefab",
            this);
        return;
    }
    ToggleSuperMysteryBoxEffect(firstOrigin);
}

// Dresses the popup for the reward that has come to the front. It hides the parts that belong to
// particular rewards and then shows those that this origin needs, so nothing of the previous
// reward is carried over. It runs for the first reward of a batch and again for each one that
// moves up.
void CelebrationPopup::UpdateGui(const CelebrationReward& reward) {
    if (newTrophyLabel) {
        newTrophyLabel->Owner().SetActive(false);
    }
    SetShown(_tokenCounter, false);
    SetShown(_weeklyHuntTopTitle, false);

    const Origin origin = reward.CelebrationRewardOrigin;
    SetShown(_coinbox, LookOf(origin).coinBox);
    SetOpenControl(LookOf(origin).openControl);
    if (IsWeeklyHunt(origin)) {
        // Two hunt rewards can follow each other, so the running stripes are stopped before new
        // ones start. Otherwise two routines would run and the first handle would be lost.
        _stripeCoroutine.Stop();
        _stripeCoroutineRunning = false;
        _stripeCoroutine = CoroutineUtil::StartCoroutine(AnimateStripes());
        SetShown(_weeklyHuntTopTitle, true);
    } else {
        // Has to come before the textures chosen below, since it puts the normal background back
        // and would overwrite them.
        ResetBackgroundToNormal();
        if (origin == Origin::Award || origin == Origin::TopRun) {
            if (backgroundTexture) {
                backgroundTexture->SetTexture(awardsBackground);
            }
        } else if (origin == Origin::CharacterEventSuperMysteryBox) {
            if (backgroundTexture) {
                backgroundTexture->SetTexture(characterEventBackgroundTexture);
            }
            SetPreOpenedCelebrationLabelTemplate(reward);
        } else if (origin == Origin::NewHighScore && _bragCelebrationHandlerPrefab) {
            const Ref<Transform> overlay = Navigation::CameraOverlay2d()
                                               ? Ref<Transform>(&Navigation::CameraOverlay2d()->Node())
                                               : Ref<Transform>(&Node());
            const Ref<SceneObject> brag = Instantiate(_bragCelebrationHandlerPrefab, overlay);
            // The panel takes the layer of the parent that it hangs under, children included.
            SetLayerRecursively(*brag, overlay->Owner().Layer());
            _currentBragCelebrationHandler = brag->GetInChildren<BragCelebrationHandler>(Inactive::Include);
        }
    }
    if (_weeklyHuntTopTitleLabel && _weeklyHuntTopTitleLabel->Owner().IsActive() && _weeklyHuntTopLayout) {
        // Aligned after the title is switched on; while the title is hidden there is nothing to
        // line up.
        _weeklyHuntTopLayout->Align();
    }
}

void CelebrationPopup::TogglePrizeButtons(CelebrationRewardOrigin origin) {
    const std::optional<MysteryBoxType> shown = LookOf(origin).prizeList;
    const struct {
        MysteryBoxType type;
        Ref<SceneObject> button;
        Ref<Layout> layout;
    } buttons[] = {{MysteryBoxType::Normal, _prizeButtonNormal, _prizeButtonNormalLayout},
                   {MysteryBoxType::Super, _prizeButtonSuper, _prizeButtonSuperLayout},
                   {MysteryBoxType::Mini, _prizeButtonMini, _prizeButtonMiniLayout},
                   {MysteryBoxType::Token, _prizeButtonToken, _prizeButtonTokenLayout}};
    for (const auto& [type, button, layout] : buttons) {
        if (!button) {
            continue;
        }
        // An origin without a prize list holds no value here, which equals none of the four types,
        // so every button is hidden.
        const bool show = type == shown;
        button->SetActive(show);
        if (!show) {
            continue;
        }
        Vec3 position = button->Node().LocalPosition();
        // The height is set from the constant each time and not lowered from where the button
        // stands. This runs for every reward in a batch, and a relative shift would push the
        // button further down each time.
        position.y = SHOW_PRIZE_BUTTON_POSITION;
        if (SafeArea::IsRestricted()) {
            position.y -= static_cast<float>(SafeArea::OFFSET_TOP());
        }
        button->Node().SetLocalPosition(position);
        if (layout) {
            layout->Align();
        }
    }
}

void CelebrationPopup::ToggleSuperMysteryBoxEffect(CelebrationRewardOrigin origin) {
    if (!_superMysteryBoxEffect) {
        return;
    }
    if (LookOf(origin).boxEffect) {
        // Wound forward before it starts, so the effect comes in already under way instead of
        // building up from nothing.
        _superMysteryBoxEffect->FastForwardEffect(3);
        _superMysteryBoxEffect->StartEffect();
    } else {
        _superMysteryBoxEffect->StopEffect();
    }
}

void CelebrationPopup::ResetBackgroundToNormal() {
    // The routine is stopped before the stripes are destroyed below, so it cannot go on working
    // with them.
    _stripeCoroutine.Stop();
    _stripeCoroutineRunning = false;
    if (backgroundTexture) {
        backgroundTexture->SetTexture(normalBackground);
    }
    for (const Ref<TextureWidget>& stripe : _stripeTextures) {
        if (stripe) {
            // Switched off first, so the stripe is out of sight at once, whenever the removal
            // itself takes place.
            stripe->Owner().SetActive(false);
            Destroy(Ref<SceneObject>(&stripe->Owner()));
        }
    }
    _stripeTextures.clear();
    _stripeSpeeds.clear();
}

// Puts the event's text over a box that is still closed. `FingerReleased` destroys it when the box
// is opened, the prize list hides it for a while, and `DropOverlayPieces` removes it if the popup
// goes away first.
void CelebrationPopup::SetPreOpenedCelebrationLabelTemplate(const CelebrationReward& reward) {
    if (!rewardLabelTemplate) {
        return;
    }
    const Ref<Transform> overlay = Navigation::CameraOverlay2d()
                                       ? Ref<Transform>(&Navigation::CameraOverlay2d()->Node())
                                       : Ref<Transform>(&Node());
    if (preOpenLabel) {
        // A label from an earlier reward is destroyed first, as the reference below is about to be
        // overwritten.
        Destroy(Ref<SceneObject>(&preOpenLabel->Owner()));
    }
    const Ref<SceneObject> label = Instantiate(rewardLabelTemplate, overlay);
    label->Node().SetLocalPosition(_labelPosition);
    preOpenLabel = label->Get<CelebrationPopupLabelTemplate>();
    if (preOpenLabel) {
        preOpenLabel->Init(_rootPanel ? _rootPanel->Depth() : 0);
        preOpenLabel->SetupCharacterWordEvent(reward.characterEventCompleted, reward.description);
        preOpenLabel->SetAlpha(1);
    }
}

void CelebrationPopup::StartIdleAnimCoroutine() {
    const Shared<CelebrationReward> reward = RewardInFront();
    if (!reward) {
        return;
    }
    if (_tapToStartLabel) {
        const bool topRun = reward->CelebrationRewardOrigin == Origin::TopRun;
        _tapToStartLabel->SetText(
            Strings::Get(topRun ? StringID::CELEBRATION_POPUP_CONTINUE : StringID::CELEBRATION_POPUP_OPEN));
        _tapToStartLabel->SetAlpha(TAP_TO_START_ALPHA);
        // The container of a top run is a character and not a box. Its hint asks to continue
        // rather than to open, and the idle movement of the boxes is left out.
        if (topRun) {
            return;
        }
    }
    // The index is not checked against the containers here, so callers ask `IsTwoStepsCelebration`
    // first, as `SetupCelebrationScreen` and `MoveNextBoxToFront` do.
    const Ref<SceneObject> container = _celebrationRewardContainer[_currentReward];
    if (container) {
        StartRoutine(BoxIdleAnimCoroutine(Ref<Transform>(&container->Node()), reward));
    }
}

Routine CelebrationPopup::CloseNextFrame() {
    co_await NextFrame();
    CloseCelebration();
}

// Empty when the index lies outside the batch, as with no rewards at all, so callers test the
// result before using it.
Shared<CelebrationReward> CelebrationPopup::RewardInFront() const {
    if (_currentReward < 0 || _currentReward >= static_cast<int>(_rewardsToUnlock.size())) {
        return {};
    }
    return _rewardsToUnlock[_currentReward];
}

// A container means two steps, the tap and then the reveal. For a mystery box followed by a
// character unlock, index 0 is true if the box was made and index 1 is false. An index outside the
// list is false too, which makes this the check to do before reading a container.
bool CelebrationPopup::IsTwoStepsCelebration(int index) const {
    return index >= 0 && index < static_cast<int>(_celebrationRewardContainer.size()) &&
           static_cast<bool>(_celebrationRewardContainer[index]);
}

Ref<SceneObject> CelebrationPopup::slot(int index) const {
    return index >= 0 && index < static_cast<int>(_slots.size()) ? _slots[index] : Ref<SceneObject>();
}

// The controls.

bool CelebrationPopup::IsControlOn(const Ref<BoxCollider>& control) {
    // A control that is not assigned counts as off, so the back button passes it by.
    return control && control->Enabled();
}

void CelebrationPopup::SetOpenControl(bool on) {
    if (openButtonCollider) {
        openButtonCollider->SetEnabled(on);
    }
}

void CelebrationPopup::SetSkipControl(bool on) {
    if (skipButtonCollider) {
        skipButtonCollider->SetEnabled(on);
    }
}

void CelebrationPopup::SetContinueControl(bool on) {
    if (continueButtonCollider) {
        continueButtonCollider->SetEnabled(on);
    }
}

void CelebrationPopup::FingerPressed() {
    // Further presses are ignored until `_FinishOpening` or a new batch clears the flag, so the
    // box is pushed down just once.
    if (_isFingerPressed) {
        return;
    }
    _isFingerPressed = true;
    _stopIdleAnim = true;
    if (!IsTwoStepsCelebration(_currentReward)) {
        return;
    }
    // The check above has ruled out an empty container, so it can be used directly. A box without
    // a "down" clip simply does not move.
    if (const Ref<ClipPlayer> animation =
            _celebrationRewardContainer[_currentReward]->GetInChildren<ClipPlayer>(Inactive::Include);
        animation && animation->FindClip("down")) {
        animation->Play("down");
    }
}

// Opens the reward in front. It is called when the finger lifts, by the back button, and directly
// for rewards that have nothing to tap, so it cannot count on a press having come before it.
void CelebrationPopup::FingerReleased() {
    if (preOpenLabel) {
        Destroy(Ref<SceneObject>(&preOpenLabel->Owner()));
        preOpenLabel = {};
    }
    const Shared<CelebrationReward> reward = RewardInFront();
    if (!reward) {
        return;
    }
    // Handled ahead of the check below and without setting `_celebrationHasStarted`: a top run
    // goes on through its own animation instead of `_ShowReward`.
    if (reward->CelebrationRewardOrigin == Origin::TopRun) {
        if (_tapToStartLabel) {
            StartRoutine(AnimateAlpha(_tapToStartLabel, HINT_FADE_SECONDS, 0));
        }
        PlayTopRunAnimation(true);
        return;
    }
    // A second release during a reveal would otherwise start the same reward again.
    // `_FinishOpening` clears the flag for the next one.
    if (_celebrationHasStarted) {
        return;
    }
    SetOpenControl(false);
    HidePrizeButtons();
    // An award keeps its glow during the reveal; `_FinishOpening` stops it at the end.
    if (_superMysteryBoxEffect && reward->CelebrationRewardOrigin != Origin::Award) {
        _superMysteryBoxEffect->StopEffect();
    }
    if (_tapToStartLabel) {
        StartRoutine(AnimateAlpha(_tapToStartLabel, HINT_FADE_SECONDS, 0));
    }
    // Raised before the routine starts, so that the flag is already in place for anything the
    // reveal does.
    _celebrationHasStarted = true;
    StartRoutine(_ShowReward(_currentReward));
}

void CelebrationPopup::SkipNow() {
    // Skipping does not cut the reveal short: it speeds up the game's clock, so each step still
    // happens. It has no effect outside the stretches that allow it, and a jackpot plays at its
    // normal pace.
    if (_maySetTimeScale && !_isRewardingJackpot) {
        Time::SetScale(SKIP_TIME_SCALE);
    }
}

void CelebrationPopup::BackButtonPressed() {
    if (IsControlOn(openButtonCollider)) {
        // A back press stands for a whole tap, so the box gets both its press and its release.
        FingerPressed();
        FingerReleased();
    }
    // The controls are tested in turn and not as alternatives, so one back press can open a box
    // and also reach the skip.
    if (IsControlOn(skipButtonCollider)) {
        SkipNow();
    }
    // Noted only while the popup is waiting; an earlier press would otherwise be kept and end the
    // next wait before the player had seen anything.
    if (IsControlOn(continueButtonCollider) && _isWaitingForInput) {
        _skipWaitBackButtonPressed = true;
    }
}

// Asking uses up a back press: the first call after it answers false and clears the note, and the
// next one reports the real waiting state again. It should therefore be asked once per check.
bool CelebrationPopup::IsWaitingForUserInput() {
    if (_skipWaitBackButtonPressed) {
        _skipWaitBackButtonPressed = false;
        return false;
    }
    return _isWaitingForInput;
}

// The prize lists.

void CelebrationPopup::PrizeListNormalClicked() {
    ShowPrizeList(MysteryBoxType::Normal);
}

void CelebrationPopup::PrizeListSuperClicked() {
    ShowPrizeList(MysteryBoxType::Super);
}

void CelebrationPopup::PrizeListMiniClicked() {
    ShowPrizeList(MysteryBoxType::Mini);
}

void CelebrationPopup::PrizeListTokenClicked() {
    // The token list is logged here, while the other three are logged in `ShowPrizeList`.
    Flurry::LogEventWithAParameter("Character token box view prices", "ScreenName", screenName);
    ShowPrizeList(MysteryBoxType::Token);
}

// Opens the list of possible prizes over the box and clears the stage while it is up. The order
// matters: the list is pushed first, and the box, effect and controls are hidden only once the
// list is known to be in the queue. `ClosePrizeList` brings them back when the list's closing is
// reported.
void CelebrationPopup::ShowPrizeList(MysteryBoxType type) {
    if (!Navigation::IsInstanced()) {
        return;
    }
    if (preOpenLabel) {
        preOpenLabel->Owner().SetActive(false);
    }
    const char* list = nullptr;
    switch (type) {
        case MysteryBoxType::Normal:
            Flurry::LogEventWithAParameter("Mysterybox view prices", "Screen Name", "ShowMysteryBox");
            list = "PrizeMBPopup";
            break;
        case MysteryBoxType::Super:
            Flurry::LogEventWithAParameter("Mysterybox view prices", "Screen Name", "ShowSuperMysteryBox");
            Flurry::LogEvent("Super Mystery Box prizes");
            list = "PrizeSMBPopup";
            break;
        case MysteryBoxType::Mini:
            Flurry::LogEventWithAParameter("Mysterybox view prices", "Screen Name", "ShowMiniMysteryBox");
            Flurry::LogEvent("Mini Mystery Box prizes");
            list = "PrizeMMBPopup";
            break;
        case MysteryBoxType::Token:
            list = "TokenMysteryBoxPrizesPopup";
            break;
        default:
            QuexDebug::LogError("Unhandeled mysterybox type " + std::string(EnumName(type)), this);
            return;
    }
    Navigation::PushPopup(list);
    if (!Navigation::IsPopupInQueue(list)) {
        // A list that could not be shown never closes, and nothing would bring the box back.
        if (preOpenLabel) {
            preOpenLabel->Owner().SetActive(true);
        }
        return;
    }
    // Whatever is hidden from here on has to be restored in `ClosePrizeList`, so a part added to
    // one belongs in the other.
    for (const Ref<SceneObject>& container : _celebrationRewardContainer) {
        SetShown(container, false);
    }
    if (_superMysteryBoxEffect) {
        _superMysteryBoxEffect->StopEffect();
        _superMysteryBoxEffect->SetVisible(false);
    }
    // Both controls lie under the list and are turned off so that a tap meant for the list does
    // not open the box.
    SetOpenControl(false);
    SetSkipControl(false);
    // The whole label goes, with the backing that it carries, which would otherwise stay on the list; so does the coin
    // box, which is drawn over the list as well.
    if (_tapToStartLabel) {
        _tapToStartLabel->Owner().SetActive(false);
    }
    SetShown(_coinbox, false);
}

void CelebrationPopup::OnPopupClosed(std::string popupName) {
    // This hears the closing of any popup, so the name decides. A list that `ShowPrizeList` pushes
    // must also be named in this table, or the box would stay hidden after it.
    if (std::find(std::begin(PRIZE_LIST_POPUPS), std::end(PRIZE_LIST_POPUPS), popupName) !=
        std::end(PRIZE_LIST_POPUPS)) {
        ClosePrizeList();
    }
}

void CelebrationPopup::ClosePrizeList() {
    for (const Ref<SceneObject>& container : _celebrationRewardContainer) {
        SetShown(container, true);
    }
    const Shared<CelebrationReward> reward = RewardInFront();
    if (_superMysteryBoxEffect) {
        _superMysteryBoxEffect->SetVisible(true);
        if (reward) {
            // The effect starts again only for an origin that has one; for the others it is
            // visible but stopped.
            ToggleSuperMysteryBoxEffect(reward->CelebrationRewardOrigin);
        }
    }
    SetOpenControl(true);
    SetSkipControl(true);
    if (_tapToStartLabel) {
        _tapToStartLabel->Owner().SetActive(true);
    }
    // The coin box comes back only if the origin in front uses it, as in `UpdateGui`.
    SetShown(_coinbox, reward && LookOf(reward->CelebrationRewardOrigin).coinBox);
    if (preOpenLabel) {
        preOpenLabel->Owner().SetActive(true);
        if (reward && reward->CelebrationRewardOrigin == Origin::CharacterEventSuperMysteryBox) {
            // The label's text and alpha are set again after it has been inactive, from the same
            // reward that filled it before.
            preOpenLabel->SetupCharacterWordEvent(reward->characterEventCompleted, reward->description);
            preOpenLabel->SetAlpha(1);
        }
    }
}

// Finishing.

void CelebrationPopup::_FinishOpening() {
    _rewardToMultiply = {};
    _rewardTemplate = {};
    _celebrationHasStarted = false;
    _isFingerPressed = false;
    if (_superMysteryBoxEffect) {
        _superMysteryBoxEffect->StopEffect();
    }
    if (_anotherReward) {
        StartRoutine(MoveNextBoxToFront());
        // The slots stay, as the remaining boxes are still waiting in them.
        return;
    }
    for (const Ref<SceneObject>& old : _slots) {
        if (old) {
            Destroy(old);
        }
    }
    _slots.clear();
    _celebrationRewardContainer.clear();
    // The effect hung under the first slot and went with it, so just the reference is dropped.
    _superMysteryBoxEffect = {};
    ResetBackgroundToNormal();
    SetSkipControl(true);
    SetOpenControl(false);
    // The next batch, if there is one, switches the hint and the flash on again in
    // `SetupCelebrationScreen`.
    ShowHintAndFlash(false);
    // Rewards can have been queued while this batch played. They follow in the same popup only if
    // that is permitted; otherwise they stay queued.
    if (RewardManager::rewardsToUnlockCount() > 0 && RewardManager::canShowMultipleQueuedCelebrations) {
        SetupCelebrationScreen();
        return;
    }
    // The permission ends with the popup, so it has to be granted again before batches can follow
    // one another.
    RewardManager::canShowMultipleQueuedCelebrations = false;
    CloseCelebration();
}

void CelebrationPopup::CloseCelebration() {
    if (!Navigation::IsInstanced()) {
        return;
    }
    Navigation::SetIgnoreLastPopupClosed(true);
    // A popup without a screen name of its own closes under the standard one.
    Navigation::CloseActivePopups(screenName.empty() ? std::string(UIScreens::CELEBRATION_POPUP) : screenName);
}

// Brings the next reward to the front. It updates the popup's look, then either slides the waiting
// box in and lets the player open it, or, when there is no box, starts the reveal straight away.
Routine CelebrationPopup::MoveNextBoxToFront() {
    // A skip may have left the clock running fast. Set back first, so that the box slides in at
    // the menu's normal speed.
    Time::SetScale(MenuTimeScale());
    ++_currentReward;
    // With three rewards the flag falls when the index reaches 2, so finishing that one ends the
    // batch.
    if (_currentReward >= _numberOfRewards - 1) {
        _anotherReward = false;
    }
    const Shared<CelebrationReward> reward = RewardInFront();
    if (!reward) {
        co_return;
    }
    UpdateGui(*reward);
    TogglePrizeButtons(reward->CelebrationRewardOrigin);
    SetGlowColor(Color(0, 0, 0, 1));
    ToggleSuperMysteryBoxEffect(reward->CelebrationRewardOrigin);
    // `UpdateGui` may have just turned this on. It is turned off again so that the box cannot be
    // opened while it is still on its way.
    SetOpenControl(false);
    if (IsTwoStepsCelebration(_currentReward) && !_slots.empty()) {
        const Ref<SceneObject> container = _celebrationRewardContainer[_currentReward];
        // Keeping the world placement means that the box does not jump. Its local position is now
        // its distance from the front slot, and moving that to the target slides it in.
        container->Node().SetParent(Ref<Transform>(&_slots[0]->Node()), Keep::WorldPlacement);
        // The character of a top run rests at its own offset in the slot and not at the slot's
        // centre.
        const Vec3 target = reward->CelebrationRewardOrigin == Origin::TopRun ? _boxPositionTopRun : Vec3(0);
        StartRoutine(MoveSceneObject(Ref<Transform>(&container->Node()), MOVE_IN_NEXT_CELEBRATION_DURATION, target));
        StartIdleAnimCoroutine();
        // Waits exactly as long as the slide takes, both in game time, so the control comes on as
        // the box arrives.
        co_await Seconds(MOVE_IN_NEXT_CELEBRATION_DURATION);
        SetOpenControl(true);
    } else {
        FingerReleased();
    }
    SetSkipControl(true);
}

// The glow.

Ref<Material> CelebrationPopup::GlowMaterial() {
    // The renderer's own material is used, so a colour set here stays with this glow. Without a
    // renderer the result is empty.
    return GlowEffect ? GlowEffect->OwnMaterial() : Ref<Material>();
}

void CelebrationPopup::SetGlowColor(Color color) {
    // With no glow assigned the colour is dropped, so callers need not check for one.
    if (const Ref<Material> material = GlowMaterial()) {
        material->SetColor("_MainColor", color);
    }
}

// The menu models.

Ref<SceneObject> CelebrationPopup::ShowModel(CharacterId characterId, int outfitIndex,
                                             UIModelController::ModelScreen modelScreen, bool cache) {
    const Ref<UIModelController> models = UIModelController::Instance();
    // Empty without a controller; for a top run `MakeContainer` then reports no container, and the
    // reward waits for no tap.
    return models ? models->ShowCharacterInCelebration(characterId, outfitIndex, modelScreen, cache)
                  : Ref<SceneObject>();
}

void CelebrationPopup::HideModel() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateCelebrationPopupModels();
    }
}

void CelebrationPopup::HideSpecialBoard() {
    // Boards and characters are taken down by the same call, so this hides a character model as
    // well.
    HideModel();
}

void CelebrationPopup::ShowBackgroundWithStripes(BoardId boardId, UIModelController::ModelScreen modelScreen) {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ActivateCelebrationBoardWithStripes(boardId, modelScreen);
    }
}

void CelebrationPopup::HideCelebrationTunnel() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateCelebrationTunnel();
    }
}

}  // namespace zemlin
