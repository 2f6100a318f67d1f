/*
 * Fills the header from one payload: the title, an optional section title and at most one
 * character picture. The section title's row is made from its prefab when first needed, then kept
 * and restyled by later calls, whether they come through Setup or straight to SetupSegmentDivider.
 */
#include "ui/menus/store/cells/ShopHeader.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "foundation/scene/TransformUtility.h"
#include "ui/rendertextures/CharacterHeaderRenderTextureSetup.h"

namespace zemlin {

ENGINE_REGISTER(ShopHeader);

void ShopHeader::Describe(TypeBuilder<ShopHeader>& type) {
    type.Base<Component>()
        .Field("_headerLabel", &ShopHeader::_headerLabel)
        .Field("_trickyRenderTextureSetup", &ShopHeader::_trickyRenderTextureSetup)
        .Field("_kingRenderTextureSetup", &ShopHeader::_kingRenderTextureSetup)
        .Field("_zivudoRenderTextureSetup", &ShopHeader::_zivudoRenderTextureSetup)
        .Field("_segmentDividerPrefab", &ShopHeader::_segmentDividerPrefab);
}

void ShopHeader::Setup(const ShopHeaderPayload& payload) {
    if (_headerLabel) {
        _headerLabel->SetText(payload.headerText);
    }
    if (payload.segmentDividerPayload) {
        SetupSegmentDivider(*payload.segmentDividerPayload);
    }
    // Stays null for a character without a header picture, such as the payload's default, and then
    // nothing is set up.
    RenderTextureSetupBase* setup = nullptr;
    switch (payload.headerCharacter) {
        case CharacterId::king:
            setup = _kingRenderTextureSetup.Get();
            break;
        case CharacterId::zivudo:
            setup = _zivudoRenderTextureSetup.Get();
            break;
        case CharacterId::tricky:
            setup = _trickyRenderTextureSetup.Get();
            break;
        default:
            break;
    }
    if (setup) {
        setup->Setup(std::nullopt, true);
    }
}

void ShopHeader::SetupSegmentDivider(const SegmentDivider::SegmentDividerPayload& payload) {
    // The prefab is copied only while no divider is held, so a second call doesn't stack another
    // row.
    if (!_segmentDivider && _segmentDividerPrefab) {
        const Ref<SceneObject> row = Widgets::AddCopy(Owner(), _segmentDividerPrefab);
        if (row) {
            Reset(row->Node());
            const Ref<Widget> header = Owner().Get<Widget>();
            const float height = header ? static_cast<float>(header->Height()) : 0;
            // Measured from the header's middle down to its foot, then lifted: a height of 100
            // gives -50 + 2 = -48. Without a widget the height counts as 0 and the row sits at 2.
            row->Node().SetLocalPosition({0, -height * 0.5f + TITLE_LIFT, 0});
            _segmentDivider = row->Get<SegmentDivider>();
        }
    }
    if (_segmentDivider) {
        _segmentDivider->Setup(payload);
    }
}

}  // namespace zemlin
