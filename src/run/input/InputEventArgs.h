#pragma once

#include <string>

#include "engine/input/KeyboardKey.h"
#include "foundation/UsingEngine.h"
#include "run/input/InputType.h"

namespace zemlin {

/// One input event, stamped with the seconds since the level was loaded when it was made.
class InputEventArgs {
public:
    explicit InputEventArgs(zemlin::InputType inputType);
    InputEventArgs(zemlin::InputType inputType, KeyboardKey keyCode);

    zemlin::InputType InputType() const { return _inputType; }
    float TimeStamp() const { return _timeStamp; }
    /// `None` for touches.
    KeyboardKey KeyCode() const { return _keyCode; }

    std::string ToString() const;

private:
    zemlin::InputType _inputType;
    float _timeStamp;
    KeyboardKey _keyCode;
};

}  // namespace zemlin
