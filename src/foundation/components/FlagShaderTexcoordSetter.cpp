/*
 * Runs once at the start: reaches the mesh through the object's renderer and replaces its second
 * coordinates as a whole, or logs an error and changes nothing.
 */
#include "foundation/components/FlagShaderTexcoordSetter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(FlagShaderTexcoordSetter);

void FlagShaderTexcoordSetter::WhenStarted() {
    const auto renderer = Owner().Get<MeshRenderer>();
    // A missing renderer also gives no mesh, so one test covers both cases and the message tells
    // them apart.
    const Ref<Mesh> mesh = renderer ? renderer->SharedMesh() : nullptr;
    if (!mesh) {
        QuexDebug::LogErrorFormat(this, "FlagShaderTexcoordSetter missing {1} on {0}",
                                  SceneObjectUtil::GetLongName(*this), renderer ? "a mesh" : "MeshRenderer");
        return;
    }
    std::vector<Vec2> coordinates;
    for (const Vec3& position : mesh->Positions()) {
        // Pairs follow the order of the vertices; a position of (1, 2, 3) gives (2, 3).
        coordinates.emplace_back(position.y, position.z);
    }
    mesh->SetSecondUvs(std::move(coordinates));
}

}  // namespace zemlin
