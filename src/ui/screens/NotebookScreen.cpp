/*
 * Raises the background's bottom edge by the safe-area offset on a restricted display.
 */
#include "ui/screens/NotebookScreen.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/SafeArea.h"

namespace zemlin {

ENGINE_REGISTER(NotebookScreen);

void NotebookScreen::Describe(TypeBuilder<NotebookScreen>& type) {
    type.Base<UIScreen>().Field("_background", &NotebookScreen::_background);
}

void NotebookScreen::AdjustToResolution() {
    if (_safeAreaAdjusted || !_background || !SafeArea::IsRestricted()) {
        return;
    }
    // The offset adds to the present one, so the flag set below keeps a later call from lifting
    // the edge again.
    _background->SetAnchorOffset(Edge::Bottom, _background->AnchorAt(Edge::Bottom).offset + SafeArea::OFFSET_BOTTOM());
    _safeAreaAdjusted = true;
}

}  // namespace zemlin
