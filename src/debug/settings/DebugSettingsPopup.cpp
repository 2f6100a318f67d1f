/*
 * Registers the popup for reflection as a plain UIPopup, with no fields or handlers added.
 */
#include "debug/settings/DebugSettingsPopup.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(DebugSettingsPopup);

void DebugSettingsPopup::Describe(TypeBuilder<DebugSettingsPopup>& type) {
    type.Base<UIPopup>();
}

}  // namespace zemlin
