#pragma once

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A button that turns one kind of touch, whichever `trigger` names, into a call of `Send`. Unlike
/// `UIButtonSender`, a press and its release are two triggers of their own.
class UIBasicButton : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<UIBasicButton>& type);

    ENGINE_NESTED_ENUM(Trigger, OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4);

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override;
    virtual void Send() {}

    Trigger trigger = Trigger::OnClick;
};

}  // namespace zemlin
