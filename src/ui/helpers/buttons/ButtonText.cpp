/*
 * Paints a label's text and effect from an active or an inactive pair of colours, chosen by
 * whether the button's collider is enabled.
 */
#include "ui/helpers/buttons/ButtonText.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(ButtonText);

void ButtonText::Describe(TypeBuilder<ButtonText>& type) {
    type.Base<Component>()
        .Field("_label", &ButtonText::_label)
        .Field("_collider", &ButtonText::_collider)
        .Field("_activeColor", &ButtonText::_activeColor)
        .Field("_activeEffectColor", &ButtonText::_activeEffectColor)
        .Field("_inactiveColor", &ButtonText::_inactiveColor)
        .Field("_inactiveEffectColor", &ButtonText::_inactiveEffectColor);
}

void ButtonText::Refresh() {
    if (!_label || !_collider) {
        return;
    }
    // The collider is read only here, so it has to be switched before Refresh is called.
    const bool pressable = _collider->Enabled();
    _label->SetColor(pressable ? _activeColor : _inactiveColor);
    _label->SetEffectColor(pressable ? _activeEffectColor : _inactiveEffectColor);
}

// Whatever the label shows now becomes the active pair, so call this before Refresh has painted it
// inactive.
void ButtonText::TakeActiveColorFromWidget() {
    if (_label) {
        _activeColor = _label->GetColor();
        _activeEffectColor = _label->EffectColor();
    }
}

}  // namespace zemlin
