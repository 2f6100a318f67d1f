/*
 * Registers a component that holds four template references, the mesh, two cloud positions and the
 * thruster list, and binds each to the field name it is described under.
 */
#include "powerups/modifiers/JetpackModel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(JetpackModel);

void JetpackModel::Describe(TypeBuilder<JetpackModel>& type) {
    type.Base<Component>()
        .Field("Mesh", &JetpackModel::_mesh)
        .Field("JetpackCloudPositionL", &JetpackModel::_jetpackCloudPositionL)
        .Field("JetpackCloudPositionR", &JetpackModel::_jetpackCloudPositionR)
        .Field("JetpackThrusters", &JetpackModel::_jetpackThrusters);
}

}  // namespace zemlin
