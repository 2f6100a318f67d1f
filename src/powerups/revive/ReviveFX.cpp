/*
 * Registers the revive glow's component and publishes its clip player under a field name, adding
 * no behaviour.
 */
#include "powerups/revive/ReviveFX.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(ReviveFX);

void ReviveFX::Describe(TypeBuilder<ReviveFX>& type) {
    type.Base<Component>().Field("ReviveAnimation", &ReviveFX::ReviveAnimation);
}

}  // namespace zemlin
