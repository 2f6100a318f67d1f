#include "ui/helpers/fitting/UIWidgetResizer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"

namespace zemlin {

ENGINE_REGISTER(UIWidgetResizer);

void UIWidgetResizer::Describe(TypeBuilder<UIWidgetResizer>& type) {
    type.Base<Component>().Field("_anchorBackground", &UIWidgetResizer::_anchorBackground);
}

void UIWidgetResizer::AdjustAnchorBackgroundToResolution() {
    // The screen controller's root is the one above every screen and popup.
    const Ref<WidgetRoot> root = WidgetRoot::Above(Node());
    if (!root || !_anchorBackground) {
        return;
    }
    _anchorBackground->SetHeight(root->Height() - PIXELS_OUTSIDE_THE_BACKGROUND);
}

}  // namespace zemlin
