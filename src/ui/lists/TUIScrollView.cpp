#include "ui/lists/TUIScrollView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Panel.h"
#include "ui/lists/ScrollView.h"

namespace zemlin {

ENGINE_REGISTER(TUIScrollView);

void TUIScrollView::Describe(TypeBuilder<TUIScrollView>& type) {
    type.Base<ScrollPane>().Field("scrollView", &TUIScrollView::scrollView);
}

Bounds TUIScrollView::ContentBounds() const {
    return scrollView ? scrollView->listViewBounds() : ScrollPane::ContentBounds();
}

bool TUIScrollView::ShouldMove() const {
    if (!staysIfContentFits) {
        return true;
    }
    const Vec3 size = ContentBounds().Size();
    const Vec2 clip = GetPanel()->ClipSize();
    return (MovesHorizontally() && size.x > clip.x) || (MovesVertically() && size.y > clip.y);
}

}  // namespace zemlin
