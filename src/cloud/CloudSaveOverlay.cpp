/*
 * Puts text into the overlay's label, which the component exposes to reflection as its field;
 * TestLabel also goes through UpdateLabel, which checks that the label is there.
 */
#include "cloud/CloudSaveOverlay.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(CloudSaveOverlay);

void CloudSaveOverlay::Describe(TypeBuilder<CloudSaveOverlay>& type) {
    type.Base<Component>().Field("_titleLabel", &CloudSaveOverlay::_titleLabel);
}

void CloudSaveOverlay::UpdateLabel(const std::string& text) {
    if (_titleLabel) {
        _titleLabel->SetText(text);
    }
}

void CloudSaveOverlay::TestLabel() {
    UpdateLabel(Strings::Get("CLOUDSAVE_OVERLAY_TEXT"));
}

}  // namespace zemlin
