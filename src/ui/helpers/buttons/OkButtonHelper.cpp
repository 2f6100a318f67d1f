/*
 * Looks the button's text up again each time the component is enabled, so a language changed in
 * between shows at the next opening.
 */
#include "ui/helpers/buttons/OkButtonHelper.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(OkButtonHelper);

void OkButtonHelper::Describe(TypeBuilder<OkButtonHelper>& type) {
    type.Base<Component>().Field("_okButtonLabel", &OkButtonHelper::_okButtonLabel);
}

void OkButtonHelper::WhenEnabled() {
    if (_okButtonLabel) {
        _okButtonLabel->SetText(Strings::Get("OK"));
    }
}

}  // namespace zemlin
