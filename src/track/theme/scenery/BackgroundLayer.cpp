/*
 * Describes the authored fields of a background layer and builds a layer from another one's
 * templates. The lists of shown objects, the spawn index and the material instance are left out of
 * the description, as they are run state.
 */
#include "track/theme/scenery/BackgroundLayer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "track/theme/scenery/BackgroundObject.h"

namespace zemlin {

void BackgroundLayer::Describe(TypeBuilder<BackgroundLayer>& type) {
    type.Field("Name", &BackgroundLayer::Name)
        .Field("SingleObjectPrefabs", &BackgroundLayer::SingleObjectPrefabs)
        .Field("SkylineFillObjectPrefabs", &BackgroundLayer::SkylineFillObjectPrefabs)
        .Field("_dontRandomizeSingleObjectSpawnPosition", &BackgroundLayer::_dontRandomizeSingleObjectSpawnPosition)
        .Field("_speed", &BackgroundLayer::_speed)
        .Field("LayerIndex", &BackgroundLayer::LayerIndex)
        .Field("_offsetFromLayerDefault", &BackgroundLayer::_offsetFromLayerDefault)
        .Field("_requiredPerformanceLevel", &BackgroundLayer::_requiredPerformanceLevel)
        .Field("_useCommonMaterial", &BackgroundLayer::_useCommonMaterial)
        .Field("_commonMaterialTintColor", &BackgroundLayer::_commonMaterialTintColor);
}

// Members not named here keep their defaults: the name is empty, the extra offset and the object
// lists are not taken over, the required level is Low and the common material is off.
BackgroundLayer::BackgroundLayer(TemplatesOf, const BackgroundLayer& other)
    : SingleObjectPrefabs(other.SingleObjectPrefabs),
      SkylineFillObjectPrefabs(other.SkylineFillObjectPrefabs),
      LayerIndex(other.LayerIndex),
      _speed(other._speed),
      _commonMaterialTintColor(other._commonMaterialTintColor) {}

}  // namespace zemlin
