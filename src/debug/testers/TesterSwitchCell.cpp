/*
 * Draws a tester row's texts and switch for its subclasses, skipping any label or icon that the
 * template lacks.
 */
#include "debug/testers/TesterSwitchCell.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(TesterSwitchCell);

void TesterSwitchCell::Describe(TypeBuilder<TesterSwitchCell>& type) {
    type.Base<Component>()
        .Field("_title", &TesterSwitchCell::_title)
        .Field("_description", &TesterSwitchCell::_description)
        .Field("_offIcon", &TesterSwitchCell::_offIcon)
        .Field("_onIcon", &TesterSwitchCell::_onIcon);
}

void TesterSwitchCell::SetTexts(const std::string& title, const std::string& description) {
    if (_title) {
        _title->SetText(title);
    }
    if (_description) {
        _description->SetText(description);
    }
}

// Changes the icons only. `_currentIconState`, and with it `isOn`, is left for the subclass to
// keep in step.
void TesterSwitchCell::ShowSwitch(bool on) {
    if (_onIcon) {
        _onIcon->SetActive(on);
    }
    if (_offIcon) {
        _offIcon->SetActive(!on);
    }
}

// Differs from `ShowSwitch(false)`, which would leave the off icon showing.
void TesterSwitchCell::HideSwitch() {
    if (_onIcon) {
        _onIcon->SetActive(false);
    }
    if (_offIcon) {
        _offIcon->SetActive(false);
    }
}

}  // namespace zemlin
