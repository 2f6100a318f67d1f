/*
 * Reports unmatched list entries and switches the colliders through which touches drag a list.
 */
#include "ui/social/CellLook.h"

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

void LogNoCellMatch(std::string_view typeName) {
    QuexDebug::LogError(fmt::format("No cell type match for: {}", typeName));
}

void AllowDragging(SceneObject& row, bool allowed) {
    if (const Ref<Collider> collider = row.Get<Collider>()) {
        collider->SetEnabled(allowed);
    }
}

void AllowDraggingBetweenRows(SceneObject& list, bool allowed) {
    const Ref<ScrollPane> pane = list.Get<ScrollPane>();
    // The search starts at the list's parent, so that a grip beside the list is found as well; a
    // list without a parent is left alone.
    const Ref<Transform> around = list.Node().Parent();
    if (!pane || !around) {
        return;
    }
    // The grip lies behind the rows, on the list's bed or beside the list.
    for (const Ref<ScrollGrip>& grip : around->Owner().GetAll<ScrollGrip>(Reach::Subtree, Inactive::Include)) {
        // Other lists under the same parent may have grips of their own, which must not be
        // switched.
        if (grip->pane != pane) {
            continue;
        }
        if (const Ref<Collider> collider = grip->Owner().Get<Collider>()) {
            collider->SetEnabled(allowed);
        }
    }
}

}  // namespace zemlin
