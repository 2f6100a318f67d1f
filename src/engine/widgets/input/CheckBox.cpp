/*
 * Holds a value that a click flips, fades the mark to match and tells listeners when the value
 * really changes.
 */
#include "engine/widgets/input/CheckBox.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/tweens/Tweens.h"

namespace engine {

namespace {

constexpr float FADE_TIME = 0.15f;

}  // namespace

ENGINE_REGISTER(CheckBox);

void CheckBox::Describe(TypeBuilder<CheckBox>& type) {
    type.Base<Component>()
        .Field("on", &CheckBox::_isOn)
        .Field("mark", &CheckBox::_mark)
        .Field("onChange", &CheckBox::_onChange);
}

void CheckBox::SetOn(bool isOn) {
    // Setting the value it already has is silent, so a handler that echoes it back doesn't start a
    // loop.
    if (std::exchange(_isOn, isOn) == isOn) {
        return;
    }
    ShowMark(IsActiveAndEnabled() ? FADE_TIME : 0);
    OnChanged.Raise(isOn);
    for (const BoundHandler& handler : _onChange) {
        handler.Call(this);
    }
}

void CheckBox::OnClick() {
    // Disabling stops clicks only; code can still call `SetOn`.
    if (Enabled()) {
        SetOn(!_isOn);
    }
}

void CheckBox::ShowMark(float seconds) {
    if (_mark) {
        AlphaTween::Start(*_mark, seconds, _isOn ? 1 : 0);
    }
}

}  // namespace engine
