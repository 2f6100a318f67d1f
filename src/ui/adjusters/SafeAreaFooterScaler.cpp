/*
 * Raises each footer item that is set by the bottom safe-area offset when the component starts, if
 * the screen is restricted.
 */
#include "ui/adjusters/SafeAreaFooterScaler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "foundation/application/SafeArea.h"

namespace zemlin {

ENGINE_REGISTER(SafeAreaFooterScaler);

void SafeAreaFooterScaler::Describe(TypeBuilder<SafeAreaFooterScaler>& type) {
    type.Base<Component>().Field("footerItems", &SafeAreaFooterScaler::footerItems);
}

void SafeAreaFooterScaler::WhenStarted() {
    // The lift adds to the current position, so a second run would raise the items twice.
    if (_hasOffsetButtons) {
        return;
    }
    if (SafeArea::IsRestricted()) {
        for (const Ref<Transform>& item : footerItems) {
            if (item) {
                item->SetLocalPosition(item->LocalPosition() + Vec3(0, SafeArea::OFFSET_BOTTOM(), 0));
            }
        }
    }
    _hasOffsetButtons = true;
}

}  // namespace zemlin
