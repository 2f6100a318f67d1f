/*
 * Registers the type with the engine; each callback simply raises the matching event.
 */
#include "foundation/components/SubscribableComponent.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(SubscribableComponent);

}  // namespace zemlin
