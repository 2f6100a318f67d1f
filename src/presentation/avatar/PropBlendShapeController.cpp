/*
 * Copies blend shape values from the avatar's animations to a prop's own renderer every frame, so
 * that the prop deforms along with the character. The links pair a shape on the prop with an index
 * on the avatar.
 */
#include "presentation/avatar/PropBlendShapeController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/avatar/AvatarAnimations.h"

namespace zemlin {

ENGINE_REGISTER(PropBlendShapeController);
ENGINE_REGISTER(PropBlendShapeController::BlendShapeLink);

void PropBlendShapeController::Describe(TypeBuilder<PropBlendShapeController>& type) {
    type.Base<Component>()
        .Field("_blendShapeLinks", &PropBlendShapeController::_blendShapeLinks)
        .Field("_renderer", &PropBlendShapeController::_renderer)
        .Field("_avatarAnimations", &PropBlendShapeController::_avatarAnimations);
}

void PropBlendShapeController::BlendShapeLink::Describe(TypeBuilder<BlendShapeLink>& type) {
    type.Field("BlendShapeIndex", &BlendShapeLink::BlendShapeIndex)
        .Field("BlendShapeControllerIndex", &BlendShapeLink::BlendShapeControllerIndex);
}

// The search begins at the parent, so a prop without one finds no avatar and EachFrame does
// nothing. It runs once; a prop moved to another avatar later keeps the first.
void PropBlendShapeController::WhenStarted() {
    _renderer = Owner().Get<SkinRenderer>();
    const Ref<Transform> parent = Node().Parent();
    _avatarAnimations = parent ? parent->Owner().GetInParents<AvatarAnimations>() : nullptr;
}

void PropBlendShapeController::EachFrame() {
    // Without the avatar above it, there is nothing to copy.
    if (!_renderer || !_avatarAnimations) {
        return;
    }
    for (const BlendShapeLink& link : _blendShapeLinks) {
        const float value = _avatarAnimations->GetBlendShapeValue(link.BlendShapeControllerIndex);
        // Weights are set in percent: a normalized value of 0.25 becomes 25.
        _renderer->SetShapeWeight(link.BlendShapeIndex, AvatarAnimations::NormalizeBlendShape(value) * 100);
    }
}

}  // namespace zemlin
