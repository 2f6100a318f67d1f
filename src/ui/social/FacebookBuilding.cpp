/*
 * Defines a reward prop that attaches itself to attach point 1 of the rig it is initialized with,
 * whatever the setup.
 */
#include "ui/social/FacebookBuilding.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/character/CharacterRig.h"

namespace zemlin {

ENGINE_REGISTER(FacebookBuilding);

void FacebookBuilding::Describe(TypeBuilder<FacebookBuilding>& type) {
    type.Base<CharacterCustomizationProp>();
}

void FacebookBuilding::Initialize(CharacterRig& rig, bool /*alternateSetup*/) {
    AttachTo(rig.AttachPoint1());
}

}  // namespace zemlin
