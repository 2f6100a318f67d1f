#include "presentation/effects/EffectPlayer.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(EffectPlayer);

}  // namespace zemlin
