/*
 * Moves a part down by the top safe-area offset, through its top anchor's offset if that anchor
 * has a target and through its local position otherwise.
 */
#include "ui/adjusters/TopCutOut.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/SafeArea.h"

namespace zemlin {

void LowerUnderTopCutOut(const Ref<SceneObject>& part) {
    if (!part) {
        return;
    }
    const Ref<Widget> widget = part->Get<Widget>();
    if (widget && widget->AnchorAt(Edge::Top).target) {
        // Subtracts from the current offset, so a further call lowers the part again.
        widget->SetAnchorOffset(Edge::Top, widget->AnchorAt(Edge::Top).offset - SafeArea::OFFSET_TOP());
        return;
    }
    Vec3 position = part->Node().LocalPosition();
    position.y -= static_cast<float>(SafeArea::OFFSET_TOP());
    part->Node().SetLocalPosition(position);
}

}  // namespace zemlin
