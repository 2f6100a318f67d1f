#include "ui/lists/TUIScrollView.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "ui/lists/ScrollView.h"

namespace zemlin {

ENGINE_REGISTER(TUIScrollView);

void TUIScrollView::Describe(TypeBuilder<TUIScrollView>& type) {
    type.Base<ScrollPane>()
        .Field("scrollView", &TUIScrollView::scrollView)
        .Field("_footCovers", &TUIScrollView::_footCovers)
        .Field("_footMargin", &TUIScrollView::_footMargin);
}

Bounds TUIScrollView::ContentBounds() const {
    Bounds bounds = scrollView ? scrollView->listViewBounds() : ScrollPane::ContentBounds();
    // Grown downwards only, so that the list still starts at the view's top.
    const float reserve = FootReserve();
    bounds.centre.y -= reserve / 2;
    bounds.extents.y += reserve / 2;
    return bounds;
}

float TUIScrollView::FootReserve() const {
    if (!MovesVertically()) {
        return 0;
    }
    // Both the covers and the view stay where they are while the list scrolls, so the distance between them holds.
    const float bottom = GetPanel()->FinalClip().Min().y;
    float reserve = 0;
    for (const Ref<Widget>& cover : _footCovers) {
        if (!cover || !cover->Owner().IsActive()) {
            continue;
        }
        const float top = TransformPoint(Node().WorldToLocal(), cover->WorldCorners()[2]).y;
        reserve = std::max(reserve, top - bottom + _footMargin);
    }
    return reserve;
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
