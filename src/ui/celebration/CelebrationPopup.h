#pragma once

// The celebration reveals, one after another, the rewards that wait in the reward queue, and pays each as it is shown.
// A reward that comes in a container (a box, a bag, the runner's model) waits in the front slot until the player
// opens it; any other is revealed at once. Each reveal lets the prize grow and spin, puts its text on screen, pays it,
// may offer to multiply it for a video, and waits for the player to continue; then the next container moves to the
// front. When the last reward is done the popup closes itself.
//
// The screen controller decides when it shows. Everything runs on the main thread, and its timed steps run on the
// popup in scaled time, so the skip control, which raises the time scale to 4, speeds all of them up. The payout of a
// reward and its removal from the queue are saved together, at the moment it is paid: a game ended at any point
// of the celebration neither loses a reward nor pays one twice.

#include <optional>
#include <string>
#include <vector>

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CelebrationRewardType.h"
#include "data/catalogues/CharacterId.h"
#include "data/catalogues/MysteryBoxType.h"
#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/tweens/Tween.h"
#include "meta/rewards/CelebrationRewardOrigin.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class BoxCollider;
class Camera;
class ClipPlayer;
class Label;
class Material;
class Panel;
class Renderer;
class SoundClip;
class Sprite;
class Texture;
class TextureWidget;
class Widget;
}  // namespace engine

namespace zemlin {

class AudioStateLoop;
class BragCelebrationHandler;
class CelebrationPopupLabelTemplate;
class CoinBoxSizer;
class Layout;
class MysteryBoxMultiplyButton;
class SuperMysteryBoxEffect;
struct CelebrationReward;

class CelebrationPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CelebrationPopup>& type);

    static constexpr float MOVE_IN_NEXT_CELEBRATION_DURATION = 0.35f;  ///< Seconds, and the wait before it opens.
    static constexpr float SHOW_PRIZE_BUTTON_POSITION = -46;           ///< Local y of the prize-list button.
    static constexpr float BOX_IDLE_ANIM_SPEED = 2;                    ///< Of the waiting container's bob.
    static constexpr float BOX_IDLE_ANIM_AMOUNT = 10;                  ///< Units up and down.
    static constexpr float BOX_IDLE_ANIM_END_SPEED = 20;               ///< Units a second back to rest.
    static constexpr float MULTIPLY_SFX_VOLUME = 0.7f;
    static constexpr float SKIP_TIME_SCALE = 4;
    static constexpr float TAP_TO_START_ALPHA = 0.7f;
    static constexpr int JACKPOT_THRESHOLD_NORMAL = 100'000;  ///< Coins of a normal box that are a jackpot.
    static constexpr int JACKPOT_THRESHOLD_SUPER = 300'000;   ///< The same for a super box; more is a mega jackpot.

    /// Slot 0, in front. Every other slot waits at one point far behind it.
    static constexpr Vec3 FIRST_SLOT_POSITION{0, 15, -50};
    static constexpr Vec3 OTHER_SLOT_OFFSET{0, 0, 9370};
    static constexpr Vec3 SUPERBOX_EFFECT_POSITION{0, 0, 180};
    /// Degrees about y that a prize turns as it grows, in `PRIZE_SPIN_SECONDS`, and then rests at: a model that must
    /// face the stage's camera at rest allows for it. Cans and medals spin whole turns.
    static constexpr Vec3 PRIZE_SPIN{0, 1500, 0};
    static constexpr float PRIZE_SPIN_SECONDS = 4;

    /// After a reward was multiplied for a video, with its own amount.
    static inline constinit Event<Shared<CelebrationReward>> OnRewardMultiplied;

    // The screen.
    void Init() override;
    void Show() override;
    void Hide() override;
    bool ShouldShowTopBar() const override { return false; }
    /// Acts on whichever control is on; it never closes the popup.
    void BackButtonPressed() override;

    // The controls.
    void FingerPressed();
    void FingerReleased();
    void StartOneStepUnlock() { FingerReleased(); }
    void SkipNow();
    void StopWaitingForInput() { _isWaitingForInput = false; }
    bool IsWaitingForUserInput();
    void PrizeListNormalClicked();
    void PrizeListSuperClicked();
    void PrizeListMiniClicked();
    void PrizeListTokenClicked();
    void HidePrizeButtons() { TogglePrizeButtons(CelebrationRewardOrigin::Notset); }

    // The payout.
    /// Pays it; with `allowRemove` also takes it off the queue; then saves.
    void PayoutReward(Shared<CelebrationReward> reward, bool allowRemove, bool isMultipliedReward);
    static std::string GetCelebrationRewardSource(const CelebrationReward& reward);
    /// Only coins are; sets the flag that blocks skipping.
    bool IsJackpot(const CelebrationReward& reward);
    static bool IsJackpotAmount(const CelebrationReward& reward);
    /// A box's coins above the super box's jackpot show as a mega jackpot while they count up.
    static bool IsMegaJackpotLook(const CelebrationReward& reward);
    bool IsTwoStepsCelebration(int index) const;
    /// The prize that a reveal shows: a tournament's by rank, an award's by tier, any other by its type.
    Ref<SceneObject> ChooseRewardPrefab(const CelebrationReward& reward);

    // The menu models, through the model controller.
    Ref<SceneObject> ShowModel(CharacterId characterId, int outfitIndex, UIModelController::ModelScreen modelScreen,
                               bool cache);
    void HideModel();
    void HideSpecialBoard();
    void ShowBackgroundWithStripes(BoardId boardId, UIModelController::ModelScreen modelScreen);
    void HideCelebrationTunnel();

    // The double-up, which the multiply button calls after its video.
    void MultiplyCoins();
    void MultiplyKeys();
    void MultiplyTokens();
    void MultiplyPowerups();

    // Timed steps, each stepped once a frame on scaled time.
    Routine AnimateAlpha(Ref<Label> label, float duration, float toAlpha);
    Routine AnimateTemplateAlpha(Ref<CelebrationPopupLabelTemplate> text, float duration, float toAlpha);
    Routine AnimateColor(Ref<Widget> widget, float duration, Color toColor);
    Routine AnimateMaterialColor(Ref<Material> material, float duration, Color toColor);
    Routine AnimateEffectColor(Ref<Sprite> sprite, Color color1, Color color2, float speedFactor, bool instant);
    Routine AnimateScreenFlash(Ref<Sprite> sprite);
    Routine MoveSceneObject(Ref<Transform> node, float duration, Vec3 toPos);
    Routine ScaleSceneObject(Ref<Transform> node, float duration, Vec3 toScale);
    Routine RotateSceneObject(Ref<Transform> node, float duration, Vec3 angles);
    Routine StartIdleAnimationFor(Ref<Transform> node, Vec3 baseLocalPos);
    Routine BoxIdleAnimCoroutine(Ref<Transform> container, Shared<CelebrationReward> reward);
    Routine CountUpCoins(int coinboxAmount, int toAmount, Ref<CelebrationPopupLabelTemplate> text, bool isMegaJackpot,
                         int fromAmount, float countTimeMultiplier, bool multiplied);
    Routine TweenScaleUpDown(Ref<SceneObject> object);
    Routine PlaySoundDelayed(Ref<SoundClip> clip, float delay, float volume);
    Routine AnimateStripes();
    /// Seconds: 1.5 for a few coins, rising to 4 at 100,000 more, times the multiplier.
    static float CalcCoinCountTime(int toAmount, int fromAmount, float countTimeMultiplier);

    // The curves of the moves, scales and spins, of progress 0 to 1.
    static float MoveCurve(float t);
    static float ScaleCurve(float t);
    static float RotateCurve(float t);

    // Read by tests and the driver.
    const std::vector<Shared<CelebrationReward>>& rewardsToUnlock() const { return _rewardsToUnlock; }
    int currentReward() const { return _currentReward; }
    bool celebrationHasStarted() const { return _celebrationHasStarted; }
    bool isWaitingForInput() const { return _isWaitingForInput; }
    Ref<SceneObject> slot(int index) const;

    // Set in the template.
    Ref<Transform> boxParent;
    Ref<SceneObject> rewardLabelTemplate;
    Ref<SceneObject> _prizeButtonNormal;
    Ref<SceneObject> _prizeButtonSuper;
    Ref<SceneObject> _prizeButtonMini;
    Ref<SceneObject> _prizeButtonToken;
    Ref<Label> _prizeButtonNormalLabel;
    Ref<Label> _prizeButtonSuperLabel;
    Ref<Label> _prizeButtonMiniLabel;
    Ref<Label> _prizeButtonTokenLabel;
    Ref<Layout> _prizeButtonNormalLayout;
    Ref<Layout> _prizeButtonSuperLayout;
    Ref<Layout> _prizeButtonMiniLayout;
    Ref<Layout> _prizeButtonTokenLayout;
    Ref<BoxCollider> openButtonCollider;
    Ref<BoxCollider> skipButtonCollider;
    Ref<BoxCollider> continueButtonCollider;
    Ref<SceneObject> tapToStartLabelPrefab;
    Ref<SceneObject> fleshEffectPrefab;
    Ref<Label> newTrophyLabel;
    Ref<Label> _bonusTextLabel;
    Ref<SceneObject> _weeklyHuntTopTitle;
    Ref<Label> _weeklyHuntTopTitleLabel;
    Ref<Layout> _weeklyHuntTopLayout;
    Ref<SceneObject> _tokenCounter;
    Ref<Label> _tokenCounterLabel;
    Ref<Sprite> _tokenCounterSprite;
    Ref<SceneObject> mysteryBoxPrefab;
    Ref<SceneObject> superMysteryBoxPrefab;
    Ref<SceneObject> miniMysteryBoxPrefab;
    Ref<SceneObject> tokenMysteryBoxPrefab;
    Ref<SceneObject> hiddenPrizePrefab_blue;
    Ref<SceneObject> hiddenPrizePrefab_green;
    Ref<SceneObject> hiddenPrizePrefab_red;
    Ref<SceneObject> achievementBagPrefab;
    Ref<SceneObject> superMysteryBoxEffectPrefab;
    Ref<SceneObject> roundGlowEffectPrefab;
    Ref<Renderer> GlowEffect;
    Ref<Texture> normalBackground;
    Ref<Texture> awardsBackground;
    Ref<Texture> _weeklyHuntBackground;
    Ref<Texture> _weeklyHuntStripe;
    Ref<Texture> characterEventBackgroundTexture;
    Ref<TextureWidget> backgroundTexture;
    Ref<Transform> stripePanel;
    Ref<SceneObject> _bragCelebrationHandlerPrefab;
    Ref<MysteryBoxMultiplyButton> _mysteryBoxMultiplyButton;
    Ref<SoundClip> _multiplyRewardClip;
    /// Draws the boxes and prizes over the popup, from `_stageDistance` units in front of `boxParent`.
    Ref<Camera> _stageCamera;
    float _stageDistance = 1000;

    // The prizes.
    std::vector<Ref<SceneObject>> rewardsTopRun;
    Ref<SceneObject> rewardBronzeCan;
    Ref<SceneObject> rewardSilverCan;
    Ref<SceneObject> rewardGoldCan;
    Ref<SceneObject> rewardDiamondCan;
    Ref<SceneObject> rewardCoins;
    Ref<SceneObject> rewardCoinsJackpot;
    Ref<SceneObject> rewardPowerupHoverboard;
    Ref<SceneObject> rewardPowerupHeadstart2000;
    Ref<SceneObject> rewardPowerupScoreBooster;
    Ref<SceneObject> rewardTokenSlick;
    Ref<SceneObject> rewardTokenTricky;
    Ref<SceneObject> rewardTokenFresh;
    Ref<SceneObject> rewardTokenSpike;
    Ref<SceneObject> rewardTokenZivudo;
    Ref<SceneObject> trophyDiamond;
    Ref<SceneObject> trophyGoldBar;
    Ref<SceneObject> trophyChainClock;
    Ref<SceneObject> trophyChainDollar;
    Ref<SceneObject> trophyGoldSkull;
    Ref<SceneObject> trophyHeadphones;
    Ref<SceneObject> trophyLPBlack;
    Ref<SceneObject> trophyTapeBlack;
    Ref<SceneObject> rewardKey;
    Ref<SceneObject> rewardSpecialBoard;

    // Placements; the template may override them.
    Vec3 _outOfScreenPosition{0, -500, 0};
    Vec3 _boxScale{1150};
    Vec3 _boxRotation{0, 250, 20};
    Vec3 _miniboxScale{900};
    Vec3 _boxScaleAward{10};
    Vec3 _boxRotationAward{20, 220, 12};
    Vec3 _boxPositionAward{0};
    Vec3 _boxScaleTopRun{19};
    Vec3 _boxRotationTopRun{0, -180, 0};
    Vec3 _boxPositionTopRun{5, -97, 0};
    Vec3 _labelPosition{0, -110, -5};
    Vec3 _labelPositionCelebration{0, -160, -5};
    Vec3 _continueLabelPosition{0, -223, -5};
    Vec3 _coinBoxPosition{20, 16, 0};
    Color EFFECT_INITIAL_COLOR{1, 1, 1, 0};

    // The prizes' poses.
    Vec3 _rewardStartScale{4};
    Vec3 _rewardStartRotation{15, -10.5f, 0};
    Vec3 _rewardStartScaleJackpot{900};
    Vec3 _rewardStartRotationJackpot{0, 180, 0};
    Vec3 _rewardStartScaleCans{7};
    Vec3 _rewardStartRotationCans{15, 180, 0};
    Vec3 _rewardStartPositionCans{0};
    Vec3 _rewardStartRotationTopRunMedal{-10, -180, 0};
    Vec3 _rewardStartRotationTopRunRank{-10, -180, 0};
    Vec3 _rewardEndScaleCoin{10};
    Vec3 _rewardEndScaleCoinSafeAreaSpecific{9};
    Vec3 _rewardEndScaleCoinJackpot{1050};
    Vec3 _rewardEndPositionJackpot{0, -95, 0};
    Vec3 _rewardEndScale{18};
    Vec3 _rewardEndScaleToken{16};
    Vec3 _rewardEndScaleCan{35};
    Vec3 _rewardEndPositionCan{0};
    Vec3 _rewardEndScaleTopRunRank{14};
    Vec3 _rewardEndPositionTopRunRank{0, -25, 0};
    Vec3 _rewardEndPositionTopRunMedal{0, 15, 0};

    // The scale pulse.
    Vec3 _scaleTargetFactor{1.1f, 1.25f, 1.25f};
    Easing _scaleUpMethod = Easing::Out;
    Easing _scaleDownMethod = Easing::In;
    float _scaleUpDuration = 0.0875f;  ///< Seconds.
    float _scaleDownDurationFactor = 1.5f;

private:
    void WhenDestroyed() override;
    /// What the popup has put on the overlay for the reward in front, which is not its own child.
    void DropOverlayPieces();
    /// Hides the runner and the background of a reveal that had not cleaned up yet.
    void DropRevealModels();

    using MultiplyCallbacks = OrderedMap<CelebrationRewardType, Callback<>>;

    // A batch.
    void SetupCelebrationScreen();
    void LogOpenedBoxes() const;
    void CreateSlotsAndContainers();
    Ref<SceneObject> MakeContainer(const CelebrationReward& reward, Ref<SceneObject> slotObject);
    void CreateBoxEffect(CelebrationRewardOrigin firstOrigin);
    void UpdateGui(const CelebrationReward& reward);
    void TogglePrizeButtons(CelebrationRewardOrigin origin);
    void ToggleSuperMysteryBoxEffect(CelebrationRewardOrigin origin);
    void ResetBackgroundToNormal();
    void SetPreOpenedCelebrationLabelTemplate(const CelebrationReward& reward);
    void StartIdleAnimCoroutine();
    Routine CloseNextFrame();
    void _FinishOpening();
    void CloseCelebration();
    Routine MoveNextBoxToFront();
    void SetOpenControl(bool on);
    void SetSkipControl(bool on);
    void SetContinueControl(bool on);
    static bool IsControlOn(const Ref<BoxCollider>& control);
    void SetGlowColor(Color color);
    Ref<Material> GlowMaterial();
    Shared<CelebrationReward> RewardInFront() const;
    void ShowHintAndFlash(bool show);
    float MenuTimeScale() const;
    void SetFixedTexts();
    void PlaceOverlayPieces();
    void DrawOverStage(SceneObject& part) const;
    void FitStageCamera();

    // The prize lists.
    void ShowPrizeList(MysteryBoxType type);
    void ClosePrizeList();
    void OnPopupClosed(std::string popupName);

    // The reveal.
    Routine _ShowReward(int index);
    static void CountBoxOpened(CelebrationRewardOrigin origin);
    Routine OpenTopRunResult(Ref<SceneObject> container, Ref<Transform> glowNode);
    /// Puts the prize that the reward shows in the front slot, as it starts its growth; none for a reward that has
    /// none.
    Ref<SceneObject> PlacePrize(const CelebrationReward& reward);
    void PlayOpeningSound(CelebrationRewardOrigin origin);
    Routine LiftContainerLid(Ref<SceneObject> container);
    Routine SpinGlow(CelebrationRewardOrigin origin, Ref<Transform> glowNode);
    Routine PayOutShownReward(Shared<CelebrationReward> reward, Ref<CelebrationPopupLabelTemplate> text);
    Routine WaitForPlayerToContinue();
    void PlayTopRunAnimation(bool didHighFive);
    void OnTopRunAnimationFinished();
    void ShowPrize(const CelebrationReward& reward);
    Routine GrowPrize(Shared<CelebrationReward> reward, Ref<SceneObject> prize, bool jackpot);
    Ref<CelebrationPopupLabelTemplate> ShowRewardText(const CelebrationReward& reward);
    void SetupRewardText(CelebrationPopupLabelTemplate& text, const CelebrationReward& reward);
    void ShowTokenCounter(const CelebrationReward& reward, int tokensComing);
    /// Level with the coin box, as far in from the screen's left edge as the box is from its right: where a doubled
    /// token's counter stands, since the doubled title takes the place under the box where it hung.
    void PlaceTokenCounterBesideCoinBox();
    void CleanUpReveal(const CelebrationReward& reward, Ref<SceneObject> prize, Ref<SceneObject> text);
    void ReportZivudo();

    // The double-up.
    Routine Initial_Generic_Multiply_Routine(Shared<CelebrationReward> reward, Ref<CelebrationPopupLabelTemplate> text);
    Routine MultiplyCoins_Routine(Shared<CelebrationReward> reward, Ref<CelebrationPopupLabelTemplate> text);
    Routine MultiplyKeys_Routine(Shared<CelebrationReward> reward, Ref<CelebrationPopupLabelTemplate> text);
    Routine MultiplyTokens_Routine(Shared<CelebrationReward> reward, Ref<CelebrationPopupLabelTemplate> text);
    Routine MultiplyPowerups_Routine(Shared<CelebrationReward> reward, Ref<CelebrationPopupLabelTemplate> text);
    Routine FinishMultiply(bool playSound);

    std::vector<Shared<CelebrationReward>> _rewardsToUnlock;
    int _numberOfRewards = 0;
    int _currentReward = 0;
    bool _anotherReward = false;
    std::vector<Ref<SceneObject>> _slots;
    std::vector<Ref<SceneObject>> _celebrationRewardContainer;
    bool _celebrationHasStarted = false;
    bool _isFingerPressed = false;
    bool _stopIdleAnim = false;
    bool _maySetTimeScale = false;
    bool _isRewardingJackpot = false;
    float _timeScaleBeforeCelebrationPopup = 1;
    bool _isWaitingForInput = false;
    bool _skipWaitBackButtonPressed = false;
    Ref<SuperMysteryBoxEffect> _superMysteryBoxEffect;
    Ref<BragCelebrationHandler> _currentBragCelebrationHandler;
    Ref<CelebrationPopupLabelTemplate> preOpenLabel;
    Ref<SceneObject> _shownRewardText;
    RoutineHandle _stripeCoroutine;
    bool _stripeCoroutineRunning = false;
    std::vector<Ref<TextureWidget>> _stripeTextures;
    std::vector<int> _stripeSpeeds;
    float _animationLerpFactor = 0;
    Shared<CelebrationReward> _rewardToMultiply;
    Ref<CelebrationPopupLabelTemplate> _rewardTemplate;
    MultiplyCallbacks _multiplyRewardCallbacks;
    /// Where the token counter rests, over any prize but a doubled token: its x and the offset of its top edge.
    float _tokenCounterRestX = 0;
    int _tokenCounterRestTop = 0;
    Ref<SceneObject> _coinbox;
    Ref<CoinBoxSizer> _coinboxSizer;
    Ref<Label> _coinboxLabel;
    Ref<SceneObject> _tapToStartGo;
    Ref<Label> _tapToStartLabel;
    Ref<SceneObject> _flashEffectGO;
    Ref<Sprite> _flashEffectSprite;
    Ref<Panel> _rootPanel;
    Ref<AudioStateLoop> audioStateLoop;
};

}  // namespace zemlin
