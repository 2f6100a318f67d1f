/*
 * Fills a list's title row in one call, with the label and the frame handled independently, so a
 * template may lack either.
 */
#include "ui/helpers/ListTitleComponentHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(ListTitleComponentHelper);

void ListTitleComponentHelper::Describe(TypeBuilder<ListTitleComponentHelper>& type) {
    type.Base<Component>()
        .Field("label", &ListTitleComponentHelper::label)
        .Field("_frameWidget", &ListTitleComponentHelper::_frameWidget);
}

void ListTitleComponentHelper::Setup(std::string_view text, Color color, int panelWidth, int fontSize) {
    if (label) {
        label->SetText(text);
        label->SetColor(color);
        // The default of -1 leaves the template's own font size; other values, 0 included, are
        // passed on.
        if (fontSize != KeepFontSize) {
            label->SetFontSize(fontSize);
        }
    }
    if (_frameWidget) {
        _frameWidget->SetWidth(panelWidth);
    }
}

}  // namespace zemlin
