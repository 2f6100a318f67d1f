#pragma once

#include <vector>

#include "engine/widgets/scroll/ScrollPane.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

namespace TScrollView {
class ScrollView;
}

/// The scroll pane of a recycling list. Only a few cells exist at a time, so it takes its limits from the list's
/// virtual bounds instead of from the widgets that are there. While something stands over the list's foot, such as an
/// invitation to log in, the list's end reaches up past it, so that its last rows can be scrolled into sight.
class TUIScrollView : public ScrollPane {
public:
    static void Describe(TypeBuilder<TUIScrollView>& type);

    Bounds ContentBounds() const override;
    /// Unlike the plain pane's, it allows nothing for a soft edge of the clip.
    bool ShouldMove() const override;

    /// Units of the view's foot that its shown covers hide; 0 while none shows.
    float FootReserve() const;

    Ref<TScrollView::ScrollView> scrollView;

private:
    std::vector<Ref<Widget>> _footCovers;  ///< What may stand over the list's foot, each shown or hidden by itself.
    /// Units kept clear above a shown cover's top, for what stands on its edge. Too small, and the last row ends up
    /// cut by it.
    float _footMargin = 0;
};

}  // namespace zemlin
