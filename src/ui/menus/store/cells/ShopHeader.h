#pragma once

#include <optional>
#include <string>

#include "data/catalogues/CharacterId.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/menus/store/cells/SegmentDivider.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class KingHeaderRenderTextureSetup;
class TrickyHeaderRenderTextureSetup;
class ZivudoHeaderRenderTextureSetup;

/// The first row of the store and the upgrade screen: the screen's title beside a character, with the first section's
/// title across its foot.
class ShopHeader : public Component {
public:
    struct ShopHeaderPayload {
        std::string headerText;  ///< Already in the player's language.
        std::optional<SegmentDivider::SegmentDividerPayload> segmentDividerPayload;
        CharacterId headerCharacter = CharacterId::slick;  ///< King, Zivudo or Tricky; any other shows none.
    };

    static void Describe(TypeBuilder<ShopHeader>& type);

    void Setup(const ShopHeaderPayload& payload);
    void SetupSegmentDivider(const SegmentDivider::SegmentDividerPayload& payload);

    Ref<SegmentDivider> segmentDivider() const { return _segmentDivider; }

private:
    static constexpr float TITLE_LIFT = 2;  ///< Units the title row sits above the header's foot.

    Ref<Label> _headerLabel;
    Shared<TrickyHeaderRenderTextureSetup> _trickyRenderTextureSetup;
    Shared<KingHeaderRenderTextureSetup> _kingRenderTextureSetup;
    Shared<ZivudoHeaderRenderTextureSetup> _zivudoRenderTextureSetup;
    Ref<SceneObject> _segmentDividerPrefab;
    Ref<SegmentDivider> _segmentDivider;
};

}  // namespace zemlin
