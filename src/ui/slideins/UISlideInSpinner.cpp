/*
 * Shows a message and turns a wheel in fixed steps, with EachFrame gathering frame time and moving
 * the transform that WhenCreated took from the spinner.
 */
#include "ui/slideins/UISlideInSpinner.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(UISlideInSpinner);

void UISlideInSpinner::Describe(TypeBuilder<UISlideInSpinner>& type) {
    type.Base<UISlideIn>()
        .Field("_messageLabel", &UISlideInSpinner::_messageLabel)
        .Field("_spinner", &UISlideInSpinner::_spinner)
        .Field("_singleStepRotation", &UISlideInSpinner::_singleStepRotation);
}

void UISlideInSpinner::WhenCreated() {
    if (_spinner) {
        _cachedSpinnerTransform = &_spinner->Node();
    }
}

void UISlideInSpinner::SetupSlidein(const std::string& message) {
    Owner().SetActive(true);
    if (_messageLabel) {
        _messageLabel->SetText(message);
    }
    SlideIn();
}

void UISlideInSpinner::EachFrame() {
    _currentDuration += Time::Delta();
    if (_currentDuration <= SINGLE_STEP_THRESHOLD) {
        return;
    }
    _currentStep = (_currentStep + 1) % STEP_COUNT;
    if (_cachedSpinnerTransform) {
        _cachedSpinnerTransform->SetLocalRotation(_cachedSpinnerTransform->LocalRotation() *
                                                  FromEuler(_singleStepRotation));
    }
    // Subtracting rather than resetting keeps the remainder: 0.08 and a frame of 0.05 make 0.13,
    // which gives one step and leaves 0.03. After a long frame the surplus is worked off at one
    // step per frame.
    _currentDuration -= SINGLE_STEP_THRESHOLD;
}

}  // namespace zemlin
