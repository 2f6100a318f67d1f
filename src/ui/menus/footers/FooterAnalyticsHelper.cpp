/*
 * Logs a tap on the button as a Flurry event with one parameter, the button's name, which comes in
 * through the reflected field.
 */
#include "ui/menus/footers/FooterAnalyticsHelper.h"

#include "analytics/Flurry.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(FooterAnalyticsHelper);

void FooterAnalyticsHelper::Describe(TypeBuilder<FooterAnalyticsHelper>& type) {
    type.Base<Component>().Field("_buttonName", &FooterAnalyticsHelper::_buttonName);
}

void FooterAnalyticsHelper::OnClick() {
    Flurry::LogEventWithAParameter("FooterButtonClicked", "button_name", _buttonName);
}

}  // namespace zemlin
