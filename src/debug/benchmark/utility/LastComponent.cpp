#include "debug/benchmark/utility/LastComponent.h"

#include "engine/reflect/Marks.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(LastComponent);

void LastComponent::Describe(TypeBuilder<LastComponent>& type) {
    type.Base<SubscribableComponent>().Mark(RunLast());
}

void LastComponent::WhenCreated() {
    StartRoutine(YieldFixedUpdates());
}

Routine LastComponent::YieldFixedUpdates() {
    for (;;) {
        co_await EndOfFixedStep();
        OnYieldFixedUpdate.Raise();
    }
}

}  // namespace zemlin
