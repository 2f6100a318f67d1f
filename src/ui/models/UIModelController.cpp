#include "ui/models/UIModelController.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "data/catalogues/Characters.h"
#include "engine/assets/Resources.h"
#include "engine/math/Scalar.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/SystemFacts.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinRenderer.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/application/SafeArea.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "meta/events/promotions/CharacterPromotion.h"
#include "meta/events/promotions/PromotionManager.h"
#include "meta/tournaments/TopRunIdleAnimation.h"
#include "net/device/DeviceInfo.h"
#include "powerups/hoverboard/BoardAbility.h"
#include "presentation/avatar/CharacterCustomization.h"
#include "presentation/character/CharacterAnimationControl.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRig.h"
#include "presentation/previews/HoverboardModelPreviewFactory.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "save/facades/PlayerSave.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/helpers/CelebrationBackgroundHelper.h"
#include "ui/models/ModelScreenSetups.h"
#include "ui/screens/GameOverScreen.h"

namespace zemlin {

ENGINE_REGISTER(UIModelController);
ENGINE_REGISTER(UIScaleDown3dModels);

namespace {

using Screen = UIModelController::ModelScreen;

constexpr const char* MODEL_TEMPLATE = "Prefabs/Menu/CharacterModel";
constinit Ref<UIModelController> instance;

/// A celebration pose: the model's turn and offset, and how far the background turns beyond it.
struct Pose {
    Vec3 rotation;
    Vec3 offset;
    Vec3 backgroundOffset;
};

// clang-format off
constexpr Pose POSES_WITH_BOARD[] = {
    {{27, 205, 16},  {0, 0, -30},  {0, 0, 0}},
    {{350, 140, 10}, {0, 0, -170}, {0, 0, 0}},
    {{5, 210, 0},    {0, 0, -100}, {0, 0, 0}},
};
constexpr Pose POSES_ALONE[] = {
    {{0, 130, 0}, {-10, 0, -180}, {35, 20, 0}},
    {{0, 180, 0}, {0, 0, -200},   {35, 0, 0}},
    {{0, 240, 0}, {5, 0, -200},   {35, -30, 0}},
};
// clang-format on
// Degrees about the screen's x axis, beyond each pose with a board, that tip the model's top towards the menus'
// camera. That camera looks level and without perspective, so the second pose, tipped back, showed the board's
// underside and the third its rim; each is now seen about 20 degrees from above. The first already shows the deck.
// Much more makes the rider look squat over a flat disc.
constexpr float BOARD_TIPS_TOWARDS_THE_CAMERA[] = {0, -35, -15};
constexpr Vec3 POSE_POSITION_WITH_BOARD{-80, -100, 0};
constexpr Vec3 POSE_POSITION_ALONE{-85, -110, 0};
constexpr float POSE_SECONDS = 2.5f;
constexpr Pose HIGH_SCORE_POSE{{5, 210, 0}, {0, 0, -100}, {0, 0, 350}};
constexpr Vec3 HIGH_SCORE_TALL_BACKGROUND_OFFSET{0, -5, 350};
constexpr float TALL_SCREEN_RATIO = 2;  ///< Height over width, beyond which the high score's background tilts.

// The safe-area placement of the game-over model, in place of its row's.
constexpr Vec3 GAME_OVER_RESTRICTED_POSITION{0, -12, 0};
constexpr Vec3 GAME_OVER_RESTRICTED_ROTATION{-6, 180, 0};
constexpr float HALLOWEEN_SCALE = 20;  ///< A size smaller than the row's, for the one character whose hat overflows.
/// Model units from a character's soles to the top of its cap. A taller character would only lose a little of the
/// gap above it; a much smaller value would let a cap cover the score card.
constexpr float STANDING_MODEL_HEIGHT = 11.5f;
/// The least room between the game-over character's soles and what lies under it, in the units of the screen's
/// offset: the offset that the widest screens give it over the friends list. With none, the soles touch the coin
/// bonus, whose offer gives the model no offset.
constexpr float GAME_OVER_FEET_CLEARANCE = 10;
/// The sine of the angle between the menus' camera and a model's ground, below which the camera would see the
/// shadow's disc as a line: about 3 degrees.
constexpr float EDGE_ON_SHADOW = 0.05f;

bool IsCelebrationScreen(Screen screen) {
    return screen == Screen::CelebrationCharacterUnlock || screen == Screen::CelebrationBoardUnlock ||
           screen == Screen::CelebrationHighScore || screen == Screen::CelebrationTopRun;
}

/// A point of the widget, in the space of a transform.
Vec2 PointIn(const Transform& space, const Widget& widget, Vec2 local) {
    return Vec2(space.PointToLocal(widget.Node().PointToWorld({local.x, local.y, 0})));
}

/// How far a screen's model reaches from its soles through its idles and its board's tricks, in the model's own units
/// as its row turns it, measured over them: to either side, above and below. These hold for a character whose outfit
/// stands no taller than a crown and who holds nothing out. A taller one, as a witch's hat or a bunny's ears, reaches
/// higher by as much, and one that holds a prop out in its wave, as a spray can, reaches farther to the left.
struct StageReach {
    Screen screen;
    float left;
    float right;
    float up;
    float down;
    /// How far the idles and tricks lean the character back, in degrees about the axis across its soles, and how
    /// high they lift the top of its outfit leaned so. A character reaches up to that top plus the rise.
    float lean;
    float rise;
    float propLeft;  ///< The reach to the left of a character with a prop in hand.
    /// How much higher than on the board screen a leaned-back top reaches in this screen's picture, in the hop and in
    /// the board's moves alike.
    float lift;
};

// clang-format off
constexpr StageReach STAGE_REACHES[] = {
    // A wave stretches an arm out sideways, and a crown stands high.
    {Screen::Character,         5.1f, 5.1f, 12.3f, 0.1f, 0,   0.3f,  5.5f, 0},
    // The longest boards, tilted, and the tricks' jumps: the jump that meets a board leans the rider back.
    {Screen::Boards,            6.4f, 7.3f, 13.5f, 4.1f, 20,  2.95f, 6.4f, 0},
    // The limited board's popup: the same rider, hop and moves, the lean seen reaching higher (measured there).
    {Screen::LimitedBoardPopup, 6.4f, 7.3f, 13.5f, 4.1f, 20,  2.95f, 6.4f, 0.75f},
};
// clang-format on

/// How far a rider reaches in a board's signature move where that is past its hop onto the board, in the model's
/// own units from its soles. Up: at least `up`, as raised arms do, and the top of its outfit leaned back by `lean`
/// degrees, made `stretch` times taller and lifted by `rise`, as a hat does. The speed and low-rider moves crouch
/// and stay under the hop.
struct MoveReach {
    BoardAbility move;
    float up;
    float lean;
    float stretch;
    float rise;
};

// clang-format off
constexpr MoveReach MOVE_REACHES[] = {
    // The launch high over the shelf, arms flung up: the second push of the double jump goes as high.
    {BoardAbility::Jumper,     0,     10, 1,    7.35f},
    {BoardAbility::DoubleJump, 0,     10, 1,    7.35f},
    // Up with the arms spread like wings, and a long drift down.
    {BoardAbility::Glider,     0,     10, 1,    4.5f},
    // A lift, while the look stretches the character upward before it squeezes it out of sight.
    {BoardAbility::Teleport,   0,     0,  1.2f, 4.15f},
};
// clang-format on

/// How much larger than its place's own size a model may grow on a stage with room to spare, as on a tall phone.
/// Much above 1.6 the idles' coarse shapes show.
constexpr float STAGE_GROWTH_MAX = 1.6f;
/// The share of a stage's spare height that goes under the model: above a half it stands nearer its name over the
/// stage than the row under it.
constexpr float STAGE_SPARE_UNDER = 0.75f;

/// The top of the character's outfit over its soles, in the model's own units, with the model leaned back by that
/// many degrees: the highest of its body's, head's and outfit's vertices as they were bound, whatever pose the idles
/// have it in. Props are left out, since they hang from the bones where the last pose left them, and so is the board
/// under a rider. Zero for a model without a mesh.
float OutfitTop(const Transform& model, float lean) {
    const Ref<CharacterModel> character = model.Owner().Get<CharacterModel>();
    const Ref<SceneObject> board = character ? character->GetHoverboardSceneObject() : Ref<SceneObject>();
    const float angle = glm::radians(lean);
    const Vec3 up{0, std::cos(angle), -std::sin(angle)};
    const Mat4 toModel = model.WorldToLocal();
    float top = 0;
    for (const Ref<SkinRenderer>& part : model.Owner().GetAll<SkinRenderer>(Reach::Subtree)) {
        const Ref<Mesh> mesh = part->SharedMesh();
        if (!part->Enabled() || !mesh || (board && part->Node().IsBelow(board->Node()))) {
            continue;
        }
        const Mat4 meshToModel = toModel * part->Node().LocalToWorld();
        for (const Vec3& vertex : mesh->Positions()) {
            top = std::max(top, glm::dot(TransformPoint(meshToModel, vertex), up));
        }
    }
    return top;
}

/// The character holds its outfit's prop.
bool HoldsProp(const Transform& model) {
    const Ref<CharacterModel> character = model.Owner().Get<CharacterModel>();
    const Ref<CharacterRig> rig = character ? character->CharacterRig() : Ref<CharacterRig>();
    const Ref<CharacterCustomization> outfit = rig ? rig->CharacterCustomization() : Ref<CharacterCustomization>();
    return outfit && std::ranges::any_of(outfit->SpecialAssets(),
                                         [](const Ref<SceneObject>& prop) { return prop && prop->ActiveSelf(); });
}

/// Scales the holder to the stage, a rectangle in the space of the holder's parent: down where the screen's reach
/// would leave it, up to a limit where the stage has room to spare. Of several stages, it takes the one on which the
/// screen's reach stands largest, the first of those as large. Stands the reach in the stage's middle across
/// and shares out the height that is left over, most of it under the model. A character that reaches farther than
/// the screen's reach, up or to the left, stands on the same spot but smaller, so that picking it in the row moves
/// no feet, and so does a rider whose board's move reaches higher. Measured with the holder at rest. Gives the index
/// of the stage taken, none where it stood the model nowhere.
std::optional<std::size_t> StandModelOnStage(Transform& holder, const Transform& model, std::span<const Rect> stages,
                                             const StageReach& reach, const MoveReach* move) {
    const Ref<Transform> space = holder.Parent();
    if (!space || stages.empty()) {
        return std::nullopt;
    }
    const float restDepth = holder.LocalPosition().z;
    holder.SetLocalPosition({0, 0, restDepth});
    holder.SetLocalScale(Vec3(1));
    const Vec3 soles = space->PointToLocal(model.Position());
    const float unit = glm::length(space->PointToLocal(model.PointToWorld({1, 0, 0})) - soles);
    const Vec2 size = Vec2(reach.left + reach.right, reach.up + reach.down) * unit;
    if (size.x <= 0 || size.y <= 0) {
        return std::nullopt;
    }
    const auto fitted = [&size](const Rect& stage) {
        return Clamp(std::min(stage.width / size.x, stage.height / size.y), 0.0f, STAGE_GROWTH_MAX);
    };
    const auto largest = std::ranges::max_element(stages, std::ranges::less{}, fitted);
    const Rect stage = *largest;
    float scale = fitted(stage);
    const Vec2 spare = Vec2(stage.width, stage.height) - size * scale;
    const Vec2 stand{stage.x + spare.x / 2 + reach.left * unit * scale,
                     stage.y + spare.y * STAGE_SPARE_UNDER + reach.down * unit * scale};
    float up = std::max(reach.up, OutfitTop(model, reach.lean) + reach.rise + reach.lift);
    if (move) {
        up = std::max({up, move->up, move->stretch * OutfitTop(model, move->lean) + move->rise + reach.lift});
    }
    const float left = HoldsProp(model) ? std::max(reach.left, reach.propLeft) : reach.left;
    scale = std::max(
        0.0f, std::min({scale, (stage.y + stage.height - stand.y) / (up * unit), (stand.x - stage.x) / (left * unit)}));
    holder.SetLocalScale(Vec3(scale));
    holder.SetLocalPosition({stand.x - soles.x * scale, stand.y - soles.y * scale, restDepth});
    return static_cast<std::size_t>(largest - stages.begin());
}

/// The reach of the move that the board under the model's rider has it play, or played last; none when the rider
/// only hopped on, or its move stays under the hop, or the board is not under this model.
const MoveReach* MoveOnStage(const UIModelController::ModelScreenData& data) {
    const Ref<HoverboardModelPreviewFactory> previews = HoverboardModelPreviewFactory::Instance();
    if (!previews || !data.characterModel || previews->BoardRider() != data.characterModel) {
        return nullptr;
    }
    const BoardAbility move = previews->SignatureMove();
    if (move == BoardAbility::Teleport && previews->HasTeleboardMenuEffect()) {
        return nullptr;
    }
    const auto found = std::ranges::find(MOVE_REACHES, move, &MoveReach::move);
    return found != std::end(MOVE_REACHES) ? &*found : nullptr;
}

/// The screens whose stage shows a rider on the board that the board previews play their moves on.
constexpr Screen RIDER_STAGES[] = {Screen::Boards, Screen::LimitedBoardPopup};

bool IsRiderStage(Screen screen) {
    return std::ranges::find(RIDER_STAGES, screen) != std::end(RIDER_STAGES);
}

BoardAbility MoveOf(const MoveReach* reach) {
    return reach ? reach->move : BoardAbility::None;
}

std::string ModelNameOf(CharacterId character) {
    const auto& catalogue = Characters::characterData();
    const auto found = catalogue.find(character);
    return found == catalogue.end() ? EnumName(character) : found->second.modelName;
}

void SetChildrenLayer(SceneObject& object, int layer) {
    SetLayerRecursively(object, layer);
}

}  // namespace

void UIModelController::Describe(TypeBuilder<UIModelController>& type) {
    type.Base<Component>()
        .Field("CharacterAnchor", &UIModelController::CharacterAnchor)
        .Field("GameOverAnchor", &UIModelController::GameOverAnchor)
        .Field("CelebrationPopupAnchor", &UIModelController::CelebrationPopupAnchor)
        .Field("TutorialPopupAnchor", &UIModelController::TutorialPopupAnchor)
        .Field("HuntPrizeAnchor", &UIModelController::HuntPrizeAnchor)
        .Field("PauseScreenAnchor", &UIModelController::PauseScreenAnchor)
        .Field("WeeklyHuntRewardAnchor", &UIModelController::WeeklyHuntRewardAnchor)
        .Field("DailyChallengeRewardAnchor", &UIModelController::DailyChallengeRewardAnchor)
        .Field("CharacterPromotionAnchor", &UIModelController::CharacterPromotionAnchor)
        .Field("ModelPrefab", &UIModelController::_modelPrefab)
        .Field("celebrationBackgroundHelper", &UIModelController::celebrationBackgroundHelper)
        .Field("celebrationShouldAnimateStripes", &UIModelController::celebrationShouldAnimateStripes);
}

// The cache entry.

UIModelController::ModelScreenData::ModelScreenData(Ref<SceneObject> model, Ref<Camera> camera, CharacterId characterId,
                                                    int themeVersion)
    : camera(camera), characterId(characterId), themeVersion(themeVersion), _modelGo(model) {
    if (model) {
        characterModel = model->Get<zemlin::CharacterModel>();
    }
}

Ref<Transform> UIModelController::ModelScreenData::modelTranform() const {
    return _modelGo ? Ref<Transform>(&_modelGo->Node()) : Ref<Transform>();
}

Ref<Transform> UIModelController::ModelScreenData::cameraTransform() const {
    return camera ? Ref<Transform>(&camera->Owner().Node()) : Ref<Transform>();
}

bool UIModelController::ModelScreenData::isModelActive() const {
    return _modelGo && _modelGo->ActiveSelf();
}

bool UIModelController::ModelScreenData::isCameraActive() const {
    return camera && camera->Owner().ActiveSelf();
}

int UIModelController::ModelScreenData::cameraLayer() const {
    return camera ? camera->Owner().Layer() : 0;
}

void UIModelController::ModelScreenData::UpdateCharacterDataIfNeeded(CharacterId character, int theme) {
    characterId = character;
    themeVersion = theme;
}

// The controller.

Ref<UIModelController> UIModelController::Instance() {
    if (!instance) {
        instance = Scene::FindFirst<UIModelController>();
        if (instance) {
            instance->Init();
        }
    }
    return instance;
}

Ref<SceneObject> UIModelController::ModelPrefab() {
    if (const Ref<UIModelController> controller = Instance(); controller && controller->_modelPrefab) {
        return controller->_modelPrefab;
    }
    return Resources::Load<SceneObject>(MODEL_TEMPLATE);  // Outside the game scene, as for render textures in tests.
}

void UIModelController::WhenCreated() {
    if (!instance) {
        instance = Ref<UIModelController>(this);
        Init();
    }
    GameOverScreen::onBottomElementsSetup.Add(this, &UIModelController::OnGameOverBottomElementsSetup);
}

void UIModelController::WhenDestroyed() {
    GameOverScreen::onBottomElementsSetup.Remove(this, &UIModelController::OnGameOverBottomElementsSetup);
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

void UIModelController::LateInFrame() {
    if (_gameOverFitDue) {
        _gameOverFitDue = false;
        FitGameOverModel();
    }
    // A board picked on a rider's stage, or a theme of it, may give its rider a move that reaches higher than the
    // last fit left room for, or take one away; so may one with a subtitle under its name, or one without after it,
    // and one for which its screen registers another tall stage.
    for (const Screen screen : RIDER_STAGES) {
        const auto rider = _cachedModelScreenDataEntries.find(screen);
        if (rider == _cachedModelScreenDataEntries.end() || !rider->second->isModelActive()) {
            continue;
        }
        const RiderFit& last = _riderFits[screen];
        const auto tall = _tallModelStages.find(screen);
        const Ref<Widget> tallStage = tall != _tallModelStages.end() ? tall->second : Ref<Widget>();
        if (MoveOf(MoveOnStage(*rider->second)) != last.move || SubtitleShows(screen) != last.subtitled ||
            tallStage != last.tallStage) {
            FitModelToStage(*rider->second, screen);
        }
    }
}

void UIModelController::OnGameOverBottomElementsSetup(float modelOffset) {
    _gameOverModelOffset = modelOffset;
    _gameOverFitDue = true;
}

void UIModelController::FitGameOverModel() {
    const Ref<SceneObject> screenObject = Navigation::GetScreenFromCache(UIScreens::GAMEOVER_SCREEN);
    const Ref<GameOverScreen> screen = screenObject ? screenObject->Get<GameOverScreen>() : Ref<GameOverScreen>();
    const Ref<Widget> middle = screen ? screen->middleAnchor() : Ref<Widget>();
    const auto cached = _cachedModelScreenDataEntries.find(Screen::GameOver);
    if (!middle || !GameOverAnchor || cached == _cachedModelScreenDataEntries.end()) {
        return;
    }
    const Ref<Transform> model = cached->second->modelTranform();
    const Ref<Transform> holder = GameOverAnchor->Node().Parent();
    const Ref<Transform> space = holder ? holder->Parent() : Ref<Transform>();
    if (!model || !space) {
        return;
    }
    // Measured with the holder at its origin, so that a second fit starts from the same place.
    const Vec3 rest = holder->LocalPosition();
    holder->SetLocalPosition({0, 0, rest.z});
    holder->SetLocalScale(Vec3(1));
    const Vec3 feet = space->PointToLocal(model->Position());
    const float soles = feet.y;
    const float cap = space->PointToLocal(model->PointToWorld({0, STANDING_MODEL_HEIGHT, 0})).y;
    const Rect area = middle->LocalRect();
    const Vec3 bottomMiddle = space->PointToLocal(middle->Node().PointToWorld({area.Centre().x, area.y, 0}));
    const float floor = bottomMiddle.y;
    const float ceiling =
        space->PointToLocal(middle->Node().PointToWorld({area.Centre().x, area.y + area.height, 0})).y;
    const float stand = floor + std::max(_gameOverModelOffset, GAME_OVER_FEET_CLEARANCE);
    const float height = cap - soles;
    const float scale = height > 0 ? Clamp((ceiling - stand) / height, 0.0f, 1.0f) : 1.0f;
    holder->SetLocalScale(Vec3(scale));
    // The anchor's own place stands the runner aside; the holder brings the feet to the middle of the area.
    holder->SetLocalPosition({bottomMiddle.x - feet.x * scale, stand - soles * scale, rest.z});
}

void UIModelController::FitModelToStage(ModelScreenData& data, ModelScreen screen) {
    const auto found = _modelStages.find(screen);
    const Ref<Widget> stage = found != _modelStages.end() ? found->second : Ref<Widget>();
    const auto reach = std::find_if(std::begin(STAGE_REACHES), std::end(STAGE_REACHES),
                                    [screen](const StageReach& row) { return row.screen == screen; });
    const Ref<SceneObject> anchor = GetScreenAnchor(screen);
    const Ref<Transform> model = data.modelTranform();
    const Ref<Transform> holder = anchor ? anchor->Node().Parent() : Ref<Transform>();
    const Ref<Transform> space = holder ? holder->Parent() : Ref<Transform>();
    if (!stage || !stage->Owner().IsActive() || reach == std::end(STAGE_REACHES) || !model || !space) {
        return;
    }
    const bool subtitled = SubtitleShows(screen);
    const auto inSpace = [&](const Widget& widget) {
        const Rect area = widget.LocalRect();
        Vec2 top = PointIn(*space, widget, area.Max());
        if (subtitled) {
            const Ref<Widget> subtitle = _stageSubtitles.at(screen);
            top.y = std::min(top.y, PointIn(*space, *subtitle, subtitle->LocalRect().Min()).y);
        }
        return Rect::Between(PointIn(*space, widget, area.Min()), top);
    };
    std::vector<Rect> stages{inSpace(*stage)};
    const auto tall = _tallModelStages.find(screen);
    if (tall != _tallModelStages.end() && tall->second && tall->second->Owner().IsActive()) {
        stages.push_back(inSpace(*tall->second));
    }
    const MoveReach* move = IsRiderStage(screen) ? MoveOnStage(data) : nullptr;
    const std::optional<std::size_t> taken = StandModelOnStage(*holder, *model, stages, *reach, move);
    if (taken) {
        _onTallStage[screen] = *taken == 1;
    }
    if (IsRiderStage(screen)) {
        _riderFits[screen] = {.move = MoveOf(move),
                              .subtitled = subtitled,
                              .tallStage = tall != _tallModelStages.end() ? tall->second : Ref<Widget>()};
    }
}

bool UIModelController::SubtitleShows(ModelScreen screen) const {
    const auto found = _stageSubtitles.find(screen);
    const Ref<Widget> subtitle = found != _stageSubtitles.end() ? found->second : Ref<Widget>();
    return subtitle && subtitle->Enabled() && subtitle->Owner().IsActive();
}

void UIModelController::Init() {
    _cachedModelScreenDataEntries.clear();
}

Ref<Camera> UIModelController::MenuCamera() const {
    return Navigation::Camera3D();
}

Ref<SceneObject> UIModelController::GetScreenAnchor(ModelScreen screen) const {
    switch (screen) {
        case Screen::GameOver:
            return GameOverAnchor;
        case Screen::TutorialPopup:
        case Screen::CelebrationCharacterUnlock:
        case Screen::CelebrationBoardUnlock:
        case Screen::CelebrationHighScore:
        case Screen::CelebrationTopRun:
            return TutorialPopupAnchor;
        case Screen::LimitedCharacterPopup:
            return _limitedCharacterPopupAnchor;
        case Screen::LimitedBoardPopup:
            return _limitedBoardPopupAnchor;
        case Screen::BoardPromotionPopup:
            return _boardPromotionPopupAnchor;
        case Screen::BirthdayBoardPopup:
            return _birthdayBoardPopupAnchor;
        case Screen::CharacterPromotionPopup:
            return CharacterPromotionAnchor;
        default:
            return CharacterAnchor;
    }
}

// Showing.

void UIModelController::ShowMenuModel(CharacterId charId, int themeVersion, ModelScreen screen) {
    if (IsModelCurrentlyShown(charId, themeVersion, screen)) {
        return;
    }
    _currentlyShownModel = charId;
    _currentlyShownThemeIndex = themeVersion;
    _SetupModelAndActivateIt(charId, themeVersion, screen, true);
}

void UIModelController::ActivateGameOverModel() {
    _SetupModelAndActivateIt(PlayerSave::currentCharacterId(), PlayerSave::currentOutfitIndex(), Screen::GameOver,
                             true);
}

void UIModelController::ActivateHoverboardModel(ModelScreen screen) {
    _currentlyShownModel = PlayerSave::currentCharacterId();
    _currentlyShownThemeIndex = PlayerSave::currentOutfitIndex();
    _SetupModelAndActivateIt(_currentlyShownModel, _currentlyShownThemeIndex, screen, true);
    OnChangedCurrentlyShownHoverboard.Raise();
}

void UIModelController::ShowHoverboardMenuModel(BoardId board, ModelScreen screen, bool willUpdateAnimation,
                                                bool willAllowSignatureAnimation, BoardAbility boardAbility) {
    const std::shared_ptr<ModelScreenData>& data = _cachedModelScreenDataEntries.at(screen);
    if (data->characterModel) {
        if (const Ref<HoverboardModelPreviewFactory> previews = HoverboardModelPreviewFactory::Instance()) {
            previews->ChangeHoverboard(board, data->characterModel->GetHoverboardSceneObject(),
                                       data->characterModel->CharacterAnimation(), willUpdateAnimation,
                                       willAllowSignatureAnimation, boardAbility);
        }
    }
    OnChangedCurrentlyShownHoverboard.Raise();
}

Ref<SceneObject> UIModelController::ShowCharacterInCelebration(CharacterId charId, int themeIndex, ModelScreen screen,
                                                               bool cache) {
    return _SetupModelAndActivateIt(charId, themeIndex, screen, cache);
}

void UIModelController::ActivateCelebrationBoardWithStripes(BoardId boardId, ModelScreen screen) {
    _currentMysteryBoxBoardId = boardId;
    CharacterId character = PlayerSave::currentCharacterId();
    if (screen != Screen::CelebrationHighScore) {
        const auto boards = _cachedModelScreenDataEntries.find(Screen::Boards);
        if (boards != _cachedModelScreenDataEntries.end()) {
            character = boards->second->characterId;
        }
    }
    _SetupModelAndActivateIt(character, PlayerSave::currentOutfitIndex(), screen, true);
}

Ref<SceneObject> UIModelController::_SetupModelAndActivateIt(CharacterId charId, int themeVersion, ModelScreen screen,
                                                             bool cache) {
    if (ShouldCreateABrandNewModel()) {
        ClearScreenAnchor(Screen::Character);
        ClearScreenAnchor(Screen::Boards);
        if (screen != Screen::Character && screen != Screen::Boards) {
            ClearScreenAnchor(screen);
        }
    }
    std::shared_ptr<ModelScreenData> data;
    if (const auto cached = _cachedModelScreenDataEntries.find(screen); cached != _cachedModelScreenDataEntries.end()) {
        data = cached->second;
        data->UpdateCharacterDataIfNeeded(charId, themeVersion);
    } else {
        const Ref<SceneObject> model = Instantiate(ModelPrefab());
        data = std::make_shared<ModelScreenData>(model, MenuCamera(), charId, themeVersion);
    }
    SetupModelScreen(*data, screen);
    const Ref<SceneObject> shown = _ActivateModel(data, charId, themeVersion, screen, cache);
    FitModelToStage(*data, screen);
    return shown;
}

void UIModelController::SetupModelScreen(ModelScreenData& data, ModelScreen screen) {
    const Ref<Transform> model = data.modelTranform();
    if (!model) {
        return;
    }
    if (const Ref<SceneObject> anchor = GetScreenAnchor(screen)) {
        model->SetParent(Ref<Transform>(&anchor->Node()), Keep::LocalPlacement);
    }
    // The row first, so that a screen without one fails before the model moves.
    const ModelScreenSetup& setup = ModelScreenSetups::GetScreenSetup(screen);
    setup.SetupScreen(*model, data.cameraTransform().Get(), data.cameraLayer());
}

void UIModelController::ActivateModelScreen(ModelScreen screen) {
    SetModelScreenActive(screen, true);
}

void UIModelController::DeactivateModelScreen(ModelScreen screen) {
    SetModelScreenActive(screen, false);
}

void UIModelController::SetModelScreenActive(ModelScreen screen, bool active) {
    if (const auto cached = _cachedModelScreenDataEntries.find(screen); cached != _cachedModelScreenDataEntries.end()) {
        if (const Ref<SceneObject> model = cached->second->modelGo()) {
            model->SetActive(active);
        }
    }
    if (const Ref<SceneObject> anchor = GetScreenAnchor(screen)) {
        anchor->SetActive(active);
    }
}

void UIModelController::ClearScreenAnchor(ModelScreen screen) {
    _cachedModelScreenDataEntries.erase(screen);
    const Ref<SceneObject> anchor = GetScreenAnchor(screen);
    if (!anchor) {
        return;
    }
    const std::vector<Transform*> children = anchor->Node().Children();
    for (Transform* child : children) {
        // At once, so that a model made in the same frame never meets the one it replaces.
        DestroyNow(Ref<SceneObject>(&child->Owner()));
    }
}

Ref<SceneObject> UIModelController::_ActivateModel(const std::shared_ptr<ModelScreenData>& data, CharacterId charId,
                                                   int themeVersion, ModelScreen screen, bool cache) {
    ActivateModelScreen(screen);
    if (const Ref<SceneObject> model = data->modelGo()) {
        model->SetActive(true);  // A fresh one is not in the cache yet.
    }
    const std::string modelName = ModelNameOf(charId);
    _currentActivatedScreenModel = screen;
    if (!ApplyScreenSteps(*data, modelName, themeVersion, screen)) {
        return data->modelGo();
    }
    HideShadowSeenEdgeOn(*data, screen);
    if (cache && !_cachedModelScreenDataEntries.contains(screen)) {
        _cachedModelScreenDataEntries[screen] = data;
    }
    return data->modelGo();
}

void UIModelController::ApplyCelebrationScale(ModelScreenData& data, CharacterId charId) {
    if (charId == CharacterId::halloweenCharacter01) {
        if (const Ref<Transform> model = data.modelTranform()) {
            model->SetLocalScale(Vec3(HALLOWEEN_SCALE));
        }
    }
}

void UIModelController::HideShadowSeenEdgeOn(ModelScreenData& data, ModelScreen screen) {
    // The celebrations turn their models through poses that show the shadow from above.
    if (IsCelebrationScreen(screen) || !data.characterModel || !data.modelTranform() || !data.camera) {
        return;
    }
    const Vec3 up = data.modelTranform()->Rotation() * axis::UP;
    const Vec3 view = data.camera->Node().Rotation() * axis::FORWARD;
    if (std::abs(glm::dot(up, view)) < EDGE_ON_SHADOW) {
        data.characterModel->HideBlobShadow();
    }
}

bool UIModelController::ApplyScreenSteps(ModelScreenData& data, const std::string& modelName, int themeVersion,
                                         ModelScreen screen) {
    const Ref<zemlin::CharacterModel> model = data.characterModel;
    const auto change = [&](bool special, bool deleteSpecial) {
        if (model) {
            model->ChangeCharacterModel(modelName, themeVersion, special, deleteSpecial);
            model->HideAllPowerups();
        }
    };
    const auto celebrateOnBoard = [&](bool brag) {
        change(false, false);
        if (brag == false && model) {
            if (const Ref<HoverboardModelPreviewFactory> previews = HoverboardModelPreviewFactory::Instance()) {
                previews->ChangeHoverboard(_currentMysteryBoxBoardId, model->GetHoverboardSceneObject(),
                                           model->CharacterAnimation(), true, false, BoardAbility::None);
            }
        }
        if (TutorialPopupAnchor && data.modelGo()) {
            SetChildrenLayer(*data.modelGo(), TutorialPopupAnchor->Layer());
        }
        _isCelebrationBackgroundRotating = false;
        celebrationShouldAnimateStripes = true;
        _isCelebrationCharacterScreen = false;
        StartRoutine(UNLOCK_BACKGROUND_ROUTINE, AnimateUnlockBackground(data.modelGo()));
        if (brag) {
            StartRoutine(BRAG_RUN_ROUTINE, AnimateRunningCharacterForBragCelebration(data.modelGo()));
        }
    };
    switch (screen) {
        case Screen::Character:
            change(true, true);
            if (model) {
                model->StartIdleAnimations(Screen::Character);
            }
            return true;
        case Screen::GameOver:
            change(true, true);
            if (SafeArea::IsRestricted()) {
                if (const Ref<Transform> placed = data.modelTranform()) {
                    placed->SetLocalPosition(GAME_OVER_RESTRICTED_POSITION);
                    placed->SetLocalRotation(FromEuler(GAME_OVER_RESTRICTED_ROTATION));
                }
            }
            if (model) {
                model->StartIdleAnimations(Screen::GameOver);
            }
            return true;
        case Screen::Boards:
        case Screen::LimitedBoardPopup:
        case Screen::BoardPromotionPopup:
        case Screen::BirthdayBoardPopup:
            change(false, true);
            if (model) {
                model->StartEyeAnimations(screen);
            }
            return true;
        case Screen::CelebrationCharacterUnlock:
            change(true, true);
            ApplyCelebrationScale(data, data.characterId);
            if (model) {
                model->StartEyeAnimations(Screen::CelebrationTopRun);
                model->StartIdleAnimations(Screen::CelebrationCharacterUnlock);
            }
            if (celebrationBackgroundHelper) {
                celebrationBackgroundHelper->Show(FromEuler(_discoBgRotation), false, true);
            }
            celebrationShouldAnimateStripes = false;
            _isCelebrationBackgroundRotating = true;
            _isCelebrationCharacterScreen = true;
            return true;
        case Screen::CelebrationTopRun:
            change(false, true);
            ApplyCelebrationScale(data, data.characterId);
            if (model) {
                model->StartEyeAnimations(Screen::CelebrationTopRun);
                if (const Ref<TopRunIdleAnimation> idles =
                        model->Owner().GetInChildren<TopRunIdleAnimation>(Inactive::Include)) {
                    idles->TR_ActivateIdle();
                } else {
                    model->StartIdleAnimations(Screen::CelebrationTopRun);
                }
            }
            _isCelebrationCharacterScreen = true;
            return true;
        case Screen::CelebrationBoardUnlock:
            celebrateOnBoard(false);
            return true;
        case Screen::CelebrationHighScore:
            celebrateOnBoard(true);
            return true;
        case Screen::LimitedCharacterPopup:
        case Screen::CloudSaveReminderPopup:
            change(screen == Screen::LimitedCharacterPopup, true);
            if (model) {
                model->StartIdleAnimations(screen);
            }
            return true;
        case Screen::CharacterPromotionPopup: {
            Ref<CharacterPromotion> promotion;
            if (!PromotionManager::Instance().TryGetCurrentPromotion(promotion)) {
                QuexDebug::LogError("Current promotion isn't a character promotion");
                return false;
            }
            change(promotion->UseSpecialAssets(), true);
            if (model) {
                model->StartEyeAnimations(Screen::CharacterPromotionPopup);
                model->StartCustomAnimation(Screen::CharacterPromotionPopup, false, promotion->CharacterAnimations());
            }
            return true;
        }
        default:
            return true;
    }
}

// Celebrations.

void UIModelController::SetDiscoLightBackground() {
    if (celebrationBackgroundHelper) {
        celebrationBackgroundHelper->Show(FromEuler(_discoBgRotation), false, true);
    }
}

void UIModelController::ActivateCelebrationTunnel() {
    if (celebrationBackgroundHelper) {
        celebrationBackgroundHelper->Show(FromEuler(_tunnerBgRotationNormal), false, false);
    }
}

void UIModelController::DeactivateCelebrationTunnel() {
    if (celebrationBackgroundHelper) {
        celebrationBackgroundHelper->Hide();
    }
}

void UIModelController::DeactivateCelebrationPopupModels() {
    StopRoutines(UNLOCK_BACKGROUND_ROUTINE);
    StopRoutines(BRAG_RUN_ROUTINE);
    DeactivateModelScreen(Screen::CelebrationBoardUnlock);
    if (celebrationBackgroundHelper) {
        celebrationBackgroundHelper->Hide();
    }
}

void UIModelController::UpdateCelebrationRotation(Ref<SceneObject> model, Vec3 charRotation, Vec3 charPosition,
                                                  Vec3 charPositionOffset, Vec3 backgroundRotationOffset,
                                                  bool shouldAnimateStripes, bool rotateBackground) {
    if (!model) {
        return;
    }
    if (celebrationBackgroundHelper) {
        celebrationBackgroundHelper->Show(FromEuler(charRotation + backgroundRotationOffset), shouldAnimateStripes,
                                          rotateBackground);
    }
    model->Node().SetLocalRotation(FromEuler(charRotation));
    model->Node().SetLocalPosition(charPosition + charPositionOffset);
}

Routine UIModelController::AnimateUnlockBackground(Ref<SceneObject> model) {
    if (_currentActivatedScreenModel == Screen::CelebrationHighScore) {
        const bool tall =
            Display::Width() > 0 &&
            static_cast<float>(Display::Height()) / static_cast<float>(Display::Width()) > TALL_SCREEN_RATIO;
        UpdateCelebrationRotation(model, HIGH_SCORE_POSE.rotation, POSE_POSITION_WITH_BOARD, HIGH_SCORE_POSE.offset,
                                  tall ? HIGH_SCORE_TALL_BACKGROUND_OFFSET : HIGH_SCORE_POSE.backgroundOffset,
                                  celebrationShouldAnimateStripes, _isCelebrationBackgroundRotating);
        co_return;
    }
    for (int pose = 0;; pose = (pose + 1) % 3) {
        const bool alone = _isCelebrationCharacterScreen;
        const Pose& step = alone ? POSES_ALONE[pose] : POSES_WITH_BOARD[pose];
        UpdateCelebrationRotation(model, step.rotation, alone ? POSE_POSITION_ALONE : POSE_POSITION_WITH_BOARD,
                                  step.offset, step.backgroundOffset, celebrationShouldAnimateStripes,
                                  _isCelebrationBackgroundRotating);
        if (!alone && model) {
            const Quat tip = AroundAxis(BOARD_TIPS_TOWARDS_THE_CAMERA[pose], axis::RIGHT);
            model->Node().SetLocalRotation(tip * FromEuler(step.rotation));
        }
        co_await Seconds(POSE_SECONDS);
    }
}

Routine UIModelController::AnimateRunningCharacterForBragCelebration(Ref<SceneObject> model) {
    if (!model) {
        co_return;
    }
    const Ref<CharacterAnimationControl> run = model->GetInChildren<CharacterAnimationControl>();
    if (run) {
        run->Play();
    }
    model->Node().SetLocalPosition(CHAR_FROM_POS);
    float factor = 0;
    while (model) {
        factor = Clamp(factor + Time::Delta() / DURATION, 0.0f, 1.0f);
        const float curve = celebrationBackgroundHelper
                                ? celebrationBackgroundHelper->GetBragCelebrationAnimationCurveValue(factor)
                                : factor;
        if (celebrationBackgroundHelper) {
            celebrationBackgroundHelper->SetParticleAnimationSpeed(
                Lerp(PARTICLE_ANIMATION_SPEED_FACTOR_LOW, PARTICLE_ANIMATION_SPEED_FACTOR_HIGH, 1 - factor));
        }
        if (run) {
            run->Speed(Lerp(RUNNING_SPEED_HIGH, RUNNING_SPEED_LOW, Clamp01(factor * DURATION * 0.5f)));
        }
        model->Node().SetLocalPosition(CHAR_FROM_POS + (CHAR_TO_POS - CHAR_FROM_POS) * Clamp01(curve));
        if (factor >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

// Queries.

CharacterId UIModelController::GetActiveCharacterId(ModelScreen screen) const {
    return _cachedModelScreenDataEntries.at(screen)->characterId;
}

Ref<CharacterModel> UIModelController::GetActiveCharacterModel(ModelScreen screen) const {
    return _cachedModelScreenDataEntries.at(screen)->characterModel;
}

bool UIModelController::IsModelCurrentlyShown(CharacterId charId, int themeVersion, ModelScreen screen) const {
    const auto cached = _cachedModelScreenDataEntries.find(screen);
    return cached != _cachedModelScreenDataEntries.end() && cached->second->characterId == charId &&
           cached->second->themeVersion == themeVersion && cached->second->isModelActive();
}

bool UIModelController::IsModelShown(ModelScreen screen) const {
    const auto cached = _cachedModelScreenDataEntries.find(screen);
    return cached != _cachedModelScreenDataEntries.end() && cached->second->modelGo() &&
           cached->second->modelGo()->IsActive();
}

bool UIModelController::ExistsTransformModelInModelScreen(ModelScreen screen, const Ref<Transform>& transform) const {
    const auto cached = _cachedModelScreenDataEntries.find(screen);
    return cached != _cachedModelScreenDataEntries.end() && transform &&
           cached->second->modelTranform().Get() == transform.Get();
}

// Picking for play.

void UIModelController::SelectCharacterForPlay(CharacterId characterId, int themeIndex) {
    PlayerSave::SetCurrentCharacterId(characterId);
    PlayerSave::SetCurrentOutfitIndex(themeIndex);
    if (const Ref<Game> game = Game::Instance()) {
        if (ShouldCreateABrandNewModel()) {
            game->RecreateCharacterModel();
        } else if (const Ref<zemlin::Character> runner = game->Character()) {
            if (const Ref<CharacterModel> model = runner->CharacterModel()) {
                model->ChangeCharacterModel(ModelNameOf(characterId), themeIndex, false, true);
            }
        }
    }
    OnChangedCurrentlyShownCharacter.Raise();
}

void UIModelController::SelectCurrentModelForPlay() {
    SelectCharacterForPlay(_currentlyShownModel, _currentlyShownThemeIndex);
}

void UIModelController::SelectThemeForCurrentModel(int themeVersion) {
    _currentlyShownThemeIndex = themeVersion;
    SelectCharacterForPlay(_currentlyShownModel, themeVersion);
}

void UIModelController::SelectCurrentlyShownBoard(BoardId board) {
    PlayerSave::SetCurrentBoardId(board);
    OnChangedCurrentlyShownHoverboard.Raise();
}

bool UIModelController::ShouldCreateABrandNewModel() {
    const SystemFacts& facts = SystemFacts::Current();
    if (facts.platform != PlatformKind::iOS || DeviceInfo::Instance().deviceModel.find("iPhone") == std::string::npos) {
        return false;
    }
    const bool seven = facts.operatingSystem.find("iPhone OS 7") != std::string::npos ||
                       facts.operatingSystem.find("iOS 7") != std::string::npos;
    return seven && facts.gpuName.find("Apple A7") != std::string::npos;
}

// The anchors' fit.

void UIScaleDown3dModels::Describe(TypeBuilder<UIScaleDown3dModels>& type) {
    type.Base<Component>().Field("anchorType", &UIScaleDown3dModels::anchorType);
}

void UIScaleDown3dModels::WhenEnabled() {
    using Form = DeviceInfo::FormFactor;
    Transform& node = Owner().Node();
    switch (DeviceInfo::Instance().formFactor) {
        case Form::iPad:
            node.SetLocalScale(Vec3(0.9f));
            return;
        case Form::iPhone5:
            node.SetLocalScale(Vec3(0.75f));
            return;
        case Form::small:
        case Form::medium:
        case Form::large:
            switch (anchorType) {
                case ScaleAnchorType::CharacterAnchor:
                    node.SetLocalPosition({-80, -39, 20});
                    break;
                case ScaleAnchorType::GameOverAnchor:
                    node.SetLocalPosition({-75, 10, 30});
                    break;
                case ScaleAnchorType::TutorialPupupAnchor:
                    node.SetLocalPosition({75, 10, 30});
                    break;
            }
            node.SetLocalScale(Vec3(0.85f));
            return;
        default:
            return;
    }
}

}  // namespace zemlin
