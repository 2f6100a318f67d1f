/*
 * Registers the fields of a combined model with the reflection system, under the names given here.
 */
#include "foundation/meshes/ModelInfo.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace zemlin {

void ModelInfo::Describe(TypeBuilder<ModelInfo>& type) {
    type.Field("Mesh", &ModelInfo::Mesh).Field("Materials", &ModelInfo::Materials);
}

}  // namespace zemlin
