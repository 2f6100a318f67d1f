/*
 * Keeps a second label behind the front one as its shadow. References, depth and name are set at
 * creation, and the shadow's object is switched on and off with this component. With
 * updateDynamically set, each frame also copies text, colours, depth and position from the front
 * label and the fields.
 */
#include "ui/helpers/UITextShadowHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(UITextShadowHelper);

void UITextShadowHelper::Describe(TypeBuilder<UITextShadowHelper>& type) {
    type.Base<Component>()
        .Field("shadowLabel", &UITextShadowHelper::shadowLabel)
        .Field("frontColor", &UITextShadowHelper::frontColor)
        .Field("shadowColor", &UITextShadowHelper::shadowColor)
        .Field("shadowOffset", &UITextShadowHelper::shadowOffset)
        .Field("updateDynamically", &UITextShadowHelper::updateDynamically);
}

void UITextShadowHelper::WhenCreated() {
    TakeReferences();
    if (shadowLabel && _frontLabel) {
        // One depth below the front label: a front at 5 puts the shadow at 4.
        shadowLabel->SetDepth(_frontLabel->Depth() - 1);
        NameShadow();
    }
}

void UITextShadowHelper::TakeReferences() {
    _frontLabel = Owner().Get<Label>();
    _frontTransform = &Node();
    _shadowTransform = shadowLabel ? Ref<Transform>(&shadowLabel->Node()) : nullptr;
}

// Callers must have checked shadowLabel, which is used here without a test.
void UITextShadowHelper::NameShadow() {
    const std::string name = Owner().Name() + "Shadow";
    if (shadowLabel->Owner().Name() != name) {
        shadowLabel->Owner().SetName(name);
    }
}

void UITextShadowHelper::WhenEnabled() {
    if (shadowLabel) {
        shadowLabel->Owner().SetActive(true);
    }
}

void UITextShadowHelper::WhenDisabled() {
    if (shadowLabel) {
        shadowLabel->Owner().SetActive(false);
    }
}

void UITextShadowHelper::EachFrame() {
    // Runs even when updateDynamically is off. Dropping the reference makes the error log once and
    // stops UpdateText from treating one label as both front and shadow.
    if (shadowLabel && shadowLabel == _frontLabel) {
        QuexDebug::LogError("front and shadow label are the same!", this);
        shadowLabel = nullptr;
    }
    if (!updateDynamically) {
        return;
    }
    // Lets a shadow label assigned after creation be picked up.
    if (!_shadowTransform) {
        TakeReferences();
    }
    UpdateText();
}

void UITextShadowHelper::UpdateText() {
    if (!shadowLabel || !_frontLabel) {
        return;
    }
    // Values are compared before they are set, so a frame without changes sets no text, colour or
    // depth.
    if (_frontLabel->GetColor() != frontColor) {
        _frontLabel->SetColor(frontColor);
    }
    if (_frontLabel->EffectColor() != shadowColor) {
        _frontLabel->SetEffectColor(shadowColor);
    }
    if (shadowLabel->Text() != _frontLabel->Text()) {
        shadowLabel->SetText(_frontLabel->Text());
    }
    if (shadowLabel->GetColor() != shadowColor) {
        shadowLabel->SetColor(shadowColor);
    }
    if (shadowLabel->Depth() != _frontLabel->Depth() - 1) {
        shadowLabel->SetDepth(_frontLabel->Depth() - 1);
    }
    NameShadow();
    // Written every frame, in local coordinates: a front at (10, 20, 0) with offset (2, -2, 0)
    // puts the shadow at (12, 18, 0), which lines up when both nodes share a parent.
    shadowLabel->Node().SetLocalPosition(_frontLabel->Node().LocalPosition() + shadowOffset);
}

}  // namespace zemlin
