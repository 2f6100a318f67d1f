/*
 * Sets one widget's width on every frame to the largest width in a list plus an offset, so it
 * follows widgets that change while shown.
 */
#include "ui/helpers/fitting/AnchorWidthResizerHelper.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"

namespace zemlin {

ENGINE_REGISTER(AnchorWidthResizerHelper);

void AnchorWidthResizerHelper::Describe(TypeBuilder<AnchorWidthResizerHelper>& type) {
    type.Base<Component>()
        .Field("_myWidget", &AnchorWidthResizerHelper::_myWidget)
        .Field("_allWidgets", &AnchorWidthResizerHelper::_allWidgets)
        .Field("_offset", &AnchorWidthResizerHelper::_offset);
}

void AnchorWidthResizerHelper::WhenCreated() {
    if (!_myWidget) {  // Content that leaves it out means the widget beside this component.
        _myWidget = Owner().Get<Widget>();
    }
}

void AnchorWidthResizerHelper::EachFrame() {
    if (!_myWidget || _allWidgets.empty()) {
        return;
    }
    // Widths of 80 and 120 with an offset of 20 give 140. Empty entries are skipped, and a list of
    // nothing else leaves the offset alone.
    int widest = 0;
    for (const Ref<Widget>& widget : _allWidgets) {
        if (widget) {
            widest = std::max(widest, widget->Width());
        }
    }
    _myWidget->SetWidth(widest + _offset);
}

}  // namespace zemlin
