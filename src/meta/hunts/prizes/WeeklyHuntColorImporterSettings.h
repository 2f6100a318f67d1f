#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/render/Texture.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// For the authoring tools: where to sample a hunt's and a sale's colours from their artwork. The game reads none of
/// it.
class WeeklyHuntColorImporterSettings : public Asset {
public:
    static void Describe(TypeBuilder<WeeklyHuntColorImporterSettings>& type);

    Ref<Texture> salesTexture;
    Ref<Texture> huntTexture;
    std::vector<Vec2> salesPixelSamplers;
    std::vector<Vec2> huntPixelSamplers;
    std::vector<Color> miscColors;
    std::vector<Color> salesColors;
    std::vector<Color> huntColors;
};

}  // namespace zemlin
