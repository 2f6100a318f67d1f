#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "track/theme/scenery/BackgroundCulling.h"
#include "track/theme/scenery/BackgroundLayer.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace zemlin {

/// A theme's far background: its flat layers of scenery, the sky gradient behind them and the zones that hide them.
struct Background {
    static void Describe(TypeBuilder<Background>& type);

    float SkylineLeftLimit = -350;  ///< Local x where recycled layer objects come back in.
    float SkylineRightLimit = 750;  ///< Local x past which a layer object is recycled.
    Ref<Shader> LayerCommonMaterialShader;
    float LayerSpacing = 5;  ///< World units between two layer indices, towards the camera.
    std::vector<BackgroundLayer> Layers;
    // Where the sky gradient reaches its top and bottom colours, handed to the shaders: 0 to 1.
    float GradientTop = 1;
    float GradientBottom = 0.5f;
    Color GradientTopColor;
    Color GradientBottomColor;
    Ref<Material> SkyBoxMaterial;
    std::vector<BackgroundCulling> Culling;
    Color BackgroundCullingColor = Color::WHITE;
};

}  // namespace zemlin
