#pragma once

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The base of buttons that act on hover, press or click, whichever `trigger` names. Subclasses say what they do in
/// `Send`; a release is theirs to act on too.
class UIButtonSender : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<UIButtonSender>& type);

    ENGINE_NESTED_ENUM(Trigger, OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4);

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override;
    virtual void Send() {}
    virtual void Send(bool /*isPressed*/) {}

    Trigger trigger = Trigger::OnClick;
};

}  // namespace zemlin
