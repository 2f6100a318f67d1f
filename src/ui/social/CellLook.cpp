#include "ui/social/CellLook.h"

#include <fmt/core.h>

#include "engine/physics/Collider.h"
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

}  // namespace zemlin
