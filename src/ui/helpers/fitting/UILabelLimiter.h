#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// Ends a label that does not fit with "...", in place of the characters that would be cut off.
class UILabelLimiter : public Component {
public:
    static void Describe(TypeBuilder<UILabelLimiter>& type);

    void LimitLabel();

private:
    void WhenCreated() override;
    void WhenStarted() override { LimitLabel(); }

    Ref<Label> _label;
};

}  // namespace zemlin
