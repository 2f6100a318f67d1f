#pragma once

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/character/CharacterRig.h"
#include "ui/models/UIModelController.h"

namespace zemlin {

class AvatarAnimations;
class AvatarEyeAnimation;
class CharacterAssetsBundle;
class HoverboardBundle;

/// A character's 3D avatar: the runner, and each character that the menus show.
///
/// The rig is built once, when the component is created, and kept: a character and an outfit are then put on it by
/// name, which swaps meshes and materials but never the bones, the clip player or the attach points. The model also
/// owns the runner's power-up props (made hidden, on first use), the blob shadow that follows the hip, and the board
/// mounted at attach point 1. Main thread only.
class CharacterModel : public Component {
public:
    static void Describe(TypeBuilder<CharacterModel>& type);

    /// Puts the saved character and outfit on the runner.
    void InitializeCharacter();
    /// Puts the saved character and outfit on again, after the player picked another.
    void RecreateCharacter();
    /// Takes off the character worn now, then puts that one on.
    void ChangeCharacterModel(const std::string& modelName, int outfitIndex, bool useSpecialAsset,
                              bool deleteSpecialAsset);
    /// Puts a character on without taking off the one worn now.
    void SetCharacterModel(const std::string& modelName, int outfitIndex, bool useSpecialAsset,
                           bool deleteSpecialAsset);
    /// Dresses the rig in a character bundle's copy, which the model then owns; nothing without one.
    void SetupModel(Ref<CharacterAssetsBundle> bundle, const std::string& modelName, int outfitIndex,
                    bool useSpecialAsset, bool deleteSpecialAsset);
    Ref<CharacterAssetsBundle> CurrentModelBundle() const { return _currentModelBundle; }

    Ref<CharacterRig> CharacterRig() const { return _characterRig; }
    Ref<ClipPlayer> CharacterAnimation() const { return _characterAnimation; }
    Ref<SkinRenderer> Model() const { return _model; }
    Ref<SkinRenderer> OutfitModel() const { return _outfitModel; }
    Ref<SkinRenderer> HeadModel() const { return _headModel; }
    Ref<SkinRenderer> MeshSuperSneaker() const { return _meshSuperSneaker; }
    Ref<SkinRenderer> DoubleJumpers() const { return _doubleJumpers; }
    Ref<SkinRenderer> RocketSkates() const { return _rocketSkates; }
    /// 1 to 9; none for another number or where the rig has none.
    Ref<Transform> AttachPoint(int number) const;
    Ref<Transform> AttachPoint1() const { return AttachPoint(1); }
    Ref<Transform> SpineTransform() const { return _spineTransform; }
    Ref<Transform> ShoulderTransform() const { return _shoulderTransform; }
    Ref<Transform> Hip() const { return _hip; }
    Ref<Transform> LeftFoot() const { return _leftFoot; }
    Ref<Transform> RightFoot() const { return _rightFoot; }
    Ref<Transform> HeadJoint() const { return _headJoint; }
    Ref<Transform> RightHand() const { return _rightHand; }

    // The power-up props, each made hidden on its first read; the power-ups show and hide them.
    Ref<SceneObject> SprayCanModel();
    Ref<MeshRenderer> MeshCoinMagnet();
    Ref<MeshRenderer> MeshJetpack();
    Ref<MeshRenderer> MeshPogostick();
    Ref<Transform> JetpackCloudPositionL() const { return _jetpackCloudPositionL; }
    Ref<Transform> JetpackCloudPositionR() const { return _jetpackCloudPositionR; }
    const std::vector<Ref<Transform>>& JetpackThrusters() const { return _jetpackThrusters; }

    Ref<MeshRenderer> MeshBlobShadow() const { return _meshBlobShadow; }
    bool IsVisibleShadow() const { return _meshBlobShadow && _meshBlobShadow->Enabled(); }
    void SetIsVisibleShadow(bool visible);
    void HideBlobShadow() { SetIsVisibleShadow(false); }

    /// Before a character is shown in the menus: every prop is hidden, but a mounted board stays.
    void HideAllPowerups();

    // Boards. The mounted one hangs at attach point 1.
    void RemoveCurrentHoverboard();
    void ShowCurrentHoverboard();
    void HideCurrentHoverboard();
    /// None when the rig has no attach point 1.
    Ref<SceneObject> GetHoverboardSceneObject() const;
    /// The first renderer of the new model; none without a template.
    Ref<Renderer> AddCustomHoverboardModel(Ref<SceneObject> modelTemplate, bool forMenu, Ref<Transform> parent);
    void AddCustomHoverboardVanityMenuFX(Ref<SceneObject> effectTemplate, Ref<Transform> parent);
    void DeleteBoardModels();
    /// A menu board, drawn only by the menus' model cameras.
    Ref<SceneObject> SetNewHoverboard(Ref<Transform> root, Ref<SceneObject> boardTemplate, const std::string& name);
    /// The scene object of the mounted board; none when no board is mounted.
    Ref<SceneObject> MountedHoverboard() const { return currentHoverboard; }
    Ref<Renderer> CurrentHoverboadBasemodel() const { return currentHoverboadBasemodel; }
    void SetCurrentHoverboadBasemodel(Ref<Renderer> renderer) { currentHoverboadBasemodel = renderer; }
    std::vector<Ref<Renderer>>& CurrentHoverboardModelsRenderes() { return currentHoverboardModelsRenderes; }
    Ref<SceneObject> CurrentHoverboard() const { return _currentHoverboard; }
    const std::vector<Ref<SceneObject>>& CurrentCustomBoardModels() const { return _currentCustomBoardModels; }
    const std::vector<Ref<Renderer>>& CurrentCustomBoardModelsRenderes() const {
        return _currentCustomBoardModelsRenderes;
    }

    // Each mounts a fresh board from the board model factory at attach point 1, in place of the one worn, and
    // answers its bundle; none where the factory has no such board.
    Ref<HoverboardBundle> AddEquippedHoverboard();
    Ref<HoverboardBundle> AddRandomHoverboard();
    Ref<HoverboardBundle> AddHoverboard(const std::string& boardName, bool isMenu);
    void SetupBoard(Ref<HoverboardBundle> bundle, bool isMenu);

    // The menus' animations of the character worn now. Without a body, or before a character is worn, they do
    // nothing. Each starts the eyes for its screen after the clips.
    void StartIdleAnimations(UIModelController::ModelScreen screen);
    void StartIdlePopupAnimations();
    void StartCustomAnimation(UIModelController::ModelScreen screen, bool unscaledTime,
                              std::vector<Ref<MotionClip>> clips);
    void StopIdleAnimations();
    void StartEyeAnimations(UIModelController::ModelScreen screen);
    void StopEyeAnimations();
    void PauseIdleAnimations();
    void ResumeIdleAnimations();

    /// Set when a board is mounted; filled by the board's bundle.
    Ref<SceneObject> currentHoverboard;
    Ref<Renderer> currentHoverboadBasemodel;
    std::vector<Ref<Renderer>> currentHoverboardModelsRenderes;

private:
    /// Lists the runner's clip sounds and keyframe effects again for the model that it wears now.
    void InitializeAnimationSounds();
    void WhenCreated() override;
    void WhenDestroyed() override;

    void BuildRig();
    void BuildBlobShadow();
    /// A copy of the template under that node, placed at the node itself.
    static Ref<SceneObject> Attach(const Ref<SceneObject>& prototype, const Ref<Transform>& node);

    // Set on the template.
    Ref<SceneObject> _rigTemplate;
    Ref<SceneObject> _rigController;  ///< The rig is put under this child.
    Ref<SceneObject> _shadowTemplate;
    Ref<SceneObject> _focusPoint;  ///< What the eyes look at; moved out of the model while they animate.
    Ref<SceneObject> focusPoint;
    Ref<SceneObject> _sprayCanTemplate;
    Ref<SceneObject> _coinMagnetTemplate;
    Ref<SceneObject> _jetpackTemplate;
    Ref<SceneObject> _pogostickTemplate;

    // Copied from the rig.
    Ref<zemlin::CharacterRig> _characterRig;
    Ref<ClipPlayer> _characterAnimation;
    Ref<Transform> _attachPoints[CharacterRig::ATTACH_POINTS];
    Ref<SkinRenderer> _model;
    Ref<SkinRenderer> _outfitModel;
    Ref<SkinRenderer> _headModel;
    Ref<SkinRenderer> _meshSuperSneaker;
    Ref<SkinRenderer> _doubleJumpers;
    Ref<SkinRenderer> _rocketSkates;
    Ref<Transform> _spineTransform;
    Ref<Transform> _shoulderTransform;
    Ref<Transform> _hip;
    Ref<Transform> _leftFoot;
    Ref<Transform> _rightFoot;
    Ref<Transform> _headJoint;
    Ref<Transform> _rightHand;

    Ref<SceneObject> _sprayCanModel;
    Ref<MeshRenderer> _meshCoinMagnet;
    Ref<MeshRenderer> _meshJetpack;
    Ref<MeshRenderer> _meshPogostick;
    Ref<Transform> _jetpackCloudPositionL;
    Ref<Transform> _jetpackCloudPositionR;
    std::vector<Ref<Transform>> _jetpackThrusters;

    Ref<MeshRenderer> _meshBlobShadow;

    Ref<CharacterAssetsBundle> _currentModelBundle;
    Ref<AvatarAnimations> _anim;
    Ref<AvatarEyeAnimation> _animEye;

    Ref<SceneObject> _currentHoverboard;
    std::vector<Ref<SceneObject>> _currentCustomBoardModels;
    std::vector<Ref<Renderer>> _currentCustomBoardModelsRenderes;
};

}  // namespace zemlin
