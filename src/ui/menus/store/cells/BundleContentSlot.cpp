/*
 * Writes an amount, given as finished text, into the slot's label, and does nothing while no label
 * is set.
 */
#include "ui/menus/store/cells/BundleContentSlot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(BundleContentSlot);

void BundleContentSlot::Describe(TypeBuilder<BundleContentSlot>& type) {
    type.Base<Component>().Field("amountField", &BundleContentSlot::amountField);
}

void BundleContentSlot::UpdateAmount(std::string_view amount) {
    if (amountField) {
        amountField->SetText(amount);
    }
}

}  // namespace zemlin
