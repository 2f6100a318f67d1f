/*
 * Each helper tests its reference once and forwards the values to the widget or layout, so callers
 * can pass optional template parts without a check of their own.
 */
#include "ui/helpers/IfSet.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/layout/Layout.h"

namespace zemlin {

void SetText(const Ref<Label>& label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

void SetColor(const Ref<Sprite>& sprite, Color color) {
    if (sprite) {
        sprite->SetColor(color);
    }
}

void SetColor(const Ref<Label>& label, Color color) {
    if (label) {
        label->SetColor(color);
    }
}

void SetColors(const Ref<Label>& label, Color color, Color effect) {
    if (label) {
        label->SetColor(color);
        label->SetEffectColor(effect);
    }
}

// Passes true to the layout, whereas RibbonHelper calls Align without an argument.
void Align(const Ref<Layout>& layout) {
    if (layout) {
        layout->Align(true);
    }
}

void EnableSprite(const Ref<Sprite>& sprite, bool enabled) {
    if (sprite) {
        sprite->SetEnabled(enabled);
    }
}

}  // namespace zemlin
