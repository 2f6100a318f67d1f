/*
 * Moves a character's eyes with a shape weight for the blink and a texture offset for the look.
 * Initialize supplies the nodes and the mesh, AnimateEyes switches the eyes on, and from then
 * EachFrame runs Blink and then Look. Look turns the direction to the focus into two angles from
 * the head and either holds the focus or loses it. Both changes go through ForceBlink, which sets
 * the two times that Blink reads on the next frame. The eye switch tells both steps whether the
 * clip or this component leads.
 */
#include "presentation/avatar/AvatarEyeAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/motion/pTween.h"
#include "foundation/random/TRandom.h"
#include "foundation/scene/HierarchyUtility.h"

namespace zemlin {

ENGINE_REGISTER(AvatarEyeAnimation);

namespace {

constexpr int BLINK_SHAPE = 0;
constexpr float EYE_SWITCH_HEIGHT = 0.5f;  ///< Above it, the clip has the eyes.
constexpr float LOST_REACH_MARGIN = 0.1f;  ///< Radians that the reach shrinks by once the focus is lost.

}  // namespace

void AvatarEyeAnimation::Describe(TypeBuilder<AvatarEyeAnimation>& type) {
    type.Base<Component>()
        .Field("blinkTime", &AvatarEyeAnimation::blinkTime)
        .Field("blinkWaitTimeMin", &AvatarEyeAnimation::blinkWaitTimeMin)
        .Field("blinkWaitTimeMax", &AvatarEyeAnimation::blinkWaitTimeMax)
        .Field("shiftEyeHorizontalLimit", &AvatarEyeAnimation::shiftEyeHorizontalLimit)
        .Field("shiftEyeVerticalLimit", &AvatarEyeAnimation::shiftEyeVerticalLimit)
        .Field("shiftEyeHorizontalMultiplier", &AvatarEyeAnimation::shiftEyeHorizontalMultiplier)
        .Field("shiftEyeVerticalMultiplier", &AvatarEyeAnimation::shiftEyeVerticalMultiplier)
        .Field("maxLookOffset", &AvatarEyeAnimation::maxLookOffset)
        .Field("timeToMoveFocus", &AvatarEyeAnimation::timeToMoveFocus)
        .Field("timeBetweenFocusShiftMin", &AvatarEyeAnimation::timeBetweenFocusShiftMin)
        .Field("timeBetweenFocusShiftMax", &AvatarEyeAnimation::timeBetweenFocusShiftMax)
        .Field("characterMenuFocusPointOffset", &AvatarEyeAnimation::characterMenuFocusPointOffset)
        .Field("popupMenuFocusPointOffset", &AvatarEyeAnimation::popupMenuFocusPointOffset)
        .Field("boardMenuFocusPointOffset", &AvatarEyeAnimation::boardMenuFocusPointOffset)
        .Field("duelsScreenFocusPointOffset", &AvatarEyeAnimation::duelsScreenFocusPointOffset)
        .Field("toprunFocusPointOffset", &AvatarEyeAnimation::toprunFocusPointOffset)
        .Field("testTargetPoint", &AvatarEyeAnimation::testTargetPoint);
}

void AvatarEyeAnimation::Initialize(Ref<SceneObject> focusPoint, Ref<Transform> headJoint, Ref<Transform> eyeSwitch,
                                    Ref<Transform> eyeFocusOrigin, Ref<Transform> eyeFocusTarget,
                                    Ref<Transform> blendshapeController, Ref<SkinRenderer> headMesh,
                                    int eyeMaterialID) {
    _headMesh = headMesh;
    _eyeSwitch = eyeSwitch;
    _eyeFocusOrigin = eyeFocusOrigin;
    _eyeFocusTarget = eyeFocusTarget;
    _blendshapeController = blendshapeController;
    // At height 0 the switch is below the threshold, so the eyes start out led by this component
    // and not by the clip.
    if (_eyeSwitch) {
        _eyeSwitch->SetLocalPosition(Vec3(0));
    }
    _eyeMaterialID = eyeMaterialID;
    currentHorizontalLimit = shiftEyeHorizontalLimit;
    currentVerticalLimit = shiftEyeVerticalLimit;
    ScheduleBlink(Time::Scaled());
    if (testTargetPoint) {
        targetPosition = testTargetPoint;
        targetPosition->LookAt(Node().Position());
    } else {
        targetPosition = focusPoint ? Ref<Transform>(&focusPoint->Node()) : nullptr;
        headboneTransform = headJoint;
    }
    if (focusPoint) {
        HierarchyUtility::ReparentByHierarchyPathType(focusPoint->Node(), HierarchyPathType::Dynamic,
                                                      Keep::LocalPlacement);
    }
}

void AvatarEyeAnimation::AnimateEyes(ModelScreen screen) {
    animate = true;
    const Ref<SceneObject> root = HierarchyUtility::GetSceneObjectByHierarchyPathType(HierarchyPathType::Root);
    const Ref<Transform> rootNode = root ? Ref<Transform>(&root->Node()) : nullptr;
    switch (screen) {
        case ModelScreen::Character:
        case ModelScreen::CelebrationCharacterUnlock:
            PlaceFocus(rootNode, characterMenuFocusPointOffset);
            break;
        case ModelScreen::Popup:
            PlaceFocus(rootNode, popupMenuFocusPointOffset);
            break;
        case ModelScreen::Boards:
        case ModelScreen::CelebrationBoardUnlock:
        case ModelScreen::LimitedBoardPopup:
            PlaceFocus(rootNode, boardMenuFocusPointOffset);
            break;
        case ModelScreen::CelebrationTopRun:
            PlaceFocus(rootNode, toprunFocusPointOffset);
            break;
        case ModelScreen::DuelResultPopup:
            PlaceFocus(_duelsScreensRoot ? Ref<Transform>(&_duelsScreensRoot->Node()) : nullptr,
                       duelsScreenFocusPointOffset);
            break;
        default:
            break;  // The focus stays where it is.
    }
}

// With no parent given, the focus stays under its present one and only its local place changes.
// That place is kept in originalPosition as the centre of later glances.
void AvatarEyeAnimation::PlaceFocus(Ref<Transform> parent, Vec3 localPosition) {
    if (!targetPosition) {
        return;
    }
    if (parent) {
        targetPosition->SetParent(parent, Keep::WorldPlacement);
    }
    targetPosition->SetLocalPosition(localPosition);
    targetPosition->LookAt(Node().Position());
    originalPosition = targetPosition->LocalPosition();
}

void AvatarEyeAnimation::DuelsScreenAnimateEyes(Ref<SceneObject> root, Vec3 offset) {
    _duelsScreensRoot = root;
    duelsScreenFocusPointOffset = offset;
    AnimateEyes(ModelScreen::DuelResultPopup);
}

void AvatarEyeAnimation::StopAnimatingEyes() {
    animate = false;
    // Blink no longer runs after this, so without the reset a blink caught halfway would leave the
    // eyes shut.
    if (HasBlendShapes()) {
        SetBlink(0);
    }
}

// Moves the closed time to start now, in place of any blink already planned. Blink shuts the eyes
// when it next runs within that time, and draws a new wait once it is over.
void AvatarEyeAnimation::ForceBlink() {
    blinkWaitEndTime = Time::Scaled();
    blinkEndTime = blinkWaitEndTime + blinkTime;
}

void AvatarEyeAnimation::ResetEyes() {
    ApplyOffset(Vec2(0));
}

bool AvatarEyeAnimation::IsEyeControlledByAnimation() const {
    return _eyeSwitch && _eyeSwitch->LocalPosition().y > EYE_SWITCH_HEIGHT;
}

void AvatarEyeAnimation::EachFrame() {
    if (!animate || !_eyeSwitch || !_headMesh || !_headMesh->SharedMesh()) {
        return;
    }
    Blink();
    Look();
}

void AvatarEyeAnimation::Blink() {
    if (IsEyeControlledByAnimation()) {
        if (HasBlendShapes() && _blendshapeController) {
            // The clip's blink is the size of the controller's local x, whatever its sign: -0.3
            // gives a weight of 30.
            SetBlink(std::clamp(std::abs(_blendshapeController->LocalPosition().x), 0.0f, 1.0f) * 100);
        }
        return;
    }
    const float now = Time::Scaled();
    if (now < blinkWaitEndTime) {
        return;
    }
    if (now < blinkEndTime) {
        if (HasBlendShapes() && _headMesh->ShapeWeight(BLINK_SHAPE) < 1) {
            SetBlink(100);
        }
        return;
    }
    SetBlink(0);
    ScheduleBlink(now);
}

void AvatarEyeAnimation::Look() {
    const bool byAnimation = IsEyeControlledByAnimation();
    if (useFocuPoint && !byAnimation && Time::Scaled() > endTimeToShift) {
        ShiftFocus();
    }
    Vec3 direction{0, 0, 1};
    if (byAnimation && _eyeFocusOrigin && _eyeFocusTarget) {
        direction = _eyeFocusTarget->Position() - _eyeFocusOrigin->Position();
    } else if (!byAnimation && targetPosition && headboneTransform) {
        direction = targetPosition->Position() - headboneTransform->Position();
    }
    // Two nodes in the same place give no direction, and a vector of no length cannot be
    // normalized; the last direction stays in use.
    if (glm::length(direction) > 0) {
        lookToCamera = glm::normalize(direction);
    }
    // The inverse rotation brings the direction into the head's own space, so the angles count
    // from its local z axis. A local direction along (0.5, 0, 1) gives atan2(0.5, 1), about 0.46
    // rad; a negative z gives more than a quarter turn, far beyond the default limits.
    const Vec3 local = headboneTransform ? glm::inverse(headboneTransform->Rotation()) * lookToCamera : lookToCamera;
    offsetVector = Vec2(std::atan2(local.x, local.z), std::atan2(local.y, local.z));

    // While the clip leads, the reach is not tested and HoldTarget only clamps. useFocuPoint keeps
    // its value from before the clip took over, so a focus lost by then leaves the eyes centred.
    if (byAnimation) {
        if (!useFocuPoint) {
            LoseTarget();
            return;
        }
        HoldTarget();
        return;
    }
    // The limits depend on the state: with a reach of 0.5, the focus is lost beyond 0.5 rad and
    // found again at 0.4 or less. At 0.45 the eyes keep whichever state they had, and do not
    // flicker between the two.
    if (std::abs(offsetVector.x) > currentHorizontalLimit || std::abs(offsetVector.y) > currentVerticalLimit) {
        useFocuPoint = false;
        LoseTarget();
        return;
    }
    useFocuPoint = true;
    HoldTarget();
}

void AvatarEyeAnimation::HoldTarget() {
    // shiftToFocusBlink is true while the focus is held, so the full reach and the blink come on
    // the first frame only. The reach must be restored before the clamp below uses it.
    if (!shiftToFocusBlink) {
        currentHorizontalLimit = shiftEyeHorizontalLimit;
        currentVerticalLimit = shiftEyeVerticalLimit;
        shiftToFocusBlink = true;
        ForceBlink();
    }
    const Vec2 clamped{std::clamp(offsetVector.x, -currentHorizontalLimit, currentHorizontalLimit),
                       std::clamp(offsetVector.y, -currentVerticalLimit, currentVerticalLimit)};
    ApplyOffset({clamped.x * shiftEyeHorizontalMultiplier, clamped.y * shiftEyeVerticalMultiplier});
}

void AvatarEyeAnimation::LoseTarget() {
    if (!shiftToFocusBlink) {
        return;
    }
    ResetEyes();
    // Keep the tuned limits above the margin: a negative reach here would be exceeded by every
    // angle, and the test in Look could not find the focus again.
    currentHorizontalLimit = shiftEyeHorizontalLimit - LOST_REACH_MARGIN;
    currentVerticalLimit = shiftEyeVerticalLimit - LOST_REACH_MARGIN;
    shiftToFocusBlink = false;
    ForceBlink();
}

void AvatarEyeAnimation::ShiftFocus() {
    // Set before the check for a target, so that without one the next try waits its turn and does
    // not come every frame.
    endTimeToShift = Time::Scaled() + TRandom::Range(timeBetweenFocusShiftMin, timeBetweenFocusShiftMax);
    if (!targetPosition) {
        return;
    }
    const Vec3 glance{TRandom::Range(-maxLookOffset.x, maxLookOffset.x),
                      TRandom::Range(-maxLookOffset.y, maxLookOffset.y), 0};
    const Ref<Transform> parent = targetPosition->Parent();
    _glanceFrom = targetPosition->Position();
    // The glance is added to originalPosition, not to the present place, so glances scatter round
    // one centre and do not wander off. The parent turns the sum into world space, where MoveFocus
    // works.
    _glanceTo = parent ? parent->PointToWorld(originalPosition + glance) : originalPosition + glance;
    // A glance still under way is stopped, or two routines would pull the focus to different
    // places.
    StopRoutines("Glance");
    StartRoutine("Glance", pTween::To(timeToMoveFocus, {this, &AvatarEyeAnimation::MoveFocus}));
}

void AvatarEyeAnimation::MoveFocus(float progress) {
    if (targetPosition) {
        targetPosition->SetPosition(glm::mix(_glanceFrom, _glanceTo, std::clamp(progress, 0.0f, 1.0f)));
    }
}

void AvatarEyeAnimation::ApplyOffset(Vec2 offset) {
    // Recorded even when there is no eye material, so EyeOffset gives the intended look in that
    // case too.
    _appliedOffset = offset;
    if (!HasEyeMaterial()) {
        return;
    }
    const std::vector<Ref<Material>>& materials = _headMesh->OwnMaterials();
    if (_eyeMaterialID >= 0 && _eyeMaterialID < static_cast<int>(materials.size()) && materials[_eyeMaterialID]) {
        materials[_eyeMaterialID]->SetTextureOffset(offset);
    }
}

void AvatarEyeAnimation::ScheduleBlink(float from) {
    if (blinkWaitTimeMax < blinkWaitTimeMin) {
        // No blinking of their own; a forced blink still closes them.
        blinkWaitEndTime = blinkEndTime = std::numeric_limits<float>::infinity();
        return;
    }
    // From 10 s with a drawn wait of 3 s, the eyes close at 13 s and, with a blinkTime of 0.15,
    // open at 13.15 s.
    blinkWaitEndTime = from + TRandom::Range(blinkWaitTimeMin, blinkWaitTimeMax);
    blinkEndTime = blinkWaitEndTime + blinkTime;
}

void AvatarEyeAnimation::SetBlink(float weight) {
    if (_headMesh) {
        _headMesh->SetShapeWeight(BLINK_SHAPE, weight);
    }
}

bool AvatarEyeAnimation::HasBlendShapes() const {
    return _headMesh && _headMesh->SharedMesh() && !_headMesh->SharedMesh()->BlendShapes().empty();
}

bool AvatarEyeAnimation::HasEyeMaterial() const {
    return _headMesh && _headMesh->SharedMesh() && _headMesh->SharedMesh()->SubMeshCount() >= 2;
}

}  // namespace zemlin
