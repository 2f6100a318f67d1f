/*
 * Resolves the object names held in a character's fields into references to its renderers and
 * joints, once, when the component is created. Each search walks the subtree a single time and
 * compares every object with a table that pairs a wanted name with the member to fill. A name that
 * is empty or not found leaves its member untouched. The results are then handed to the avatar's
 * animations, which is why the searches come before that step.
 */
#include "presentation/character/CharacterRig.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/avatar/AvatarAnimations.h"
#include "presentation/avatar/CharacterCustomization.h"
#include "presentation/character/AnimationEventBroadcaster.h"

namespace zemlin {

ENGINE_REGISTER(CharacterRig);

// Makes the names and the powerup material available as described fields. Most strings equal their
// member's name; powerupMaterial stands for _powerupMaterial.
void CharacterRig::Describe(TypeBuilder<CharacterRig>& type) {
    type.Base<Component>()
        .Field("modelName", &CharacterRig::modelName)
        .Field("outfitModelName", &CharacterRig::outfitModelName)
        .Field("headModelName", &CharacterRig::headModelName)
        .Field("meshSuperSneakerName", &CharacterRig::meshSuperSneakerName)
        .Field("doubleJumpersName", &CharacterRig::doubleJumpersName)
        .Field("rocketSkatesName", &CharacterRig::rocketSkatesName)
        .Field("spineTransformName", &CharacterRig::spineTransformName)
        .Field("rightShoulderTransformName", &CharacterRig::rightShoulderTransformName)
        .Field("attachPoint1Name", &CharacterRig::attachPoint1Name)
        .Field("attachPoint2Name", &CharacterRig::attachPoint2Name)
        .Field("attachPoint3Name", &CharacterRig::attachPoint3Name)
        .Field("attachPoint4Name", &CharacterRig::attachPoint4Name)
        .Field("attachPoint5Name", &CharacterRig::attachPoint5Name)
        .Field("attachPoint6Name", &CharacterRig::attachPoint6Name)
        .Field("attachPoint7Name", &CharacterRig::attachPoint7Name)
        .Field("attachPoint8Name", &CharacterRig::attachPoint8Name)
        .Field("attachPoint9Name", &CharacterRig::attachPoint9Name)
        .Field("hipName", &CharacterRig::hipName)
        .Field("leftFootName", &CharacterRig::leftFootName)
        .Field("rightFootName", &CharacterRig::rightFootName)
        .Field("headJointName", &CharacterRig::headJointName)
        .Field("rightHandName", &CharacterRig::rightHandName)
        .Field("eyeFocusPointOriginName", &CharacterRig::eyeFocusPointOriginName)
        .Field("eyeFocusPointTargetName", &CharacterRig::eyeFocusPointTargetName)
        .Field("eyeSwitchName", &CharacterRig::eyeSwitchName)
        .Field("blendShapeControllerName", &CharacterRig::blendShapeControllerName)
        .Field("powerupMaterial", &CharacterRig::_powerupMaterial);
}

// Attach points are numbered from 1, so number 3 reads index 2. A number out of range gives null,
// and so does a valid one whose node was not found, so callers have to test the result.
Ref<Transform> CharacterRig::AttachPoint(int number) const {
    if (number < 1 || number > ATTACH_POINTS) {
        return nullptr;
    }
    return _attachPoints[number - 1];
}

// Returns the address of the name member itself, not a copy. The number must lie between 1 and
// ATTACH_POINTS, as it is not checked here, and the table must stay in numeric order, because the
// position in it is what ties a name to its slot in _attachPoints.
std::string* CharacterRig::AttachPointName(int number) {
    std::string* const names[ATTACH_POINTS] = {&attachPoint1Name, &attachPoint2Name, &attachPoint3Name,
                                               &attachPoint4Name, &attachPoint5Name, &attachPoint6Name,
                                               &attachPoint7Name, &attachPoint8Name, &attachPoint9Name};
    return names[number - 1];
}

void CharacterRig::WhenCreated() {
    _characterAnimation = Owner().GetInChildren<ClipPlayer>(Inactive::Include);
    _characterCustomization = Owner().Get<zemlin::CharacterCustomization>();
    // A broadcaster is added only if the subtree has none. Inactive ones count too, so a hidden
    // one does not lead to a second. The new one goes on the object that holds the clip player,
    // which need not be this component's own.
    if (_characterAnimation && !Owner().GetInChildren<AnimationEventBroadcaster>(Inactive::Include)) {
        _characterAnimation->Owner().Add<AnimationEventBroadcaster>();
    }
    FindRenderers();
    FindNodes();
    _avatarAnimations = Owner().Get<zemlin::AvatarAnimations>();
    if (_avatarAnimations) {
        // The head and the blend shape controller are filled by FindRenderers and FindNodes, so
        // moving this block above those calls would pass on empty references.
        _avatarAnimations->SetTarget(_characterAnimation);
        _avatarAnimations->SetHead(_headModel);
        _avatarAnimations->SetBlendshapeController(_blendShapeController);
    }
}

void CharacterRig::FindRenderers() {
    // One row of the table: the name to look for, the member that receives the match, and whether
    // the match is dressed in the powerup material. Both pointers refer to members of this rig, so
    // filling a slot writes straight into it.
    struct Slot {
        const std::string* name;
        Ref<SkinRenderer>* renderer;
        bool wearsPowerupMaterial;
    };
    const Slot slots[] = {
        {&modelName, &_model, false},
        {&outfitModelName, &_outfitModel, false},
        {&headModelName, &_headModel, false},
        {&meshSuperSneakerName, &_meshSuperSneaker, true},
        {&doubleJumpersName, &_doubleJumpers, true},
        {&rocketSkatesName, &_rocketSkates, true},
    };
    for (const Ref<SkinRenderer>& renderer : Owner().GetAll<SkinRenderer>(Reach::Subtree)) {
        // A disabled renderer is passed over even if its name fits, so a part that is switched off
        // at creation is not picked up from this search.
        if (!renderer->Enabled()) {
            continue;
        }
        for (const Slot& slot : slots) {
            // The loop does not stop at the first match: if two fields hold the same name, one
            // renderer fills both slots.
            if (slot.name->empty() || renderer->Owner().Name() != *slot.name) {
                continue;
            }
            *slot.renderer = renderer;  // A later match of the same name wins.
            if (slot.wearsPowerupMaterial && _powerupMaterial) {
                // Applied at each match, so when several renderers share the name all of them get
                // the material, although only the last is kept.
                renderer->SetSharedMaterial(_powerupMaterial);
            }
        }
    }
}

void CharacterRig::FindNodes() {
    std::vector<std::pair<const std::string*, Ref<Transform>*>> slots = {
        {&spineTransformName, &_spineTransform},
        {&rightShoulderTransformName, &_rightShoulderTransform},
        {&hipName, &_hip},
        {&leftFootName, &_leftFoot},
        {&rightFootName, &_rightFoot},
        {&headJointName, &_headJoint},
        {&rightHandName, &_rightHand},
        {&eyeFocusPointOriginName, &_eyeFocusOrigin},
        {&eyeFocusPointTargetName, &_eyeFocusTarget},
        {&eyeSwitchName, &_eyeSwitch},
        {&blendShapeControllerName, &_blendShapeController},
    };
    for (int point = 0; point < ATTACH_POINTS; ++point) {
        // Names count from 1 and the array from 0: index 0 pairs with attachPoint1Name.
        // AttachPoint relies on this same shift when reading.
        slots.emplace_back(AttachPointName(point + 1), &_attachPoints[point]);
    }
    for (const Ref<Transform>& node : Owner().GetAll<Transform>(Reach::Subtree)) {
        const std::string& name = node->Owner().Name();
        for (const auto& [wanted, found] : slots) {
            // Without the test for an empty name, an unset field could match an object that has no
            // name. As with the renderers, a later node of the same name replaces an earlier one,
            // so names should be unique within the subtree.
            if (!wanted->empty() && name == *wanted) {
                *found = node;
            }
        }
    }
}

}  // namespace zemlin
