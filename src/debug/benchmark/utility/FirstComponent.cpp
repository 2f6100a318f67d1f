#include "debug/benchmark/utility/FirstComponent.h"

#include "engine/reflect/Marks.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/debug/DebugGui.h"

namespace zemlin {

ENGINE_REGISTER(FirstComponent);

void FirstComponent::Describe(TypeBuilder<FirstComponent>& type) {
    type.Base<SubscribableComponent>().Mark(RunFirst());
}

void FirstComponent::WhenEnabled() {
    SubscribableComponent::WhenEnabled();
    DebugGui::OnGui().Add(this, &FirstComponent::DebugGui_OnGui);
}

void FirstComponent::WhenDisabled() {
    DebugGui::OnGui().Remove(this, &FirstComponent::DebugGui_OnGui);
    SubscribableComponent::WhenDisabled();
}

}  // namespace zemlin
