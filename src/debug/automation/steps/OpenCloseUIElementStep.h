#pragma once

#include <string>

#include "debug/automation/AutomationStep.h"
#include "engine/reflect/Enum.h"

namespace zemlin {

ENGINE_ENUM(UIElementType, Popup, Screen);

/// Opens a screen or a popup by name from the menu, waits, and closes it again: a visit of at least 0.6 s of frame time
/// and one skipped frame, which lets the element load and show.
class OpenCloseUIElementStep : public AutomationStep {
public:
    ENGINE_NESTED_ENUM(StepState, None, WaitingBeforeOpen, Open, Closed);

    static constexpr float DelayBefore = 0.2f;  ///< Seconds in the menu before opening.
    static constexpr float OpenTime = 0.2f;     ///< Seconds open.
    static constexpr float DelayAfter = 0.2f;   ///< Seconds after closing, before the step is done.

    OpenCloseUIElementStep(UIElementType type, std::string name) : _type(type), _name(std::move(name)) {}

    void Initialize() override { _currentState = StepState::WaitingBeforeOpen; }
    void Cleanup() override;
    void Update(float unscaledDeltaTime) override;

    UIElementType Type() const { return _type; }
    const std::string& Name() const { return _name; }

private:
    UIElementType _type;
    std::string _name;
    float _currentDuration = 0;
    StepState _currentState = StepState::None;
    bool _skipFrame = false;
};

}  // namespace zemlin
