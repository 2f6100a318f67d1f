/*
 * Snaps a panel's local position and clip region to whole units late in each frame, after that
 * frame's regular updates. Depth is left alone, and without a panel nothing happens.
 */
#include "ui/adjusters/PanelPixelFix.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"

namespace zemlin {

ENGINE_REGISTER(PanelPixelFix);

void PanelPixelFix::Describe(TypeBuilder<PanelPixelFix>& type) {
    type.Base<Component>().Field("panel", &PanelPixelFix::panel);
}

void PanelPixelFix::LateInFrame() {
    if (!panel) {
        return;
    }
    // Halves go to the even neighbour, so that a panel resting on one does not creep.
    const auto round = [](float value) { return std::nearbyint(value); };
    // With the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    Transform& node = panel->Node();
    const Vec3 position = node.LocalPosition();
    node.SetLocalPosition({round(position.x), round(position.y), position.z});
    const Vec2 centre = panel->ClipCentre();
    const Vec2 size = panel->ClipSize();
    const Vec2 roundedCentre(round(centre.x), round(centre.y));
    const Vec2 roundedSize(round(size.x), round(size.y));
    // The clip region is set only when rounding changed something, so a panel already on whole
    // units is not updated each frame.
    if (roundedCentre != centre || roundedSize != size) {
        panel->SetClipRegion(roundedCentre, roundedSize);
    }
}

}  // namespace zemlin
