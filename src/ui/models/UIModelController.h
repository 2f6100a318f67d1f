#pragma once

#include <map>
#include <memory>

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CharacterId.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
class Widget;
}  // namespace engine

namespace zemlin {

class CelebrationBackgroundHelper;
class CharacterModel;
enum class BoardAbility : int;

/// Shows the player's character in 3D in the menus, popups and celebrations, drawn by the interface's shared 3D
/// camera. Each place that shows one is a model screen with an anchor in the scene; the controller keeps at most one
/// model for each screen, places it under the screen's anchor by `ModelScreenSetups`, dresses it, starts its
/// animations and puts boards under it. It also carries the character, outfit and board that the menus pick for play.
///
/// The navigation switches the main anchors on and off as popups come and go. Main thread only.
class UIModelController : public Component {
public:
    static void Describe(TypeBuilder<UIModelController>& type);

    /// The places that show a 3D character. Stored and keyed by these numbers.
    enum class ModelScreen : int {
        Character = 0,
        GameOver = 1,
        TutorialPopup = 2,
        Popup = 3,
        Boards = 4,
        CelebrationCharacterUnlock = 5,
        CelebrationBoardUnlock = 6,
        CelebrationHighScore = 7,
        DuelResultPopup = 8,
        CelebrationTopRun = 9,
        LimitedCharacterPopup = 10,
        LimitedBoardPopup = 11,
        BoardPromotionPopup = 12,
        CloudSaveReminderPopup = 14,
        CharacterPromotionPopup = 15,
        ShopScreenPromotion = 16,
        BirthdayBoardPopup = 17,
    };

    /// One screen's model and the camera that draws it.
    class ModelScreenData {
    public:
        ModelScreenData(Ref<SceneObject> model, Ref<Camera> camera, CharacterId characterId, int themeVersion);

        Ref<Transform> modelTranform() const;
        Ref<SceneObject> modelGo() const { return _modelGo; }
        Ref<Transform> cameraTransform() const;
        bool isModelActive() const;
        bool isCameraActive() const;
        int cameraLayer() const;
        void UpdateCharacterDataIfNeeded(CharacterId character, int theme);

        Ref<zemlin::CharacterModel> characterModel;
        Ref<Camera> camera;
        CharacterId characterId{};
        int themeVersion = 0;

    private:
        Ref<SceneObject> _modelGo;
    };

    static constexpr float RUNNING_SPEED_HIGH = 3.0f;
    static constexpr float RUNNING_SPEED_LOW = 1.0f;
    static constexpr float DURATION = 3.5f;  ///< Seconds of the high score's run towards the front.
    static constexpr float PARTICLE_ANIMATION_SPEED_FACTOR_LOW = 0.5f;
    static constexpr float PARTICLE_ANIMATION_SPEED_FACTOR_HIGH = 3.5f;
    static constexpr const char* UNLOCK_BACKGROUND_ROUTINE = "AnimateUnlockBackground";
    static constexpr const char* BRAG_RUN_ROUTINE = "AnimateRunningCharacterForBragCelebration";

    static inline constinit Event<> OnChangedCurrentlyShownCharacter;
    static inline constinit Event<> OnChangedCurrentlyShownHoverboard;

    /// The scene's controller, found on first use; none when the scene has none.
    static Ref<UIModelController> Instance();

    /// The template of the menus' character model, which render textures of characters copy too.
    static Ref<SceneObject> ModelPrefab();

    // Showing.
    void ShowMenuModel(CharacterId charId, int themeVersion, ModelScreen screen);
    void ActivateGameOverModel();
    void ActivateHoverboardModel(ModelScreen screen);
    void ShowHoverboardMenuModel(BoardId board, ModelScreen screen, bool willUpdateAnimation,
                                 bool willAllowSignatureAnimation, BoardAbility boardAbility);
    Ref<SceneObject> ShowCharacterInCelebration(CharacterId charId, int themeIndex, ModelScreen screen, bool cache);
    void ActivateCelebrationBoardWithStripes(BoardId boardId, ModelScreen screen);

    // Backgrounds and clean-up.
    void SetDiscoLightBackground();
    void ActivateCelebrationTunnel();
    void DeactivateCelebrationTunnel();
    void DeactivateCelebrationPopupModels();

    // Screens.
    void ActivateModelScreen(ModelScreen screen);
    void DeactivateModelScreen(ModelScreen screen);
    void ClearScreenAnchor(ModelScreen screen);
    Ref<SceneObject> GetScreenAnchor(ModelScreen screen) const;

    // Queries. The first two throw for a screen that was never activated.
    CharacterId GetActiveCharacterId(ModelScreen screen) const;
    Ref<zemlin::CharacterModel> GetActiveCharacterModel(ModelScreen screen) const;
    bool IsModelCurrentlyShown(CharacterId charId, int themeVersion, ModelScreen screen) const;
    /// The screen's cached model is on screen: it and all above it are active.
    bool IsModelShown(ModelScreen screen) const;
    bool ExistsTransformModelInModelScreen(ModelScreen screen, const Ref<Transform>& transform) const;
    CharacterId currentlyShownModel() const { return _currentlyShownModel; }
    int currentlyShownThemeIndex() const { return _currentlyShownThemeIndex; }
    ModelScreen currentActivatedScreenModel() const { return _currentActivatedScreenModel; }

    // Picking for play.
    void SelectCharacterForPlay(CharacterId characterId, int themeIndex);
    void SelectCurrentModelForPlay();
    void SelectThemeForCurrentModel(int themeVersion);
    /// Makes the board the one that the player rides.
    static void SelectCurrentlyShownBoard(BoardId board);

    /// Only old iPhones of one kind, which need a fresh model for each showing.
    static bool ShouldCreateABrandNewModel();

    // The anchors that popups register as they initialise.
    Ref<SceneObject> limitedCharacterPopupAnchor() const { return _limitedCharacterPopupAnchor; }
    void SetLimitedCharacterPopupAnchor(Ref<SceneObject> anchor) { _limitedCharacterPopupAnchor = anchor; }
    Ref<SceneObject> limitedBoardPopupAnchor() const { return _limitedBoardPopupAnchor; }
    void SetLimitedBoardPopupAnchor(Ref<SceneObject> anchor) { _limitedBoardPopupAnchor = anchor; }
    Ref<SceneObject> BoardPromotionPopupAnchor() const { return _boardPromotionPopupAnchor; }
    void SetBoardPromotionPopupAnchor(Ref<SceneObject> anchor) { _boardPromotionPopupAnchor = anchor; }
    Ref<SceneObject> birthdayBoardPopupAnchor() const { return _birthdayBoardPopupAnchor; }
    void SetBirthdayBoardPopupAnchor(Ref<SceneObject> anchor) { _birthdayBoardPopupAnchor = anchor; }

    /// The part of its screen where a model screen's model stands, which that screen registers as it initialises:
    /// each showing stands the model in the middle of the stage, on its bottom edge, and shrinks it where its arms,
    /// cap or board would leave the stage in any of its idles and tricks. It moves and scales the parent of the
    /// screen's anchor, which the scene gives the screens that share that anchor alone. A line under the name, as a
    /// board's subtitle, takes the stage's top down to its own bottom edge while it shows. A screen may give a second
    /// stage for a tall phone, as one over the controls that a squat screen keeps beside the model: the model then
    /// stands on whichever of the two lets it stand larger.
    void SetModelStage(ModelScreen screen, Ref<Widget> stage, Ref<Widget> subtitle = {}, Ref<Widget> tallStage = {}) {
        _modelStages[screen] = stage;
        _stageSubtitles[screen] = subtitle;
        _tallModelStages[screen] = tallStage;
    }
    /// The screen's model stood on its tall stage when it was last fitted.
    bool StandsOnTallStage(ModelScreen screen) const {
        const auto found = _onTallStage.find(screen);
        return found != _onTallStage.end() && found->second;
    }

    Ref<SceneObject> CharacterAnchor;
    Ref<SceneObject> GameOverAnchor;
    Ref<SceneObject> CelebrationPopupAnchor;
    Ref<SceneObject> TutorialPopupAnchor;
    Ref<SceneObject> HuntPrizeAnchor;
    Ref<SceneObject> PauseScreenAnchor;
    Ref<SceneObject> WeeklyHuntRewardAnchor;
    Ref<SceneObject> DailyChallengeRewardAnchor;
    Ref<SceneObject> CharacterPromotionAnchor;
    Ref<CelebrationBackgroundHelper> celebrationBackgroundHelper;
    bool celebrationShouldAnimateStripes = true;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void LateInFrame() override;

    void Init();
    void OnGameOverBottomElementsSetup(float modelOffset);
    /// Stands the game-over character between the score card and what the bottom of the result tab holds, lifted
    /// by the screen's offset, and shrinks it where it would not fit. It moves and scales the parent of
    /// `GameOverAnchor`, which the scene gives that anchor alone.
    void FitGameOverModel();
    /// Fits the screen's model onto the stage that its screen registered, if any.
    void FitModelToStage(ModelScreenData& data, ModelScreen screen);
    /// The screen's subtitle is on show under its name, with text.
    bool SubtitleShows(ModelScreen screen) const;
    Ref<SceneObject> _SetupModelAndActivateIt(CharacterId charId, int themeVersion, ModelScreen screen, bool cache);
    void SetupModelScreen(ModelScreenData& data, ModelScreen screen);
    /// Shows or hides the screen's cached model and its anchor.
    void SetModelScreenActive(ModelScreen screen, bool active);
    Ref<SceneObject> _ActivateModel(const std::shared_ptr<ModelScreenData>& data, CharacterId charId, int themeVersion,
                                    ModelScreen screen, bool cache);
    /// False when the screen's steps leave the model as it was and uncached.
    bool ApplyScreenSteps(ModelScreenData& data, const std::string& modelName, int themeVersion, ModelScreen screen);
    void ApplyCelebrationScale(ModelScreenData& data, CharacterId charId);
    /// A shadow that the camera would see edge-on draws as a thin line under the feet.
    void HideShadowSeenEdgeOn(ModelScreenData& data, ModelScreen screen);
    Ref<Camera> MenuCamera() const;
    void UpdateCelebrationRotation(Ref<SceneObject> model, Vec3 charRotation, Vec3 charPosition,
                                   Vec3 charPositionOffset, Vec3 backgroundRotationOffset, bool shouldAnimateStripes,
                                   bool rotateBackground);
    Routine AnimateUnlockBackground(Ref<SceneObject> model);
    Routine AnimateRunningCharacterForBragCelebration(Ref<SceneObject> model);

    Ref<SceneObject> _modelPrefab;
    std::map<ModelScreen, std::shared_ptr<ModelScreenData>> _cachedModelScreenDataEntries;
    bool _isCelebrationCharacterScreen = false;
    bool _isCelebrationBackgroundRotating = false;
    Vec3 _discoBgRotation{35, 180, 0};
    Vec3 _tunnerBgRotationNormal{0, 0, 180};
    ModelScreen _currentActivatedScreenModel = ModelScreen::Character;
    BoardId _currentMysteryBoxBoardId{};
    int _currentlyShownThemeIndex = 0;
    CharacterId _currentlyShownModel{};
    Vec3 CHAR_TO_POS{-60, -150, -100};
    Vec3 CHAR_FROM_POS{382, -125, 750};

    Ref<SceneObject> _limitedCharacterPopupAnchor;
    Ref<SceneObject> _limitedBoardPopupAnchor;
    Ref<SceneObject> _boardPromotionPopupAnchor;
    Ref<SceneObject> _birthdayBoardPopupAnchor;

    std::map<ModelScreen, Ref<Widget>> _modelStages;
    std::map<ModelScreen, Ref<Widget>> _stageSubtitles;
    std::map<ModelScreen, Ref<Widget>> _tallModelStages;
    std::map<ModelScreen, bool> _onTallStage;

    float _gameOverModelOffset = 0;  ///< Units above the bottom elements, from the game-over screen.
    bool _gameOverFitDue = false;    ///< The screen's middle is laid out after it tells the offset.
    /// What the last fit of a rider on its stage allowed for.
    struct RiderFit {
        BoardAbility move{};     ///< The board move that the rider was fitted for: None for the hop alone.
        bool subtitled = false;  ///< The stage's top was taken down to the subtitle.
        Ref<Widget> tallStage;   ///< The tall stage that the screen had registered.
    };
    std::map<ModelScreen, RiderFit> _riderFits;
};

/// Fits the model anchor that it sits on to the device's form factor, each time it is enabled.
class UIScaleDown3dModels : public Component {
public:
    static void Describe(TypeBuilder<UIScaleDown3dModels>& type);

    ENGINE_NESTED_ENUM(ScaleAnchorType, CharacterAnchor = 0, GameOverAnchor = 1, TutorialPupupAnchor = 2);

    ScaleAnchorType anchorType = ScaleAnchorType::CharacterAnchor;

private:
    void WhenEnabled() override;
};

}  // namespace zemlin
