#pragma once

#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/SkinRenderer.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class AvatarAnimations;
class CharacterCustomization;

/// The root of a character's rig: it finds the renderers, bones and attach points of its own hierarchy by the names
/// set on it, so that any character and outfit can be dressed on it. Only active objects are searched, when the rig
/// is created; a name that matches nothing leaves its reference empty.
class CharacterRig : public Component {
public:
    static void Describe(TypeBuilder<CharacterRig>& type);

    Ref<SkinRenderer> Model() const { return _model; }
    Ref<SkinRenderer> OutfitModel() const { return _outfitModel; }
    Ref<SkinRenderer> HeadModel() const { return _headModel; }
    Ref<SkinRenderer> MeshSuperSneaker() const { return _meshSuperSneaker; }
    Ref<SkinRenderer> DoubleJumpers() const { return _doubleJumpers; }
    Ref<SkinRenderer> RocketSkates() const { return _rocketSkates; }
    Ref<Transform> SpineTransform() const { return _spineTransform; }
    Ref<Transform> ShoulderTransform() const { return _rightShoulderTransform; }
    /// 1 to 9; none for another number.
    Ref<Transform> AttachPoint(int number) const;
    Ref<Transform> AttachPoint1() const { return AttachPoint(1); }
    Ref<Transform> Hip() const { return _hip; }
    Ref<Transform> LeftFoot() const { return _leftFoot; }
    Ref<Transform> RightFoot() const { return _rightFoot; }
    Ref<Transform> HeadJoint() const { return _headJoint; }
    Ref<Transform> RightHand() const { return _rightHand; }
    Ref<Transform> EyeFocusOrigin() const { return _eyeFocusOrigin; }
    Ref<Transform> EyeFocusTarget() const { return _eyeFocusTarget; }
    Ref<Transform> EyeSwitch() const { return _eyeSwitch; }
    Ref<Transform> BlendShapeController() const { return _blendShapeController; }
    Ref<Material> PowerupMaterial() const { return _powerupMaterial; }
    Ref<ClipPlayer> CharacterAnimation() const { return _characterAnimation; }
    Ref<zemlin::AvatarAnimations> AvatarAnimations() const { return _avatarAnimations; }
    Ref<zemlin::CharacterCustomization> CharacterCustomization() const { return _characterCustomization; }

    static constexpr int ATTACH_POINTS = 9;

    // Names in the rig's hierarchy, set on the template.
    std::string modelName;
    std::string outfitModelName;
    std::string headModelName;
    std::string meshSuperSneakerName;
    std::string doubleJumpersName;
    std::string rocketSkatesName;
    std::string spineTransformName;
    std::string rightShoulderTransformName;
    std::string attachPoint1Name;
    std::string attachPoint2Name;
    std::string attachPoint3Name;
    std::string attachPoint4Name;
    std::string attachPoint5Name;
    std::string attachPoint6Name;
    std::string attachPoint7Name;
    std::string attachPoint8Name;
    std::string attachPoint9Name;
    std::string hipName;
    std::string leftFootName;
    std::string rightFootName;
    std::string headJointName;
    std::string rightHandName;
    std::string eyeFocusPointOriginName;
    std::string eyeFocusPointTargetName;
    std::string eyeSwitchName;
    std::string blendShapeControllerName;

private:
    void WhenCreated() override;

    void FindRenderers();
    void FindNodes();
    std::string* AttachPointName(int number);

    Ref<Material> _powerupMaterial;  ///< Worn by the sneakers, the double jumpers and the rocket skates.

    Ref<ClipPlayer> _characterAnimation;
    Ref<zemlin::AvatarAnimations> _avatarAnimations;
    Ref<zemlin::CharacterCustomization> _characterCustomization;
    Ref<SkinRenderer> _model;
    Ref<SkinRenderer> _outfitModel;
    Ref<SkinRenderer> _headModel;
    Ref<SkinRenderer> _meshSuperSneaker;
    Ref<SkinRenderer> _doubleJumpers;
    Ref<SkinRenderer> _rocketSkates;
    Ref<Transform> _spineTransform;
    Ref<Transform> _rightShoulderTransform;
    Ref<Transform> _attachPoints[ATTACH_POINTS];
    Ref<Transform> _hip;
    Ref<Transform> _leftFoot;
    Ref<Transform> _rightFoot;
    Ref<Transform> _headJoint;
    Ref<Transform> _rightHand;
    Ref<Transform> _eyeFocusOrigin;
    Ref<Transform> _eyeFocusTarget;
    Ref<Transform> _eyeSwitch;
    Ref<Transform> _blendShapeController;
};

}  // namespace zemlin
