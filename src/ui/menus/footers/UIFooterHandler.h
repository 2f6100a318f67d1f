#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class UIButtonOverlayOff;

/// The four buttons of a menu screen's footer. The screen puts one of the last three into the selected state.
class UIFooterHandler : public Component {
public:
    static void Describe(TypeBuilder<UIFooterHandler>& type);

    /// Shows the daily gift's sticker on the store button while the gift is due, on the screens that lead to it.
    void HandleStickers();

    Ref<UIButtonOverlayOff> button0;  ///< Never the selected one.
    Ref<UIButtonOverlayOff> button1;
    Ref<UIButtonOverlayOff> button2;
    Ref<UIButtonOverlayOff> button3;
    /// Absent on footers without a store button.
    Ref<SceneObject> shopDailyGift;
};

}  // namespace zemlin
