#include "ui/popups/UIPopup.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "foundation/application/SafeArea.h"
#include "ui/Navigation.h"
#include "ui/popups/PopupScheme.h"

namespace zemlin {

ENGINE_REGISTER(UIPopup);
ENGINE_REGISTER(PopupTemplate);

namespace {

constexpr float TOP_BAR_HEIGHT = 26;  ///< Units; the popups' usual offset of half of it centres them below the bar.
constexpr float END_MARGIN = 12;      ///< Units kept clear above and below, so that no frame seems to touch an edge.
constexpr float SIDE_MARGIN = 2;      ///< Units at each side; the wide popups come this close on a 320 wide screen.
constexpr float SMALLEST_FIT = 0.5f;  ///< Below this a body would be unreadable; it is cut instead.

}  // namespace

void UIPopup::Describe(TypeBuilder<UIPopup>& type) {
    type.Base<UIScreen>().Handler("ClosePopup", &UIPopup::ClosePopup);
}

// Not through the virtual `ClosePopup`: a popup that answers the back key in its own way overrides both.
void PopupTemplate::Describe(TypeBuilder<PopupTemplate>& type) {
    type.Base<UIPopup>();
}

void UIPopup::BackButtonPressed() {
    Navigation::ClosePopup();
}

void UIPopup::ClosePopup() {
    Navigation::ClosePopup();
}

void FitToScreen(UIScreen& popup) {
    const Ref<Transform> body = PopupScheme::TryFindChild(popup.Node(), {"BGFill"});
    if (!body || !body->Parent() || !WidgetRoot::Above(*body)) {
        return;
    }
    const Transform& space = *body->Parent();
    body->SetLocalScale({1, 1, 1});
    const Bounds drawn = Widgets::Measure(*body, space);
    const Rect screen = WidgetRoot::ScreenIn(space);
    float top = screen.y + screen.height - END_MARGIN;
    float bottom = screen.y + END_MARGIN;
    if (SafeArea::IsRestricted()) {
        top -= static_cast<float>(SafeArea::OFFSET_TOP());
        bottom += static_cast<float>(SafeArea::OFFSET_BOTTOM());
    }
    if (popup.ShouldShowTopBar()) {
        top -= TOP_BAR_HEIGHT;
    }
    const float left = screen.x + SIDE_MARGIN;
    const float right = screen.x + screen.width - SIDE_MARGIN;
    // Each side allows the scale that brings the body's farthest point on that side to its limit.
    const Vec3 origin = body->LocalPosition();
    const Vec3 low = drawn.Min() - origin;
    const Vec3 high = drawn.Max() - origin;
    float scale = 1;
    const auto limit = [&scale](float reach, float room) {
        if (reach > room) {
            scale = std::min(scale, room / reach);
        }
    };
    limit(high.y, top - origin.y);
    limit(-low.y, origin.y - bottom);
    limit(high.x, right - origin.x);
    limit(-low.x, origin.x - left);
    scale = std::max(scale, SMALLEST_FIT);
    body->SetLocalScale({scale, scale, 1});
}

}  // namespace zemlin
