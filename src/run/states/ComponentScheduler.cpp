/*
 * Registers the scheduler with the engine's type system as a kind of subscribable component.
 */
#include "run/states/ComponentScheduler.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(ComponentScheduler);

void ComponentScheduler::Describe(TypeBuilder<ComponentScheduler>& type) {
    type.Base<SubscribableComponent>();
}

}  // namespace zemlin
