#pragma once

#include "engine/render/SkinRenderer.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/models/UIModelController.h"

namespace zemlin {

/// Makes a menu character's eyes blink and look around.
///
/// The eyes are a texture on their own sub-mesh of the head: looking shifts that material's texture offset, and
/// blinking is the head's shape 0. They follow a focus object placed in front of the character for each screen,
/// glancing at random points near it; or, while a clip raises the rig's eye switch, the nodes and the blink that the
/// clip moves. Losing the focus and finding it again each come with a blink. All times are game time.
class AvatarEyeAnimation : public Component {
public:
    static void Describe(TypeBuilder<AvatarEyeAnimation>& type);

    using ModelScreen = UIModelController::ModelScreen;

    void Initialize(Ref<SceneObject> focusPoint, Ref<Transform> headJoint, Ref<Transform> eyeSwitch,
                    Ref<Transform> eyeFocusOrigin, Ref<Transform> eyeFocusTarget, Ref<Transform> blendshapeController,
                    Ref<SkinRenderer> headMesh, int eyeMaterialID);
    /// Places the focus object for the screen and starts the eyes.
    void AnimateEyes(ModelScreen screen);
    void DuelsScreenAnimateEyes(Ref<SceneObject> root, Vec3 offset);
    /// The eyes open, and stay looking where they were.
    void StopAnimatingEyes();
    void ForceBlink();
    void ResetEyes();

    bool IsEyeControlledByAnimation() const;
    bool IsAnimating() const { return animate; }
    /// Where the eyes look now, in texture units.
    Vec2 EyeOffset() const { return _appliedOffset; }

    // Tunable per character.
    float blinkTime = 0.15f;  ///< Seconds closed.
    /// Seconds between blinks. A maximum below the minimum switches the blinking off.
    float blinkWaitTimeMin = 0.4f;
    float blinkWaitTimeMax = 5.7f;
    /// Radians either way. Beyond them the eyes give up the focus.
    float shiftEyeHorizontalLimit = 0.5f;
    float shiftEyeVerticalLimit = 0.5f;
    /// Texture offset a radian: larger shows the white of the eye, or the next eye in the texture.
    float shiftEyeHorizontalMultiplier = 0.1f;
    float shiftEyeVerticalMultiplier = 0.1f;
    /// How far a glance strays from the focus place, in the focus object's parent's units.
    Vec2 maxLookOffset{25, 20};
    float timeToMoveFocus = 0.04f;  ///< Seconds a glance takes.
    float timeBetweenFocusShiftMin = 0.1f;
    float timeBetweenFocusShiftMax = 1.0f;
    Vec3 characterMenuFocusPointOffset{40, -65, -200};
    Vec3 popupMenuFocusPointOffset{-40, -80, -200};
    Vec3 boardMenuFocusPointOffset{40, -90, -200};
    Vec3 duelsScreenFocusPointOffset{10, -80, -200};
    Vec3 toprunFocusPointOffset{-20, -80, -200};
    Ref<Transform> testTargetPoint;  ///< Set, the eyes look at it in place of the focus object.
    Ref<Transform> headboneTransform;

private:
    void EachFrame() override;

    void Blink();
    void Look();
    void ShiftFocus();
    /// Lost, the eyes centre and their reach shrinks, so that the focus must come well back before they follow.
    void LoseTarget();
    void HoldTarget();
    void ApplyOffset(Vec2 offset);
    void ScheduleBlink(float from);
    void SetBlink(float weight);
    bool HasBlendShapes() const;
    bool HasEyeMaterial() const;
    void PlaceFocus(Ref<Transform> parent, Vec3 localPosition);
    void MoveFocus(float progress);

    bool animate = false;
    Ref<Transform> targetPosition;
    Ref<SkinRenderer> _headMesh;
    Ref<Transform> _eyeSwitch;
    Ref<Transform> _eyeFocusOrigin;
    Ref<Transform> _eyeFocusTarget;
    Ref<Transform> _blendshapeController;
    Ref<SceneObject> _duelsScreensRoot;
    int _eyeMaterialID = 1;
    float blinkWaitEndTime = 0;
    float blinkEndTime = 0;
    float currentHorizontalLimit = 0.5f;
    float currentVerticalLimit = 0.5f;
    Vec3 originalPosition{0};
    Vec3 lookToCamera{0, 0, 1};
    Vec2 offsetVector{0};
    float endTimeToShift = 0;
    bool useFocuPoint = true;
    bool shiftToFocusBlink = false;
    Vec2 _appliedOffset{0};
    Vec3 _glanceFrom{0};
    Vec3 _glanceTo{0};
};

}  // namespace zemlin
