/*
 * Registers the look of a limited-deal cell with the reflection system, pairing each member of the
 * struct with a name so that it can be read from data by that name.
 */
#include "ui/menus/store/events/ShopEventContainerCellAppearancePayload.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(ShopEventContainerCellAppearancePayload);

void ShopEventContainerCellAppearancePayload::Describe(TypeBuilder<ShopEventContainerCellAppearancePayload>& type) {
    using Payload = ShopEventContainerCellAppearancePayload;
    // Each string is the key of the member beside it, so the two change together, and a member
    // added to the struct needs an entry here to be known. The defaults stay in the struct's own
    // initialisers.
    type.Field("fillTopColor", &Payload::fillTopColor)
        .Field("fillBottomColor", &Payload::fillBottomColor)
        .Field("titleColor", &Payload::titleColor)
        .Field("titleEffectColor", &Payload::titleEffectColor)
        .Field("subtitleColor", &Payload::subtitleColor)
        .Field("subtitleEffectColor", &Payload::subtitleEffectColor)
        .Field("boardThemeColor", &Payload::boardThemeColor)
        .Field("boardThemeEffectColor", &Payload::boardThemeEffectColor)
        .Field("bannerColorTop", &Payload::bannerColorTop)
        .Field("bannerColorBottom", &Payload::bannerColorBottom)
        .Field("bannerTextColor", &Payload::bannerTextColor)
        .Field("canBeWide", &Payload::canBeWide)
        .Field("buttonAction", &Payload::buttonAction)
        .Field("popupID", &Payload::popupID)
        .Field("cellPriority", &Payload::cellPriority);
}

}  // namespace zemlin
