/*
 * Helpers shared by list screens: they add rows to a parent, fit a scrolling panel to the device
 * and open another screen on a chosen item. They keep no state of their own; the two Show methods
 * leave their choice in the target screen's fields.
 */
#include "ui/menus/store/cells/StoreLists.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "foundation/application/SafeArea.h"
#include "ui/Navigation.h"
#include "ui/UIScreenController.h"
#include "ui/menus/boards/BoardScreenManager.h"
#include "ui/menus/characters/CharacterScreen.h"

namespace zemlin {

void StoreLists::AddSpacer(SceneObject& parent, int height) {
    parent.AddChild("Spacer").Add<Widget>()->SetSize(SPACER_WIDTH, height);
}

void StoreLists::AddSegmentDivider(SceneObject& parent, const Ref<SceneObject>& divider,
                                   const SegmentDivider::SegmentDividerPayload& payload) {
    if (!divider) {
        return;
    }
    const Ref<SceneObject> row = Widgets::AddCopy(parent, divider);
    if (const Ref<SegmentDivider> title = row ? row->Get<SegmentDivider>() : nullptr) {
        title->Setup(payload);
    }
}

// Grows the clip region by the height beyond the design, less the safe area's insets. With 200
// extra units and insets of 60 above and 40 below, it grows by 100 and its centre moves by -10.
// Call it once per panel: it starts from the current region, so a second call would add the
// difference again.
void StoreLists::FitToScreen(Panel& panel, Transform& rows) {
    const Ref<WidgetRoot> root = WidgetRoot::Above(panel.Node());
    float taller = root ? static_cast<float>(root->Height() - DESIGN_HEIGHT) : 0;
    float lower = 0;
    if (SafeArea::IsRestricted()) {
        taller -= static_cast<float>(SafeArea::OFFSET_TOP() + SafeArea::OFFSET_BOTTOM());
        lower = static_cast<float>(SafeArea::OFFSET_BOTTOM() - SafeArea::OFFSET_TOP()) / 2;
    }
    const Vec2 centre = panel.ClipCentre() + Vec2(0, lower);
    const Vec2 size = panel.ClipSize() + Vec2(0, taller);
    panel.SetClipRegion(centre, size);
    const Vec3 position = rows.LocalPosition();
    // Puts the rows' origin on the region's top edge, keeping x and z.
    rows.SetLocalPosition({position.x, centre.y + size.y / 2, position.z});
}

bool StoreLists::HasPopup(std::string_view name) {
    return Resources::Exists(std::string(UIScreenController::POPUP_RESOURCE_PATH) + std::string(name));
}

void StoreLists::ShowOnCharacterScreen(CharacterId character) {
    // The choice is stored before the push, so it is in place when the screen opens.
    CharacterScreen::externalSelectedCharacter = character;
    CharacterScreen::externalForceCenterOnCharacter = true;
    Navigation::PushScreen("CharacterScreen");
}

void StoreLists::ShowOnBoardScreen(BoardId board) {
    BoardScreenManager& boards = BoardScreenManager::Instance();
    boards.forceSpecificBoard = board;
    boards.forceCenterOnSpecificBoard = true;
    Navigation::PushScreen("BoardScreen");
}

}  // namespace zemlin
