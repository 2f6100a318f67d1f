/*
 * Applies a sprite, a text and two label colours to one tier box, and scales the box for its
 * pulse.
 */
#include "ui/menus/store/upgrades/UpgradeTierHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace zemlin {

ENGINE_REGISTER(UpgradeTierHelper);

void UpgradeTierHelper::Describe(TypeBuilder<UpgradeTierHelper>& type) {
    type.Base<Component>().Field("_sprite", &UpgradeTierHelper::_sprite).Field("_label", &UpgradeTierHelper::_label);
}

void UpgradeTierHelper::Setup(const UpgradeTierPayload& payload) {
    if (_sprite) {
        _sprite->SetSpriteName(payload.tierSpriteName);
    }
    if (_label) {
        // Set even when empty, so a box that is reused for another state loses its old duration.
        _label->SetText(payload.tierText);
        _label->SetColor(payload._labelColor);
        _label->SetEffectColor(payload._labelEffectColor);
    }
}

void UpgradeTierHelper::SetScale(float scale) {
    // Replaces the scale instead of multiplying it, so calls on successive frames do not add up.
    Node().SetLocalScale({scale, scale, scale});
}

}  // namespace zemlin
