/*
 * Builds a character's rig, shadow and props, dresses the rig in a character's bundle, and mounts
 * hoverboards on it. WhenCreated makes the rig first, because the shadow, the props and the
 * dressing all use the nodes and renderers cached from it. Dressing runs from the saved or given
 * name through SetCharacterModel, which fetches a bundle, to SetupModel, which puts its meshes on
 * the rig and connects the body and eye animations. Missing templates, rig parts and bundles are
 * mostly met by skipping the step, so a partly equipped model still works. Boards are kept in two
 * separate sets of fields, one for the mounted board and one for the menu board with its custom
 * models.
 */
#include "presentation/character/CharacterModel.h"

#include <optional>

#include "data/catalogues/Characters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/application/Layers.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CoinMagnet.h"
#include "powerups/modifiers/JetpackModel.h"
#include "presentation/audio/RunnerAnimPlayer.h"
#include "presentation/avatar/AvatarAnimations.h"
#include "presentation/avatar/AvatarEyeAnimation.h"
#include "presentation/avatar/CharacterCustomization.h"
#include "presentation/bundles/CharacterAssetFactory.h"
#include "presentation/bundles/CharacterAssetsBundle.h"
#include "presentation/bundles/Factories.h"
#include "presentation/character/KeyFrameAction.h"
#include "presentation/previews/HoverboardBundle.h"
#include "presentation/previews/HoverboardModelFactory.h"
#include "presentation/scenery/PointConstraint.h"
#include "save/facades/PlayerSave.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(CharacterModel);

namespace {

constexpr std::string_view MISSING_CHARACTER =
    "This character ({0}) does not exist on this branch. Stop the scene. In the menu bar press \"Tools -> Data files "
    "-> Delete PlayerInfo\" and try play the scene again.";

// Accepts an empty reference, so callers can pass rig parts and props that were never found or
// made.
void Hide(const Ref<Renderer>& renderer) {
    if (renderer) {
        renderer->SetEnabled(false);
    }
}

/// Where only the menus' model cameras draw it.
void PutOnMenuLayer(SceneObject& root, bool rootToo) {
    const int layer = Layers::Instance()._3DGUI;
    if (rootToo) {
        root.SetLayer(layer);
    }
    // Inactive children are included, so a part that is switched on later is already on the right
    // layer.
    for (const Ref<Renderer>& renderer : root.GetAll<Renderer>(Reach::Subtree, Inactive::Include)) {
        renderer->Owner().SetLayer(layer);
    }
}

/// The saved character's model; none, and logged, when the catalogue lacks that character.
std::optional<std::string> SavedModelName() {
    const CharacterId id = PlayerSave::currentCharacterId();
    const auto& catalogue = Characters::characterData();
    const auto entry = catalogue.find(id);
    // A save can name a character that the catalogue lacks. The callers then return early and
    // leave the model as it is.
    if (entry == catalogue.end()) {
        QuexDebug::LogErrorFormat(MISSING_CHARACTER, EnumName(id));
        return std::nullopt;
    }
    return entry->second.modelName;
}

}  // namespace

// Registers the fields that are set on the template. _focusPoint and focusPoint are two separate
// fields that differ only by the underscore, and so are their registered names.
void CharacterModel::Describe(TypeBuilder<CharacterModel>& type) {
    type.Base<Component>()
        .Field("_rigTemplate", &CharacterModel::_rigTemplate)
        .Field("_rigController", &CharacterModel::_rigController)
        .Field("_shadowTemplate", &CharacterModel::_shadowTemplate)
        .Field("_focusPoint", &CharacterModel::_focusPoint)
        .Field("focusPoint", &CharacterModel::focusPoint)
        .Field("_sprayCanTemplate", &CharacterModel::_sprayCanTemplate)
        .Field("_coinMagnetTemplate", &CharacterModel::_coinMagnetTemplate)
        .Field("_jetpackTemplate", &CharacterModel::_jetpackTemplate)
        .Field("_pogostickTemplate", &CharacterModel::_pogostickTemplate);
}

void CharacterModel::WhenCreated() {
    // Has to come first: the shadow follows _hip and the spray can hangs from _rightHand, and both
    // are empty until the rig is built.
    BuildRig();
    BuildBlobShadow();
    if (const Ref<SceneObject> sprayCan = SprayCanModel()) {
        if (const Ref<KeyframeBehaviour> keyframes = Owner().GetInChildren<KeyframeBehaviour>(Inactive::Include)) {
            // The keyframe effects get the can's emitters here, while the can is being made.
            // Inactive ones are listed too, so the list does not depend on what is switched on.
            keyframes->TargetObjects = sprayCan->GetAll<ParticleEmitter>(Reach::Subtree, Inactive::Include);
        }
        sprayCan->SetActive(false);
    }
}

void CharacterModel::WhenDestroyed() {
    // The eye animation moves the focus points out of the model, so they do not go with its hierarchy.
    for (const Ref<SceneObject>& point : {focusPoint, _focusPoint}) {
        if (point) {
            Destroy(point);
        }
    }
}

void CharacterModel::BuildRig() {
    // Without a rig template the cached parts stay empty, which is why the methods below test them
    // before use.
    if (!_rigTemplate) {
        return;
    }
    // The rig goes under the controller child when there is one, otherwise directly under this
    // model's own node.
    const Ref<Transform> parent = _rigController ? Ref<Transform>(&_rigController->Node()) : Ref<Transform>(&Node());
    const Ref<SceneObject> rig = Instantiate(_rigTemplate, parent);
    SceneObjectUtil::ResetLocal(rig->Node());
    _characterRig = rig->Get<zemlin::CharacterRig>();
    if (!_characterRig) {
        return;
    }
    _characterAnimation = _characterRig->CharacterAnimation();
    // Attach points are numbered from 1 but stored from 0, so point 1 goes to index 0 and point 9
    // to index 8.
    for (int point = 1; point <= CharacterRig::ATTACH_POINTS; ++point) {
        _attachPoints[point - 1] = _characterRig->AttachPoint(point);
    }
    _model = _characterRig->Model();
    _shoulderTransform = _characterRig->ShoulderTransform();
    _spineTransform = _characterRig->SpineTransform();
    _hip = _characterRig->Hip();
    _leftFoot = _characterRig->LeftFoot();
    _rightFoot = _characterRig->RightFoot();
    _headJoint = _characterRig->HeadJoint();
    _rightHand = _characterRig->RightHand();
    // These wait hidden until a character, an outfit or a power-up shows them.
    _outfitModel = _characterRig->OutfitModel();
    _headModel = _characterRig->HeadModel();
    _meshSuperSneaker = _characterRig->MeshSuperSneaker();
    _doubleJumpers = _characterRig->DoubleJumpers();
    _rocketSkates = _characterRig->RocketSkates();
    for (const Ref<SkinRenderer>& renderer :
         {_outfitModel, _headModel, _meshSuperSneaker, _doubleJumpers, _rocketSkates}) {
        Hide(renderer);
    }
}

void CharacterModel::BuildBlobShadow() {
    if (!_shadowTemplate) {
        return;
    }
    const Ref<SceneObject> shadow = Instantiate(_shadowTemplate, Ref<Transform>(&Node()));
    _meshBlobShadow = shadow->GetInChildren<MeshRenderer>(Inactive::Include);
    if (_meshBlobShadow) {
        _meshBlobShadow->SetEnabled(true);
    }
    if (const Ref<PointConstraint> follow = shadow->GetInChildren<PointConstraint>(Inactive::Include)) {
        // With no rig _hip is empty here, and the constraint is given no master.
        follow->SetMaster(_hip);
    }
}

Ref<Transform> CharacterModel::AttachPoint(int number) const {
    // Numbers outside the range, such as 0 or 10, give nothing instead of reading past the array.
    if (number < 1 || number > CharacterRig::ATTACH_POINTS) {
        return nullptr;
    }
    return _attachPoints[number - 1];
}

// The shared way to make props and boards. An empty prototype gives nothing, so a prop without a
// template is simply absent.
Ref<SceneObject> CharacterModel::Attach(const Ref<SceneObject>& prototype, const Ref<Transform>& node) {
    if (!prototype) {
        return nullptr;
    }
    const Ref<SceneObject> copy = Instantiate(prototype, node);
    // Clears the placement that the copy brought from its prototype, so it sits exactly on the
    // node.
    SceneObjectUtil::ResetLocal(copy->Node());
    return copy;
}

void CharacterModel::InitializeCharacter() {
    const std::optional<std::string> modelName = SavedModelName();
    if (!modelName) {
        return;
    }
    SetCharacterModel(*modelName, PlayerSave::currentOutfitIndex(), false, true);
    // Read from the rig again after dressing, so that the cached renderer is the one the rig holds
    // now.
    _outfitModel = _characterRig ? _characterRig->OutfitModel() : nullptr;
    if (const Ref<Hoverboard> board = Hoverboard::Instance()) {
        board->intialize();
    }
    InitializeAnimationSounds();
    // What the power-ups put in the runner's hands and on its back, made with it rather than in the middle of a run.
    MeshJetpack();
    MeshPogostick();
    MeshCoinMagnet();
}

void CharacterModel::InitializeAnimationSounds() {
    if (const Ref<RunnerAnimPlayer> sounds = Owner().GetInChildren<RunnerAnimPlayer>(Inactive::Include)) {
        sounds->Initialize();
    }
    if (const Ref<KeyframeBehaviour> keyframes = Owner().GetInChildren<KeyframeBehaviour>(Inactive::Include)) {
        keyframes->Initialize();
    }
}

void CharacterModel::RecreateCharacter() {
    const std::optional<std::string> modelName = SavedModelName();
    if (!modelName) {
        return;
    }
    // Differs from InitializeCharacter in taking off the old bundle first. The board and the props
    // are left alone, as they hang on the rig and outlast a change of character.
    ChangeCharacterModel(*modelName, PlayerSave::currentOutfitIndex(), false, true);
    _outfitModel = _characterRig ? _characterRig->OutfitModel() : nullptr;
    // Run after dressing, so the sounds and keyframes are set up for the new character and not the
    // former one.
    InitializeAnimationSounds();
}

void CharacterModel::ChangeCharacterModel(const std::string& modelName, int outfitIndex, bool useSpecialAsset,
                                          bool deleteSpecialAsset) {
    // The animations stop while the old bundle still exists, because the eye animation was taken
    // from it.
    StopIdleAnimations();
    if (_currentModelBundle) {
        Destroy(&_currentModelBundle->Owner());
        // Cleared here because SetCharacterModel may find no new bundle and return, which would
        // leave a reference to the destroyed one.
        _currentModelBundle = nullptr;
    }
    SetCharacterModel(modelName, outfitIndex, useSpecialAsset, deleteSpecialAsset);
}

void CharacterModel::SetCharacterModel(const std::string& modelName, int outfitIndex, bool useSpecialAsset,
                                       bool deleteSpecialAsset) {
    Ref<CharacterAssetsBundle> bundle;
    // Without the factories no request is made, and the call ends in the same fallback as a failed
    // one.
    if (Factories::Instance()) {
        // Asked for at once, so it answers inside the call.
        CharacterAssetFactory::GetAssetTemplate(
            modelName, false, {this, [&bundle](Ref<CharacterAssetsBundle> answer) { bundle = answer; }});
    }
    if (!bundle) {
        // The rig keeps the meshes of its template, and its head shows again as a worn character's does.
        if (_headModel && _headModel->SharedMesh()) {
            _headModel->SetEnabled(true);
        }
        return;
    }
    SetupModel(bundle, modelName, outfitIndex, useSpecialAsset, deleteSpecialAsset);
}

void CharacterModel::SetupModel(Ref<CharacterAssetsBundle> bundle, const std::string& modelName, int outfitIndex,
                                bool useSpecialAsset, bool deleteSpecialAsset) {
    if (!bundle) {
        return;
    }
    // From here CurrentModelBundle gives this bundle, and ChangeCharacterModel destroys its owner
    // at the next change.
    _currentModelBundle = bundle;
    bundle->Owner().SetName(modelName);
    // Parented to this model rather than to the rig, so destroying the bundle's object leaves the
    // rig untouched.
    bundle->Node().SetParent(&Node(), Keep::LocalPlacement);
    // A bundle without a main mesh leaves the body that the rig wears now.
    if (_model && bundle->MainMesh) {
        _model->SetSharedMesh(bundle->MainMesh);
    }
    // The body animations belong to the rig and are initialized anew for each bundle, while the
    // eye animation below comes from the bundle itself.
    _anim = _characterRig ? _characterRig->AvatarAnimations() : nullptr;
    if (_headModel) {
        _headModel->SetEnabled(false);
        // A bundle that brings no head leaves the rig's own, rather than a character without a face.
        if (bundle->HeadMesh) {
            _headModel->SetSharedMesh(bundle->HeadMesh);
        }
        _headModel->SetEnabled(true);
    }
    if (_anim) {
        _anim->Initialize(bundle, outfitIndex);
    }
    _animEye = bundle->EyeAnimation();
    // A bundle without an eye animation leaves _animEye empty, and the eye methods then do
    // nothing.
    if (_animEye && _characterRig) {
        _animEye->Initialize(_focusPoint, _headJoint, _characterRig->EyeSwitch(), _characterRig->EyeFocusOrigin(),
                             _characterRig->EyeFocusTarget(), _characterRig->BlendShapeController(), _headModel,
                             bundle->EyeMaterialID);
    }
    if (const Ref<CharacterCustomization> customization =
            _characterRig ? _characterRig->CharacterCustomization() : nullptr) {
        // Comes last, so the outfit is applied over the bundle's meshes, which are already on the
        // renderers.
        customization->Customize(modelName, outfitIndex, _model, _outfitModel, _headModel, _characterRig,
                                 useSpecialAsset, deleteSpecialAsset, false, false);
    }
}

// The body clips need _anim and the eyes need _animEye. The two are tested apart, so a character
// that has only one of them still plays it.
void CharacterModel::StartIdleAnimations(UIModelController::ModelScreen screen) {
    if (!_model) {
        return;
    }
    if (_anim) {
        _anim->StartIdleAnimations();
    }
    StartEyeAnimations(screen);
}

void CharacterModel::StartIdlePopupAnimations() {
    if (!_model) {
        return;
    }
    if (_anim) {
        _anim->StartIdlePopupAnimations();
    }
    // The screen is fixed to Popup here, where the other two start methods take it from the
    // caller.
    StartEyeAnimations(UIModelController::ModelScreen::Popup);
}

void CharacterModel::StartCustomAnimation(UIModelController::ModelScreen screen, bool unscaledTime,
                                          std::vector<Ref<MotionClip>> clips) {
    if (!_model) {
        return;
    }
    if (_anim) {
        // The clips are moved onward, so the list is spent after this call. When _anim is empty
        // they are dropped and only the eyes start.
        _anim->StartCustomAnimations(std::move(clips), unscaledTime);
    }
    StartEyeAnimations(screen);
}

void CharacterModel::StopIdleAnimations() {
    if (!_model) {
        return;
    }
    if (_anim) {
        _anim->StopIdleAnimations();
    }
    StopEyeAnimations();
}

void CharacterModel::StartEyeAnimations(UIModelController::ModelScreen screen) {
    if (_model && _animEye) {
        _animEye->AnimateEyes(screen);
    }
}

void CharacterModel::StopEyeAnimations() {
    if (_model && _animEye) {
        _animEye->StopAnimatingEyes();
    }
}

// Pausing and resuming touch the body clips alone; the eyes go on as they were. StopIdleAnimations
// is the call that ends both.
void CharacterModel::PauseIdleAnimations() {
    if (_model && _anim) {
        _anim->PauseIdleAnimations();
    }
}

void CharacterModel::ResumeIdleAnimations() {
    if (_model && _anim) {
        _anim->ResumeIdleAnimations();
    }
}

Ref<SceneObject> CharacterModel::SprayCanModel() {
    // Made once and then kept. If the template is missing the field stays empty, and each later
    // call tries again and gives nothing.
    if (!_sprayCanModel) {
        _sprayCanModel = Attach(_sprayCanTemplate, _rightHand);
    }
    return _sprayCanModel;
}

Ref<MeshRenderer> CharacterModel::MeshCoinMagnet() {
    if (!_meshCoinMagnet) {
        if (const Ref<SceneObject> magnet = Attach(_coinMagnetTemplate, _rightHand)) {
            // The power-up finds its model now, whatever the model is made of.
            if (const Ref<CoinMagnet> coinMagnet = CoinMagnet::Instance()) {
                coinMagnet->Initialize();
            }
            // Searched among the children, inactive ones included, so the renderer need not sit on
            // the root of the prop.
            _meshCoinMagnet = magnet->GetInChildren<MeshRenderer>(Inactive::Include);
        }
        // Hidden only in the call that makes it. Later reads return it as it is, so reading the
        // getter does not hide a magnet in use.
        Hide(_meshCoinMagnet);
    }
    return _meshCoinMagnet;
}

Ref<MeshRenderer> CharacterModel::MeshJetpack() {
    if (!_meshJetpack) {
        if (const Ref<SceneObject> jetpack = Attach(_jetpackTemplate, _spineTransform)) {
            // A jetpack with a JetpackModel names its own mesh, cloud positions and thrusters.
            // Those last three are filled nowhere else, so they are empty until this getter has
            // run.
            if (const Ref<JetpackModel> parts = jetpack->GetInChildren<JetpackModel>(Inactive::Include)) {
                _meshJetpack = parts->Mesh();
                _jetpackCloudPositionL = parts->JetpackCloudPositionL();
                _jetpackCloudPositionR = parts->JetpackCloudPositionR();
                _jetpackThrusters = parts->JetpackThrusters();
            }
            // Falls back to the first mesh renderer found when there is no JetpackModel, or when
            // it names no mesh.
            if (!_meshJetpack) {
                _meshJetpack = jetpack->GetInChildren<MeshRenderer>(Inactive::Include);
            }
        }
        Hide(_meshJetpack);
    }
    return _meshJetpack;
}

Ref<MeshRenderer> CharacterModel::MeshPogostick() {
    if (!_meshPogostick) {
        if (const Ref<SceneObject> pogostick = Attach(_pogostickTemplate, AttachPoint1())) {
            // Looks on the root object only, unlike the magnet and the jetpack, so the template
            // must carry its renderer there.
            _meshPogostick = pogostick->Get<MeshRenderer>();
        }
        Hide(_meshPogostick);
    }
    return _meshPogostick;
}

void CharacterModel::SetIsVisibleShadow(bool visible) {
    if (_meshBlobShadow) {
        _meshBlobShadow->SetEnabled(visible);
    }
}

void CharacterModel::HideAllPowerups() {
    // This is the menu board made by SetNewHoverboard. The mounted one is currentHoverboard,
    // without the underscore, and is not touched here.
    if (_currentHoverboard) {
        _currentHoverboard->SetActive(false);
    }
    // Uses the fields and not the getters, so that hiding does not create a prop which was never
    // needed.
    Hide(_meshJetpack);
    Hide(_meshSuperSneaker);
    Hide(_meshCoinMagnet);
    if (_sprayCanModel) {
        _sprayCanModel->SetActive(false);
        for (const Ref<ParticleEmitter>& emitter :
             _sprayCanModel->GetAll<ParticleEmitter>(Reach::Subtree, Inactive::Include)) {
            // The list already covers the whole subtree, so each emitter stops only itself.
            emitter->Stop(Reach::Self);
        }
    }
}

void CharacterModel::RemoveCurrentHoverboard() {
    // The list is emptied together with the board, so it does not keep renderers of a destroyed
    // one. It is cleared even when no board is mounted.
    currentHoverboardModelsRenderes.clear();
    if (currentHoverboard) {
        Destroy(currentHoverboard);
        currentHoverboard = nullptr;
    }
}

void CharacterModel::ShowCurrentHoverboard() {
    if (currentHoverboard) {
        currentHoverboard->SetActive(true);
    }
}

void CharacterModel::HideCurrentHoverboard() {
    if (currentHoverboard) {
        currentHoverboard->SetActive(false);
    }
}

// This method and the next two differ only in how the bundle is chosen; SetupBoard does the
// mounting and copes with an empty answer.
Ref<HoverboardBundle> CharacterModel::AddEquippedHoverboard() {
    const Ref<HoverboardBundle> bundle = HoverboardModelFactory::Instance()->RequestEquippedHoverboardInstance();
    SetupBoard(bundle, false);
    return bundle;
}

Ref<HoverboardBundle> CharacterModel::AddRandomHoverboard() {
    const Ref<HoverboardBundle> bundle = HoverboardModelFactory::Instance()->RequestRandomHoverboardInstance();
    SetupBoard(bundle, false);
    return bundle;
}

Ref<HoverboardBundle> CharacterModel::AddHoverboard(const std::string& boardName, bool isMenu) {
    const Ref<HoverboardBundle> bundle = HoverboardModelFactory::Instance()->RequestHoverboardInstance(boardName);
    // Only a board asked for by name can be a menu board; the equipped and random ones pass false.
    SetupBoard(bundle, isMenu);
    return bundle;
}

void CharacterModel::SetupBoard(Ref<HoverboardBundle> bundle, bool isMenu) {
    // Done before the test, so a failed request still takes the old board off and leaves none
    // mounted. It also clears the renderer list before the new bundle can fill it.
    RemoveCurrentHoverboard();
    if (!bundle) {
        return;
    }
    // The bundle has to know its character before it adds the model, because it fills this
    // character's list of board renderers.
    bundle->SetCharactermodel(this);
    bundle->AddModel(isMenu);
    currentHoverboard = &bundle->Owner();
    if (const Ref<Transform> mount = AttachPoint1()) {
        currentHoverboard->Node().SetParent(mount, Keep::LocalPlacement);
    }
    // Keeping the local placement would carry the bundle's own offset over to the mount. Zero
    // position, no rotation and scale one put the board exactly on it.
    currentHoverboard->Node().SetLocalPosition(Vec3(0));
    currentHoverboard->Node().SetLocalRotation(Quat(1, 0, 0, 0));
    currentHoverboard->Node().SetLocalScale(Vec3(1));
}

Ref<SceneObject> CharacterModel::GetHoverboardSceneObject() const {
    const Ref<Transform> point = AttachPoint1();
    // Gives the object of the mount and not of the board, so the answer does not tell whether a
    // board is mounted. MountedHoverboard does that.
    return point ? Ref<SceneObject>(&point->Owner()) : nullptr;
}

Ref<Renderer> CharacterModel::AddCustomHoverboardModel(Ref<SceneObject> modelTemplate, bool forMenu,
                                                       Ref<Transform> parent) {
    if (!modelTemplate) {
        return nullptr;
    }
    const Ref<SceneObject> model = Attach(modelTemplate, parent);
    const Ref<Renderer> renderer = model->GetInChildren<Renderer>(Inactive::Include);
    _currentCustomBoardModels.push_back(model);
    // Stored even when no renderer was found, so each call adds one entry to both lists.
    _currentCustomBoardModelsRenderes.push_back(renderer);
    if (forMenu) {
        PutOnMenuLayer(*model, true);
    }
    return renderer;
}

void CharacterModel::AddCustomHoverboardVanityMenuFX(Ref<SceneObject> effectTemplate, Ref<Transform> parent) {
    if (effectTemplate) {
        // Adds to the model list alone, so the indexes of the two lists can part. After a model,
        // an effect and another model there are three models but two renderers, and the last model
        // has index 2 where its renderer has index 1.
        _currentCustomBoardModels.push_back(Attach(effectTemplate, parent));
    }
}

void CharacterModel::DeleteBoardModels() {
    for (const Ref<SceneObject>& model : _currentCustomBoardModels) {
        if (model) {
            Destroy(model);
        }
    }
    _currentCustomBoardModels.clear();
    // Cleared along with the models, since these renderers belong to the objects just destroyed.
    _currentCustomBoardModelsRenderes.clear();
}

Ref<SceneObject> CharacterModel::SetNewHoverboard(Ref<Transform> root, Ref<SceneObject> boardTemplate,
                                                  const std::string& name) {
    if (_currentHoverboard) {
        Destroy(_currentHoverboard);
        _currentHoverboard = nullptr;
    }
    // The custom models and effects go with the old menu board, so they must be added again after
    // this call.
    DeleteBoardModels();
    _currentHoverboard = Attach(boardTemplate, root);
    // An empty template gives no board, but the old one is gone by then, so this also serves to
    // clear the menu board.
    if (_currentHoverboard) {
        _currentHoverboard->SetName(name);
        // The root is not moved by name here, unlike for a custom model; only objects that carry a
        // renderer change layer.
        PutOnMenuLayer(*_currentHoverboard, false);
    }
    return _currentHoverboard;
}

}  // namespace zemlin
