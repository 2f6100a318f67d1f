#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace zemlin {

/// The parts of the jetpack's template that the runner's model needs when it builds the jetpack.
class JetpackModel : public Component {
public:
    static void Describe(TypeBuilder<JetpackModel>& type);

    Ref<engine::MeshRenderer> Mesh() const { return _mesh; }
    /// Where the exhaust clouds sit.
    Ref<Transform> JetpackCloudPositionL() const { return _jetpackCloudPositionL; }
    Ref<Transform> JetpackCloudPositionR() const { return _jetpackCloudPositionR; }
    const std::vector<Ref<Transform>>& JetpackThrusters() const { return _jetpackThrusters; }

private:
    Ref<engine::MeshRenderer> _mesh;
    Ref<Transform> _jetpackCloudPositionL;
    Ref<Transform> _jetpackCloudPositionR;
    std::vector<Ref<Transform>> _jetpackThrusters;
};

}  // namespace zemlin
