/*
 * Registers the guard-and-dog rig as a component and describes its two clip players by name to the
 * engine.
 */
#include "run/guard/EnemiesRig.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(EnemiesRig);

void EnemiesRig::Describe(TypeBuilder<EnemiesRig>& type) {
    type.Base<Component>()
        .Field("_guardAnimation", &EnemiesRig::_guardAnimation)
        .Field("_dogAnimation", &EnemiesRig::_dogAnimation);
}

}  // namespace zemlin
