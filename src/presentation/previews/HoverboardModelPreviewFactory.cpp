/*
 * Shows boards in the menus in two ways: as a free-standing model under its own holder, and under
 * a menu character together with an ability's signature move. ChangeHoverboard drives the second:
 * it clears the last board and effect, has the character add the new board, dresses it with the
 * sets on show and starts the clips. The teleport look spans several calls that share cached
 * materials and teleportFxActive: CachMaterials records the character's materials, TeleboardStart
 * replaces them and ResetTeleportFX puts them back. Screen events return the animator to its empty
 * state.
 */
#include "presentation/previews/HoverboardModelPreviewFactory.h"

#include <algorithm>
#include <utility>

#include "data/catalogues/Boards.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/animation/StateAnimator.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/application/Layers.h"
#include "foundation/motion/pTween.h"
#include "powerups/hoverboard/GliderAnimation.h"
#include "powerups/hoverboard/effects/ATeleboardMenuEffect.h"
#include "powerups/hoverboard/effects/playThruster.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/previews/HoverboardModelFactory.h"
#include "save/ownership/BoardManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/UIScreenEvents.h"
#include "ui/models/UIModelController.h"

namespace zemlin {

ENGINE_REGISTER(HoverboardModelPreviewFactory);

namespace {

// constinit makes the compiler insist on constant initialization, so the pointer is null before
// any dynamic initializer runs and does not depend on the order of source files.
constinit Ref<HoverboardModelPreviewFactory> instance;

/// Where a model name has no setup: an angle that shows any board's deck from above and in front.
constexpr Vec3 FALLBACK_PREVIEW_ANGLES{194, 110.5f, 180};
/// The preview faces the menu's camera, which looks the other way from the run's.
const Quat FACING_CAMERA = FromEuler(Vec3(0, 180, 0));
constexpr float MOVE_FADE = 0.2f;      ///< Seconds into and out of a signature move.
constexpr float JUMPER_THRUST = 0.4f;  ///< Seconds into the jumper's move when its thrusters fire.
constexpr float DOUBLE_THRUST = 1.0f;  ///< Seconds into the double jumper's, at the second push.
constexpr float WARP_SCALE = 0.07f;    ///< The warp's template is built at the run's size.
constexpr float WARP_REWIND = -1.8f;   ///< The warp plays backwards, quicker than it was made.

void MoveToMenuLayer(SceneObject& object) {
    object.SetLayer(Layers::Instance()._3DGUI);
}

// Clips are matched by name, so a clip is added to a player once and found again on later board
// changes. If the player already has another clip of the same name, that one is used. A null clip
// gives null, which lets callers pass optional fields and skip the step.
Ref<ClipState> EnsureClip(ClipPlayer& animation, const Ref<MotionClip>& clip) {
    if (!clip) {
        return nullptr;
    }
    const Ref<ClipState> state = animation.FindState(clip->Name());
    return state ? state : animation.AddClip(clip, clip->Name());
}

}  // namespace

void HoverboardModelPreviewFactory::HoverboardModelSetup::Describe(TypeBuilder<HoverboardModelSetup>& type) {
    type.Field("name", &HoverboardModelSetup::name)
        .Field("eulerAngles", &HoverboardModelSetup::eulerAngles)
        .Field("menuYPosition", &HoverboardModelSetup::menuYPosition)
        .Field("clipHangtime", &HoverboardModelSetup::clipHangtime)
        .Field("clipRun", &HoverboardModelSetup::clipRun);
}

void HoverboardModelPreviewFactory::Describe(TypeBuilder<HoverboardModelPreviewFactory>& type) {
    type.Base<Component>()
        .Field("hoverboards", &HoverboardModelPreviewFactory::hoverboards)
        .Field("lowriderRunIdle", &HoverboardModelPreviewFactory::lowriderRunIdle)
        .Field("jumperSignature", &HoverboardModelPreviewFactory::jumperSignature)
        .Field("speederSignature", &HoverboardModelPreviewFactory::speederSignature)
        .Field("doublejumperSignature", &HoverboardModelPreviewFactory::doublejumperSignature)
        .Field("lowriderSignature", &HoverboardModelPreviewFactory::lowriderSignature)
        .Field("teleporterSignature", &HoverboardModelPreviewFactory::teleporterSignature)
        .Field("gliderSignature", &HoverboardModelPreviewFactory::gliderSignature)
        .Field("vanitySignature", &HoverboardModelPreviewFactory::vanitySignature)
        .Field("teleboardWarpTemplate", &HoverboardModelPreviewFactory::teleboardWarpTemplate)
        .Field("teleboardFXMaterial", &HoverboardModelPreviewFactory::teleboardFXMaterial)
        .Handler("OpenGlider", &HoverboardModelPreviewFactory::OpenGlider)
        .Handler("CloseGlider", &HoverboardModelPreviewFactory::CloseGlider)
        .Handler("TeleboardStart", &HoverboardModelPreviewFactory::TeleboardStart)
        .Handler("TeleboardEnd", &HoverboardModelPreviewFactory::TeleboardEnd);
}

Ref<HoverboardModelPreviewFactory> HoverboardModelPreviewFactory::Instance() {
    // The scene is searched on first use and again on each call for as long as none is found;
    // after that the stored pointer answers until WhenDestroyed clears it.
    if (!instance) {
        instance = Scene::FindFirst<HoverboardModelPreviewFactory>();
    }
    return instance;
}

void HoverboardModelPreviewFactory::WhenCreated() {
    animator = Owner().Get<StateAnimator>();
    UIScreenEvents::OnNavigatedToScreen.Add(this,
                                            &HoverboardModelPreviewFactory::UIScreenController_OnNavigatedToScreen);
    UIScreenEvents::OnPopupShown.Add(this, &HoverboardModelPreviewFactory::UIScreenController_OnPopupShown);
    UIScreenEvents::OnApplicationResumed.Add(this,
                                             &HoverboardModelPreviewFactory::UIScreenController_OnApplicationResumed);
    for (const HoverboardModelSetup& setup : hoverboards) {
        // emplace leaves an existing entry alone, so of two setups with one name the first in the
        // list wins and the second is just reported.
        if (!name2board.emplace(setup.name, setup).second) {
            QuexDebug::LogErrorFormat("Two board preview setups are named '{0}'.", setup.name);
        }
    }
}

void HoverboardModelPreviewFactory::WhenDestroyed() {
    // The test keeps a second factory that goes away from clearing the pointer to the one in use.
    if (instance == this) {
        instance = nullptr;
    }
}

// Free-standing previews.

Ref<SceneObject> HoverboardModelPreviewFactory::GetHoverboardModelPreview(const std::string& modelName, BoardId board) {
    // Both lookups that can fail, the setup and the bundle, come before the holder is made, so a
    // failed request leaves no empty object in the scene. The angles and the height are found by
    // modelName, but the template is found by board, so the two arguments must describe the same
    // board.
    const auto setup = name2board.find(modelName);
    if (setup == name2board.end()) {
        QuexDebug::LogError("GetHoverboardModelPreview() could not find preview board model for '" + modelName + "'.");
        return nullptr;
    }
    const Ref<HoverboardBundle> bundle = HoverboardModelFactory::Instance()->RequestHoverboardInstance(EnumName(board));
    if (!bundle) {
        return nullptr;  // The board factory has said why.
    }
    SceneObject& holder = Scene::Create("Hoverboard: " + modelName);
    bundle->AddCustomPreviewModel();
    // Collected before a set is added, so the list holds the board's own renderers and none of a
    // theme's. Taken later, hiding the own look below would hide the theme's new parts as well.
    const std::vector<Ref<Renderer>> ownLook = bundle->Owner().GetAll<Renderer>(Reach::Subtree, Inactive::Include);

    Transform& node = bundle->Node();
    node.SetParent(Ref<Transform>(&holder.Node()), Keep::LocalPlacement);
    node.SetLocalRotation(FACING_CAMERA * FromEuler(setup->second.eulerAngles));
    // The height is added to the position that the bundle brought along, which
    // Keep::LocalPlacement preserved when it was put under the holder. A template at y 0.5 with a
    // menuYPosition of 0.25 ends at 0.75.
    node.SetLocalPosition(node.LocalPosition() + Vec3(0, setup->second.menuYPosition, 0));

    const std::vector<HoverboardBundle::CustomSet>& sets = bundle->CustomSets();
    // A free-standing preview follows what is equipped for this board, while ChangeHoverboard asks
    // which sets are to be displayed.
    const bool theme0 = BoardManager::IsCustomSetEquippedForBoard(board, 0);
    const bool theme1 = BoardManager::IsCustomSetEquippedForBoard(board, 1);
    // OwnSetCounts is false for a board without sets, so sets[0] is read just when it exists.
    if (bundle->OwnSetCounts(theme0, theme1) && sets[0].modelTemplate) {
        bundle->AddCustomSetModelAndEffect(0, true, false);
    }
    // Theme n belongs to set n + 1, hence the shift by one: with theme1 on and two sets, index 2
    // is past the end and is skipped.
    const bool on[] = {theme0, theme1};
    for (int index = 1; index <= 2; ++index) {
        if (!on[index - 1] || static_cast<int>(sets.size()) <= index) {
            continue;
        }
        bundle->AddCustomSetModelAndEffect(index, true, false);
        // A set without a base model keeps the board's own look and just adds its parts to it. One
        // with a base model hides the renderers gathered above, but leaves the objects in place.
        if (sets[static_cast<std::size_t>(index)].baseModelTemplate) {
            bundle->AddCustomBaseModel(index, true);
            for (const Ref<Renderer>& renderer : ownLook) {
                if (renderer) {
                    renderer->SetEnabled(false);
                }
            }
        }
    }
    // A glider on a shelf must not open when the runner jumps.
    if (const Ref<GliderAnimation> glider = bundle->Owner().GetInChildren<GliderAnimation>(Inactive::Include)) {
        glider->RemoveEventHandling();
    }
    return Ref<SceneObject>(&holder);
}

Quat HoverboardModelPreviewFactory::GetHoverboardDefaultRotation(const std::string& modelName) const {
    const auto setup = name2board.find(modelName);
    if (setup == name2board.end()) {
        // The fallback is the finished angle: it is returned without the half turn of
        // FACING_CAMERA that is applied to a setup's own angles.
        return FromEuler(FALLBACK_PREVIEW_ANGLES);
    }
    return FACING_CAMERA * FromEuler(setup->second.eulerAngles);
}

Ref<CharacterModel> HoverboardModelPreviewFactory::FindCharacterModel(const Ref<SceneObject>& object) {
    // An object at the top of the scene has no parents to search, so it gives null like a missing
    // object does.
    if (!object || !object->Node().Parent()) {
        return nullptr;
    }
    return object->GetInParents<CharacterModel>();
}

// The board under a menu character.

void HoverboardModelPreviewFactory::ChangeHoverboard(BoardId board, Ref<SceneObject> boardRoot,
                                                     Ref<ClipPlayer> animation, bool willUpdateAnimation,
                                                     bool willAllowSignatureAnimation, BoardAbility ability) {
    // The old state is cleared before the new board is looked up, so a call that fails further
    // down leaves the character without a board rather than with the last one. The teleport look
    // has to be undone here, while characterModel still names the character that wears it; the
    // field is overwritten below.
    _signatureMove = BoardAbility::None;
    if (hoverboardBundle) {
        Destroy(Ref<SceneObject>(&hoverboardBundle->Owner()));
        hoverboardBundle = nullptr;
    }
    // Routines of a teleport still under way are stopped with the state, or they would go on
    // scaling the character under the new board. When the animation is not to be updated, the
    // teleport state is left running.
    if (AnimatorIsIn(TELEPORT_STATE) && willUpdateAnimation) {
        StopAllRoutines();
        ResetAnimator();
    } else if (AnimatorIsIn(GLIDER_STATE)) {
        ResetAnimator();
    }
    if (teleportFxActive) {
        ResetTeleportFX();
    }
    if (_teleboardMenuEffect && willUpdateAnimation) {
        Destroy(Ref<SceneObject>(&_teleboardMenuEffect->Owner()));
        _teleboardMenuEffect = nullptr;
    }

    const auto& catalogue = Boards::boardData();
    const auto entry = catalogue.find(board);
    const std::string modelName = entry != catalogue.end() ? entry->second.boardModelName : std::string();
    characterModel = animation ? FindCharacterModel(Ref<SceneObject>(&animation->Owner())) : nullptr;
    // A null animation ends here too, as it yields no character, so the code below may dereference
    // animation without a test of its own.
    if (!characterModel) {
        QuexDebug::LogError("HoverboardModelPreviewFactory - characterModel was null!");
        return;
    }
    // Vec3(-1) stands for a scale not read yet. It is read once and then kept, because the
    // teleport changes the character's scale and a later reading could take a squeezed one for the
    // normal size.
    if (intialScale == Vec3(-1)) {
        intialScale = characterModel->Node().LocalScale();
    }
    const auto setup = name2board.find(modelName);
    if (setup == name2board.end()) {
        return;
    }
    hoverboardBundle = characterModel->AddHoverboard(EnumName(board), true);
    if (!hoverboardBundle) {
        return;
    }

    // The sneakers are switched both ways, so leaving the Jumpboard for another board hides them
    // again.
    if (const Ref<SkinRenderer> sneakers = characterModel->MeshSuperSneaker()) {
        sneakers->SetEnabled(modelName == "Jumpboard");
    }
    if (modelName == "gliderboard") {
        gliderAnimation = boardRoot ? boardRoot->GetInChildren<GliderAnimation>(Inactive::Include) : nullptr;
        if (gliderAnimation) {
            gliderAnimation->AddEvents(this);
        }
    } else if (modelName == "teleboard") {
        // The character's materials must be recorded before the effect covers them, since
        // TeleboardStart itself stores none for body, head or outfit.
        CachMaterials();
    }

    const std::vector<HoverboardBundle::CustomSet>& sets = hoverboardBundle->CustomSets();
    if (sets.empty()) {
        return;
    }
    const bool shown0 = BoardManager::ShouldCustomSetBeDisplayed(0);
    const bool shown1 = BoardManager::ShouldCustomSetBeDisplayed(1);
    if (sets.size() == 1 || hoverboardBundle->OwnSetCounts(shown0, shown1)) {
        hoverboardBundle->AddCustomSetModelAndEffect(0, true, true);
    }
    // A board with a single set has no themes to weigh, so its move follows straight from set 0.
    // Where signature moves are not allowed, the code goes on to the ordinary hangtime and idle
    // clips below.
    if (sets.size() == 1 && willAllowSignatureAnimation) {
        if (sets[0].ability == BoardAbility::None) {
            return;
        }
        if (sets[0].ability == BoardAbility::Teleport) {
            CachMaterials();
        }
        PlaySignatureMove(sets[0], animation, sets[0].ability == BoardAbility::Lowrider);
        return;
    }
    // Copied, since adding models may call back into code that changes the bundle.
    const std::vector<HoverboardBundle::CustomSet> allSets = sets;
    if (shown0) {
        AddCustomModelsAndFX(allSets, 1);
    }
    if (shown1) {
        AddCustomModelsAndFX(allSets, 2);
    }
    if (!willUpdateAnimation) {
        return;
    }

    const bool shown[] = {shown0, shown1};
    // Set 0's ability counts whether or not its look was replaced, a theme's just while it is on
    // show. With abilities None and Lowrider, the low idle is chosen if shown0 is true, and the
    // setup's clipRun if it is false.
    bool lowrider = allSets[0].ability == BoardAbility::Lowrider;
    for (std::size_t index = 1; index < allSets.size() && index <= 2; ++index) {
        lowrider = lowrider || (allSets[index].ability == BoardAbility::Lowrider && shown[index - 1]);
    }
    const bool glider = allSets[0].ability == BoardAbility::Glider;

    // The theme whose ability was asked for plays its move in place of the hangtime and idle
    // clips. The method returns even when moves are not allowed, so the current clip is then left
    // alone. None is excluded, or a theme without an ability would match a request for none and
    // stop the idle from starting.
    if (shown0 && allSets.size() > 1 && allSets[1].ability == ability && ability != BoardAbility::None) {
        if (willAllowSignatureAnimation) {
            PlaySignatureMove(allSets[1], animation, lowrider);
        }
        return;
    }
    if (shown1 && allSets.size() > 2 && allSets[2].ability == ability && ability != BoardAbility::None) {
        if (willAllowSignatureAnimation) {
            PlaySignatureMove(allSets[2], animation, lowrider);
        }
        return;
    }

    if (const Ref<ClipState> hangtime = EnsureClip(*animation, setup->second.clipHangtime)) {
        // The hangtime must play once and end, as the idle is queued behind it and a looping clip
        // would not give way.
        hangtime->SetWrap(ClipWrap::Once);
        animation->Play(hangtime->Name());
    }
    const Ref<MotionClip> idle = lowrider ? lowriderRunIdle : setup->second.clipRun;
    if (const Ref<ClipState> idleState = EnsureClip(*animation, idle)) {
        // The name is kept in a field because PlaySignatureMove queues it after a move to bring
        // the character back to its idle.
        currentIdleClip = idleState->Name();
        animation->Queue(currentIdleClip, MOVE_FADE);
    }
    // Playing a state that is already running could restart it, so it is started just when the
    // animator is elsewhere.
    if (glider && !AnimatorIsIn(GLIDER_STATE)) {
        PlayAnimatorState(GLIDER_STATE);
    }
}

void HoverboardModelPreviewFactory::AddCustomModelsAndFX(const std::vector<HoverboardBundle::CustomSet>& sets,
                                                         int index) {
    // ChangeHoverboard passes 1 or 2 for a theme on show without looking at the number of sets, so
    // a board with fewer sets ends here: with two sets, index 2 does nothing.
    if (index < 0 || index >= static_cast<int>(sets.size()) || !hoverboardBundle) {
        return;
    }
    const HoverboardBundle::CustomSet& set = sets[static_cast<std::size_t>(index)];
    if (set.ability == BoardAbility::Teleport) {
        CachMaterials();
    }
    if (set.baseModelTemplate) {
        // The current base model is hidden first, because AddCustomBaseModel hands the character a
        // new one and the old renderer could no longer be reached through it. With both themes on,
        // set 2 hides set 1's base in the same way.
        if (characterModel && characterModel->CurrentHoverboadBasemodel()) {
            characterModel->CurrentHoverboadBasemodel()->SetEnabled(false);
        }
        hoverboardBundle->AddCustomBaseModel(index, true);
        if (characterModel) {
            cachedHoverboardBaseModelRenderer = characterModel->CurrentHoverboadBasemodel();
        }
    }
    hoverboardBundle->AddCustomSetModelAndEffect(index, true, true);
    if (set.ability == BoardAbility::Glider) {
        // The search comes after the set's parts are added, since the glider may be one of them;
        // the thruster below depends on the same order.
        if (const Ref<GliderAnimation> glider =
                hoverboardBundle->Owner().GetInChildren<GliderAnimation>(Inactive::Include)) {
            glider->AddEvents(this);
        }
    } else if (set.ability == BoardAbility::Jumper || set.ability == BoardAbility::DoubleJump) {
        if (const Ref<playThruster> thruster =
                hoverboardBundle->Owner().GetInChildren<playThruster>(Inactive::Include)) {
            thruster->InitializeMenu(this);
        }
    }
}

// The animator and the screens.

bool HoverboardModelPreviewFactory::AnimatorIsIn(const char* state) const {
    return animator && animator->IsIn(state);
}

void HoverboardModelPreviewFactory::PlayAnimatorState(const char* state) {
    if (animator) {
        animator->Play(state);
    }
}

void HoverboardModelPreviewFactory::ResetAnimator() {
    PlayAnimatorState(EMPTY_STATE);
}

void HoverboardModelPreviewFactory::StopAnimatorPlayback() {
    if (animator) {
        animator->Stop();
    }
}

void HoverboardModelPreviewFactory::DestroyTeleboardMenuEffectOutsideBoardScreen() {
    // The factory on the object named BoardScreen keeps its teleport effect across screens and
    // popups. Elsewhere the effect is destroyed and the pointer cleared, so TeleboardStart goes
    // back to the built-in look.
    if (Owner().Name() != "BoardScreen" && _teleboardMenuEffect) {
        Destroy(Ref<SceneObject>(&_teleboardMenuEffect->Owner()));
        _teleboardMenuEffect = nullptr;
    }
}

void HoverboardModelPreviewFactory::UIScreenController_OnNavigatedToScreen(const std::string& screen) {
    if (screen == "FrontScreen") {
        ResetAnimator();
    }
    DestroyTeleboardMenuEffectOutsideBoardScreen();
}

void HoverboardModelPreviewFactory::UIScreenController_OnPopupShown(const std::string& /*popup*/) {
    ResetAnimator();
    DestroyTeleboardMenuEffectOutsideBoardScreen();
}

void HoverboardModelPreviewFactory::UIScreenController_OnApplicationResumed() {
    ResetAnimator();
    // The animator is reset first and the look after it; the second call does nothing unless the
    // built-in teleport look is on.
    ResetTeleportFX();
}

// Signature moves.

void HoverboardModelPreviewFactory::PlaySignatureMove(const HoverboardBundle::CustomSet& set, Ref<ClipPlayer> animation,
                                                      bool useLowrider) {
    // Undone first, so the move starts from a character with its own materials, scale and visible
    // parts.
    if (teleportFxActive) {
        ResetTeleportFX();
    }
    _signatureMove = set.ability;
    Ref<MotionClip> move;
    switch (set.ability) {
        case BoardAbility::Jumper:
            StartRoutine(JumpDelayedEvent(JUMPER_THRUST));
            move = jumperSignature;
            break;
        case BoardAbility::Lowrider:
            move = lowriderSignature;
            break;
        case BoardAbility::HighSpeed:
        case BoardAbility::Speed:
            // The end event waits for the clip's length, so a clip of 2 seconds puts 2 seconds
            // between start and end. Without a clip the wait is 0, and listeners still get both
            // events in order.
            StartRoutine(SpeederEvents(speederSignature ? speederSignature->Length() : 0));
            move = speederSignature;
            break;
        case BoardAbility::DoubleJump:
            StartRoutine(JumpDelayedEvent(DOUBLE_THRUST));
            move = doublejumperSignature;
            break;
        case BoardAbility::Glider:
            if (!AnimatorIsIn(GLIDER_STATE)) {
                PlayAnimatorState(GLIDER_STATE);
            }
            move = gliderSignature;
            break;
        case BoardAbility::Teleport:
            // TeleboardEnd places the warp at this transform, so it has to be set before the
            // animator enters the teleport state.
            root = characterModel ? characterModel->Hip() : nullptr;
            if (set.ExtraMenuFXTemplate) {
                const Ref<SceneObject> copy = Instantiate(set.ExtraMenuFXTemplate);
                if (_teleboardMenuEffect) {
                    Destroy(Ref<SceneObject>(&_teleboardMenuEffect->Owner()));
                }
                _teleboardMenuEffect = copy->GetInChildren<ATeleboardMenuEffect>(Inactive::Include);
                // A template without an ATeleboardMenuEffect is of no use, so its copy is
                // destroyed at once. The pointer stays null, and TeleboardStart then applies the
                // built-in look.
                if (!_teleboardMenuEffect) {
                    Destroy(copy);
                } else {
                    _teleboardMenuEffect->Initialize(root, false);
                }
            }
            if (!AnimatorIsIn(TELEPORT_STATE)) {
                PlayAnimatorState(TELEPORT_STATE);
            }
            move = teleporterSignature;
            break;
        case BoardAbility::Vanity:
            move = vanitySignature;
            break;
        case BoardAbility::None:
            break;
    }
    // Without a player just the clips are skipped: the timed events, the animator state and the
    // teleport effect above have already been started.
    if (!animation) {
        return;
    }
    if (const Ref<ClipState> state = EnsureClip(*animation, move)) {
        // A fade needs a clip to fade from; on an idle player the move starts at full weight.
        if (animation->IsPlaying()) {
            animation->CrossFade(state->Name(), MOVE_FADE);
        } else {
            animation->Play(state->Name());
        }
    }
    if (useLowrider) {
        if (const Ref<ClipState> idle = EnsureClip(*animation, lowriderRunIdle)) {
            animation->Queue(idle->Name(), MOVE_FADE);
        }
    } else {
        animation->Queue(currentIdleClip, MOVE_FADE);
    }
}

Routine HoverboardModelPreviewFactory::JumpDelayedEvent(float delay) {
    co_await Seconds(delay);
    OnJump.Raise();
}

Routine HoverboardModelPreviewFactory::SpeederEvents(float wait) {
    OnSpeederStart.Raise();
    co_await Seconds(wait);
    OnSpeederEnd.Raise();
}

void HoverboardModelPreviewFactory::OpenGlider() {
    OnOpenGlider.Raise();
}

void HoverboardModelPreviewFactory::CloseGlider() {
    OnCloseGlider.Raise();
}

// The teleport look.

void HoverboardModelPreviewFactory::CachMaterials() {
    if (!characterModel) {
        return;
    }
    if (const Ref<SkinRenderer> body = characterModel->Model()) {
        // A material is recorded just when it is not the effect's own. Otherwise a call during the
        // teleport would store the effect as the character's look, and ResetTeleportFX would put
        // that back for good.
        if (body->SharedMaterial() != teleboardFXMaterial) {
            cachedModelMaterial = body->SharedMaterial();
        }
    }
    if (const Ref<SkinRenderer> outfit = characterModel->OutfitModel()) {
        if (outfit->SharedMaterial() != teleboardFXMaterial) {
            cachedCustomizationMaterial = outfit->SharedMaterial();
        }
        cachedCustomizationState = outfit->Enabled();
    }
    if (const Ref<SkinRenderer> head = characterModel->HeadModel()) {
        const std::vector<Ref<Material>>& materials = head->SharedMaterials();
        // The first slot speaks for the whole head, because TeleboardStart fills every slot with
        // the effect material at once.
        if (materials.empty() || materials.front() != teleboardFXMaterial) {
            cachedHeadMaterials = materials;
        }
    }
}

void HoverboardModelPreviewFactory::MakeTeleboardWarp() {
    // One warp is made and used again for later teleports. It waits inactive, with its clip held
    // at the start at speed 0, until TeleboardEnd places it and plays it.
    if (teleboardWarp || !teleboardWarpTemplate) {
        return;
    }
    teleboardWarp = Instantiate(teleboardWarpTemplate);
    teleboardWarp->Node().SetLocalScale(Vec3(WARP_SCALE));
    teleboardWarp->Node().SetLocalRotation(Quat(1, 0, 0, 0));
    if (const Ref<Renderer> renderer = teleboardWarp->GetInChildren<Renderer>(Inactive::Include)) {
        MoveToMenuLayer(renderer->Owner());
    }
    if (const Ref<ClipPlayer> player = teleboardWarp->GetInChildren<ClipPlayer>(Inactive::Include)) {
        teleboardAnimation = player->FindState("teleboardWarp");
    }
    if (teleboardAnimation) {
        teleboardAnimation->SetNormalizedTime(0);
        teleboardAnimation->SetWeight(1);
        teleboardAnimation->SetEnabled(true);
        teleboardAnimation->SetSpeed(0);
    }
    teleboardWarp->SetActive(false);
}

void HoverboardModelPreviewFactory::DressInEffect(const Ref<Renderer>& renderer, Ref<Material>& cache) {
    if (!renderer) {
        return;
    }
    // Applying the effect twice must not overwrite the cache with the effect's own material, so
    // the cache keeps the last real one.
    if (renderer->SharedMaterial() != teleboardFXMaterial) {
        cache = renderer->SharedMaterial();
    }
    renderer->SetSharedMaterial(teleboardFXMaterial);
}

void HoverboardModelPreviewFactory::TeleboardStart(float duration) {
    // A start during a running teleport first restores the character, so the materials read below
    // are real ones. The old scaling routine is stopped by the name it was started with; left
    // alone, it would work against the new one on the same scale.
    if (teleportFxActive) {
        ResetTeleportFX();
        ResetAnimator();
        StopRoutines("TeleportFXStartScale");
    }
    if (!characterModel) {
        return;
    }
    // The menu effect takes over the whole look. teleportFxActive stays false on this path, so
    // ResetTeleportFX has nothing to undo.
    if (_teleboardMenuEffect) {
        _teleboardMenuEffect->StartTeleboardEffect(duration, characterModel);
        return;
    }
    teleportFxActive = true;
    MakeTeleboardWarp();

    if (const Ref<SkinRenderer> body = characterModel->Model()) {
        body->SetSharedMaterial(teleboardFXMaterial);
    }
    if (const Ref<SkinRenderer> head = characterModel->HeadModel()) {
        // The slot count must stay the same so that each part of the mesh stays covered: a head
        // with three materials gets the effect three times.
        head->SetSharedMaterials(std::vector<Ref<Material>>(head->SharedMaterials().size(), teleboardFXMaterial));
    }
    if (const Ref<SkinRenderer> outfit = characterModel->OutfitModel()) {
        outfit->SetSharedMaterial(teleboardFXMaterial);
    }
    cachedHoverboardBaseModelRenderer = characterModel->CurrentHoverboadBasemodel();
    DressInEffect(cachedHoverboardBaseModelRenderer, cachedHoverboardMaterial);
    DressInEffect(characterModel->MeshSuperSneaker(), cachedSupersneakersMaterial);
    DressInEffect(characterModel->DoubleJumpers(), cachedDoubleJumperMaterial);
    characterModel->StopEyeAnimations();

    const std::vector<Ref<Renderer>>& parts = characterModel->CurrentHoverboardModelsRenderes();
    if (!parts.empty()) {
        // The cache matches the parts by index, with null for a part that is gone or has no
        // material of its own. Parts with materials A, missing and C give A, null, C, and the
        // reset skips the null.
        cachedCustomHoverboardModelMaterials.assign(parts.size(), nullptr);
        for (std::size_t index = 0; index < parts.size(); ++index) {
            if (!parts[index]) {
                continue;
            }
            const Ref<Material> material = parts[index]->SharedMaterial();
            if (material && material != teleboardFXMaterial) {
                cachedCustomHoverboardModelMaterials[index] = material;
            }
            parts[index]->SetSharedMaterial(teleboardFXMaterial);
        }
    }
    StartRoutine("TeleportFXStartScale", TeleportFXStartScale(duration));
}

Routine HoverboardModelPreviewFactory::TeleportFXStartScale(float duration) {
    // A duration of 0 or less skips the loop, so nothing is divided by it and the character is
    // neither squeezed nor hidden. The elapsed time is advanced before it is used, so the first
    // frame already shows a change.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        if (!characterModel) {
            co_return;
        }
        // The character gets narrower, taller and flatter. Halfway, at t = 0.5, the factors are
        // 0.75, 1.25 and 0.5; at t = 1 they are 0.5, 1.5 and 0. They multiply intialScale rather
        // than the current scale, so they do not build up from frame to frame.
        characterModel->Node().SetLocalScale(intialScale * Vec3(1 - 0.5f * t, 1 + 0.5f * t, 1 - t));
        // Clamping makes t exactly 1 in the last pass, however far the frame overshoots. The flag
        // is tested because a reset in the meantime has already shown the parts, and hiding them
        // now would leave nothing to bring them back.
        if (t >= 1 && teleportFxActive) {
            characterModel->Node().SetLocalScale(Vec3(0));
            for (const Ref<Renderer>& renderer :
                 {Ref<Renderer>(characterModel->CurrentHoverboadBasemodel()), Ref<Renderer>(characterModel->Model()),
                  Ref<Renderer>(characterModel->HeadModel()), Ref<Renderer>(characterModel->OutfitModel())}) {
                if (renderer) {
                    renderer->SetEnabled(false);
                }
            }
            SetEnabledWithinCurrentCustomHoverboardModels(false);
            if (characterModel->MountedHoverboard()) {
                characterModel->MountedHoverboard()->SetActive(false);
            }
            // The shadow goes with the character, or it would lie alone once the end brings the scale back.
            if (characterModel->IsVisibleShadow()) {
                characterModel->HideBlobShadow();
                // Records that this effect hid the shadow, so the reset does not turn on one that
                // was hidden before.
                hidShadow = true;
            }
        }
        co_await NextFrame();
    }
}

void HoverboardModelPreviewFactory::TeleboardEnd(float duration) {
    if (!characterModel) {
        return;
    }
    if (_teleboardMenuEffect) {
        _teleboardMenuEffect->EndTeleboardEffect(duration, characterModel);
        return;
    }
    // The scale returns at once, but the parts switched off by TeleportFXStartScale stay hidden
    // until the tween below calls ResetTeleportFX. The character thus reappears after duration,
    // while the warp plays.
    characterModel->Node().SetLocalScale(intialScale);
    if (duration > 0 && teleboardWarp) {
        teleboardWarp->SetActive(true);
        if (teleboardAnimation) {
            // The clip starts at its end because its speed is negative. At -1.8 a clip of 1.8
            // seconds runs back to its start in 1 second.
            teleboardAnimation->SetNormalizedTime(1);
            teleboardAnimation->SetWeight(1);
            teleboardAnimation->SetSpeed(WARP_REWIND);
            teleboardAnimation->SetEnabled(true);
        }
    }
    if (root && teleboardWarp) {
        teleboardWarp->Node().SetPosition(root->Position());
    }
    // The warp's size is that of a character standing at its own scale in the scene; one that stands in a scaled
    // holder, as on the board screen's stage, gets a warp scaled with it, or the ring would open far outside the view.
    if (teleboardWarp) {
        const Ref<Transform> holder = characterModel->Node().Parent();
        // The warp has no parent of its own, so the holder's scale has to be multiplied in by
        // hand. A holder of scale 100 gives 7, no holder gives 0.07. The x scale stands for all
        // three axes, which fits a holder scaled evenly.
        teleboardWarp->Node().SetLocalScale(Vec3(WARP_SCALE * (holder ? holder->WorldScale().x : 1.0f)));
    }
    if (teleboardAnimation) {
        StartRoutine(pTween::To(teleboardAnimation->Length(), {this, [this](float value) {
                                                                   if (value >= 1) {
                                                                       if (teleboardWarp) {
                                                                           teleboardWarp->SetActive(true);
                                                                       }
                                                                       StopAnimatorPlayback();
                                                                   }
                                                               }}));
    }
    // The tween serves as a timer: its callback acts just at the end, when value reaches 1. The
    // flag is tested then, as a board change or a new screen may have undone the look already.
    StartRoutine(pTween::To(duration, {this, [this](float value) {
                                           if (value >= 1 && teleportFxActive) {
                                               ResetTeleportFX();
                                           }
                                       }}));
}

Routine HoverboardModelPreviewFactory::TeleboardEndTimer(float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        if (std::clamp(elapsed / duration, 0.0f, 1.0f) >= 1 && teleportFxActive) {
            if (teleboardWarp) {
                teleboardWarp->SetActive(false);
            }
            StopAnimatorPlayback();
            ResetTeleportFX();
        }
        co_await NextFrame();
    }
}

void HoverboardModelPreviewFactory::SetEnabledWithinCurrentCustomHoverboardModels(bool enabled) {
    if (!characterModel) {
        return;
    }
    // The list belongs to the character and can hold parts whose objects are gone, so each is
    // tested before use.
    for (const Ref<Renderer>& part : characterModel->CurrentHoverboardModelsRenderes()) {
        if (part) {
            part->SetEnabled(enabled);
        }
    }
}

void HoverboardModelPreviewFactory::ResetTeleportFX() {
    // Callers need not know whether the look is on: without it, or without a character, nothing is
    // touched. The work goes in two rounds, first what was hidden and then what was covered by the
    // effect material.
    if (!characterModel || !teleportFxActive) {
        return;
    }
    const Ref<SkinRenderer> body = characterModel->Model();
    const Ref<SkinRenderer> head = characterModel->HeadModel();
    const Ref<SkinRenderer> outfit = characterModel->OutfitModel();
    if (body) {
        body->SetEnabled(true);
    }
    if (head) {
        head->SetEnabled(true);
    }
    if (cachedHoverboardBaseModelRenderer) {
        cachedHoverboardBaseModelRenderer->SetEnabled(true);
    }
    SetEnabledWithinCurrentCustomHoverboardModels(true);
    if (outfit) {
        // The outfit returns to the state that CachMaterials recorded, not simply to visible, so
        // an outfit that was off before the teleport stays off.
        outfit->SetEnabled(cachedCustomizationState);
    }
    if (characterModel->MountedHoverboard()) {
        characterModel->MountedHoverboard()->SetActive(true);
    }
    // exchange reads and clears the mark in one step, so the shadow comes back once and just when
    // the effect had hidden it.
    if (std::exchange(hidShadow, false)) {
        characterModel->SetIsVisibleShadow(true);
    }

    // A material is put back just where one was recorded, here and for the parts below. Writing an
    // empty cache would take away the material that the renderer has.
    if (body && cachedModelMaterial) {
        body->SetSharedMaterial(cachedModelMaterial);
    }
    if (head && !head->SharedMaterials().empty() && !cachedHeadMaterials.empty()) {
        head->SetSharedMaterials(cachedHeadMaterials);
    }
    if (outfit && cachedCustomizationMaterial) {
        outfit->SetSharedMaterial(cachedCustomizationMaterial);
    }
    if (const Ref<SkinRenderer> sneakers = characterModel->MeshSuperSneaker();
        sneakers && cachedSupersneakersMaterial) {
        sneakers->SetSharedMaterial(cachedSupersneakersMaterial);
    }
    if (const Ref<SkinRenderer> jumpers = characterModel->DoubleJumpers(); jumpers && cachedDoubleJumperMaterial) {
        jumpers->SetSharedMaterial(cachedDoubleJumperMaterial);
    }
    characterModel->StartEyeAnimations(UIModelController::ModelScreen::Boards);
    if (cachedHoverboardBaseModelRenderer && cachedHoverboardMaterial) {
        cachedHoverboardBaseModelRenderer->SetSharedMaterial(cachedHoverboardMaterial);
    }
    const std::vector<Ref<Renderer>>& parts = characterModel->CurrentHoverboardModelsRenderes();
    // Bounded by both lengths, since the character's list may have changed after the cache was
    // filled. With four parts and three cached materials, the fourth part is left as it is.
    for (std::size_t index = 0; index < parts.size() && index < cachedCustomHoverboardModelMaterials.size(); ++index) {
        if (parts[index] && cachedCustomHoverboardModelMaterials[index]) {
            parts[index]->SetSharedMaterial(cachedCustomHoverboardModelMaterials[index]);
        }
    }
    characterModel->Node().SetLocalScale(intialScale);
    // Cleared once everything is restored. A tween of TeleboardEnd that is still waiting sees the
    // flag and does not restore a second time.
    teleportFxActive = false;
}

}  // namespace zemlin
