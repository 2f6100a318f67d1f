/*
 * Exposes the settings of a theme's far background to the engine's reflection, from the skyline
 * limits and layers to the gradient and culling zones. The type holds plain data and has no
 * behaviour here; each string below names the member that it is bound to, so the two have to stay
 * paired when a member changes.
 */
#include "track/theme/scenery/Background.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace zemlin {

void Background::Describe(TypeBuilder<Background>& type) {
    type.Field("SkylineLeftLimit", &Background::SkylineLeftLimit)
        .Field("SkylineRightLimit", &Background::SkylineRightLimit)
        .Field("LayerCommonMaterialShader", &Background::LayerCommonMaterialShader)
        .Field("LayerSpacing", &Background::LayerSpacing)
        .Field("Layers", &Background::Layers)
        .Field("GradientTop", &Background::GradientTop)
        .Field("GradientBottom", &Background::GradientBottom)
        .Field("GradientTopColor", &Background::GradientTopColor)
        .Field("GradientBottomColor", &Background::GradientBottomColor)
        .Field("SkyBoxMaterial", &Background::SkyBoxMaterial)
        .Field("Culling", &Background::Culling)
        .Field("BackgroundCullingColor", &Background::BackgroundCullingColor);
}

}  // namespace zemlin
