/*
 * Stamps an input event with the scene-load clock at construction; the form without a key
 * delegates with `None`, so the stamp is taken in one place for both.
 */
#include "run/input/InputEventArgs.h"

#include "engine/runtime/text/Format.h"
#include "engine/scene/Time.h"

namespace zemlin {

InputEventArgs::InputEventArgs(zemlin::InputType inputType) : InputEventArgs(inputType, KeyboardKey::None) {}

InputEventArgs::InputEventArgs(zemlin::InputType inputType, KeyboardKey keyCode)
    : _inputType(inputType), _timeStamp(Time::SinceSceneLoad()), _keyCode(keyCode) {}

std::string InputEventArgs::ToString() const {
    return Format("[InputEventArgs: InputType={0}, TimeStamp={1}, KeyCode={2}]", _inputType, _timeStamp, _keyCode);
}

}  // namespace zemlin
