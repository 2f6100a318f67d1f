#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// Gives a label a hard drop shadow: a second label, one depth below, that copies its text at an offset.
class UITextShadowHelper : public Component {
public:
    static void Describe(TypeBuilder<UITextShadowHelper>& type);

    void UpdateNow() { UpdateText(); }

    Ref<Label> shadowLabel;
    Color frontColor = Color::WHITE;
    Color shadowColor{1, 0, 1, 1};  ///< Magenta, so that a template that forgot to set it shows at once.
    Vec3 shadowOffset{0, 0, 0};
    bool updateDynamically = false;  ///< Copies every frame, for labels whose text changes.

private:
    void WhenCreated() override;
    void WhenStarted() override { UpdateText(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;

    void TakeReferences();
    void UpdateText();
    void NameShadow();

    Ref<Label> _frontLabel;
    Ref<Transform> _frontTransform;
    Ref<Transform> _shadowTransform;
};

}  // namespace zemlin
