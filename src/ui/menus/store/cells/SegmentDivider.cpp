/*
 * Applies a payload's title and colours to the row's label and band, skipping parts that aren't
 * set. Calling Setup again restyles the same row.
 */
#include "ui/menus/store/cells/SegmentDivider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/colors/ColorData.h"

namespace zemlin {

ENGINE_REGISTER(SegmentDivider);

void SegmentDivider::Describe(TypeBuilder<SegmentDivider>& type) {
    type.Base<Component>()
        .Field("_headerLabel", &SegmentDivider::_headerLabel)
        .Field("_background", &SegmentDivider::_background)
        .Field("_backgroundShadow", &SegmentDivider::_backgroundShadow);
}

void SegmentDivider::Setup(const SegmentDividerPayload& payload) {
    if (_headerLabel) {
        _headerLabel->SetText(payload.headerText);
        _headerLabel->SetColor(payload.textColor);
        _headerLabel->SetEffectColor(payload.textShadowColor);
    }
    if (_background) {
        _background->SetColor(payload.backgroundColor);
    }
    if (_backgroundShadow) {
        // The shadow's colour comes from the shared palette, not from the payload, so it is the
        // same whatever colour the band has.
        _backgroundShadow->SetColor(ColorData::instance()->shadow);
    }
}

}  // namespace zemlin
