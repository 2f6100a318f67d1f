/*
 * Puts a carousel's strip, panel and selection back to the start, skipping each step whose part is
 * absent.
 */
#include "ui/lists/CarouselReset.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/scroll/Spring.h"
#include "ui/lists/CenterOnChild.h"

namespace zemlin {

void ResetCarousel(const Ref<SceneObject>& strip, const Ref<Panel>& panel, const Ref<CenterOnChild>& centerer) {
    if (strip) {
        Transform& node = strip->Node();
        node.SetLocalPosition(Vec3(0, node.LocalPosition().y, node.LocalPosition().z));
    }
    if (panel) {
        panel->Node().SetLocalPosition(Vec3(0));
        panel->SetClipOffset(Vec2(0));
        // A spring left running would pull the panel away from zero again.
        if (const Ref<Spring> spring = panel->Owner().Get<Spring>()) {
            DestroyNow(spring);
        }
    }
    if (centerer) {
        // Raises a selection event even when nothing was selected.
        centerer->ClearCenterObject();
    }
}

}  // namespace zemlin
