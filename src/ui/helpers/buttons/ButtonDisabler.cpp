/*
 * Switches off the widget's whole owner object on press, switches it on at release, and does
 * nothing while no widget is assigned.
 */
#include "ui/helpers/buttons/ButtonDisabler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"

namespace zemlin {

ENGINE_REGISTER(ButtonDisabler);

void ButtonDisabler::Describe(TypeBuilder<ButtonDisabler>& type) {
    type.Base<Component>().Field("_widget", &ButtonDisabler::_widget);
}

void ButtonDisabler::OnPress(bool isPressed) {
    if (_widget) {
        _widget->Owner().SetActive(!isPressed);
    }
}

}  // namespace zemlin
