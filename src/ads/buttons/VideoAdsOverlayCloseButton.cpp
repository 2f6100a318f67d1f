/*
 * Shifts its widget once at start on screens with a restricted safe area; a second run would shift
 * it again.
 */
#include "ads/buttons/VideoAdsOverlayCloseButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/SafeArea.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(VideoAdsOverlayCloseButton);

void VideoAdsOverlayCloseButton::Describe(TypeBuilder<VideoAdsOverlayCloseButton>& type) {
    type.Base<Component>();
}

void VideoAdsOverlayCloseButton::WhenStarted() {
    if (!SafeArea::IsRestricted()) {
        return;
    }
    const Ref<Widget> widget = Owner().Get<Widget>();
    if (!widget) {
        QuexDebug::LogError("Error getting close button on VideoAdsOverlayCloseButton!");
        return;
    }
    // Both edges move equally, which keeps the height: offsets 50 and -50 with a 44 inset become 6
    // and -94.
    for (const Edge edge : {Edge::Top, Edge::Bottom}) {
        widget->SetAnchorOffset(edge, widget->AnchorAt(edge).offset - SafeArea::OFFSET_TOP());
    }
}

}  // namespace zemlin
