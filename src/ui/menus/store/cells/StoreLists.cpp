#include "ui/menus/store/cells/StoreLists.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/SafeArea.h"
#include "ui/UIScreenController.h"

namespace zemlin {

void StoreLists::AddSpacer(SceneObject& parent, int height) {
    parent.AddChild("Spacer").Add<Widget>()->SetSize(SPACER_WIDTH, height);
}

void StoreLists::FitToSafeArea(Panel& panel) {
    if (!SafeArea::IsRestricted()) {
        return;
    }
    const float top = static_cast<float>(SafeArea::OFFSET_TOP());
    const float bottom = static_cast<float>(SafeArea::OFFSET_BOTTOM());
    panel.SetClipRegion(panel.ClipCentre() + Vec2(0, (bottom - top) / 2), panel.ClipSize() - Vec2(0, top + bottom));
}

void StoreLists::PushPopup(std::string_view name) {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->PushPopup(name);
    }
}

void StoreLists::PushCelebrationPopup() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->PushCelebrationPopup();
    }
}

}  // namespace zemlin
