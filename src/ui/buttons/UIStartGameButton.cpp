/*
 * Registers a marker component that adds no described fields to its base.
 */
#include "ui/buttons/UIStartGameButton.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(UIStartGameButton);

void UIStartGameButton::Describe(TypeBuilder<UIStartGameButton>& type) {
    type.Base<Component>();
}

}  // namespace zemlin
