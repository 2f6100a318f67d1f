#pragma once

#include "engine/widgets/scroll/ScrollPane.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

namespace TScrollView {
class ScrollView;
}

/// The scroll pane of a recycling list. Only a few cells exist at a time, so it takes its limits from the list's
/// virtual bounds instead of from the widgets that are there.
class TUIScrollView : public ScrollPane {
public:
    static void Describe(TypeBuilder<TUIScrollView>& type);

    Bounds ContentBounds() const override;
    /// Unlike the plain pane's, it allows nothing for a soft edge of the clip.
    bool ShouldMove() const override;

    Ref<TScrollView::ScrollView> scrollView;
};

}  // namespace zemlin
