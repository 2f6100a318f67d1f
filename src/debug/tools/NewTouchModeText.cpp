/*
 * Publishes its own scene object through the static `text` and hides it until other code shows it.
 */
#include "debug/tools/NewTouchModeText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

ENGINE_REGISTER(NewTouchModeText);

void NewTouchModeText::Describe(TypeBuilder<NewTouchModeText>& type) {
    type.Base<Component>();
}

void NewTouchModeText::WhenCreated() {
    text = Owner();
    text->SetActive(false);
}

}  // namespace zemlin
