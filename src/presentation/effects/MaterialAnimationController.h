#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Material;
class Renderer;
class Shader;
}  // namespace engine

namespace zemlin {

/// Carries a number that a clip animates, `_colorMultiplier`, onto the "_ColorMultiplier" of its renderers, such as a
/// train's lights that flare as the runner passes. It finds its renderers and the materials it drives by itself, and
/// tries again each frame until every material slot is filled.
class MaterialAnimationController : public Component {
public:
    static void Describe(TypeBuilder<MaterialAnimationController>& type);

    void SetColorMultiplier(float multiplier) { _colorMultiplier = multiplier; }
    float ColorMultiplier() const { return _colorMultiplier; }
    bool IsSetUp() const { return _targetSet; }

private:
    void EachFrame() override;

    bool CollectTargets();

    Ref<Shader> _targetShader;
    std::string _materialNameSubstring;  ///< Empty takes every material of the shader.
    bool _searchChildrenForRenderer = false;
    float _colorMultiplier = 1;
    std::vector<Ref<Renderer>> _targetRenderers;
    std::vector<Ref<Material>> _targetMaterials;
    bool _targetSet = false;
};

}  // namespace zemlin
