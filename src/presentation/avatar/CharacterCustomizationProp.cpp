/*
 * Gives prop parts a default set-up that does nothing and a shared way to hang on a node.
 */
#include "presentation/avatar/CharacterCustomizationProp.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(CharacterCustomizationProp);

void CharacterCustomizationProp::Describe(TypeBuilder<CharacterCustomizationProp>& type) {
    type.Base<Component>();
}

void CharacterCustomizationProp::Initialize(CharacterRig& /*rig*/, bool /*alternateSetup*/) {}

void CharacterCustomizationProp::AttachTo(const Ref<Transform>& node, Vec3 localPosition, Vec3 localEuler) {
    if (!node) {
        return;
    }
    Transform& self = Node();
    // All three local values are overwritten next, so the result doesn't depend on where the part
    // was before.
    self.SetParent(node, Keep::LocalPlacement);
    self.SetLocalPosition(localPosition);
    self.SetLocalEuler(localEuler);
    self.SetLocalScale(Vec3(1));
}

}  // namespace zemlin
