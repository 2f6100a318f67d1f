#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "net/device/DeviceInfo.h"

namespace engine {
class Material;
}

namespace zemlin {

class BackgroundObject;

/// One flat layer of the far background: single landmarks that drift past one at a time, and a skyline filled edge to
/// edge. Authored in the theme; the lists below the authored fields belong to the background while it shows the layer.
class BackgroundLayer {
public:
    static void Describe(TypeBuilder<BackgroundLayer>& type);

    struct TemplatesOf {};

    BackgroundLayer() = default;
    /// The other layer's templates, speed, tint and index, and nothing of what it shows.
    BackgroundLayer(TemplatesOf, const BackgroundLayer& other);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    Vec3 OffsetFromLayerDefault() const { return _offsetFromLayerDefault; }
    DeviceInfo::PerformanceLevel RequiredPerformanceLevel() const { return _requiredPerformanceLevel; }
    bool UseCommonMaterial() const { return _useCommonMaterial; }
    bool DontRandomizeSingleObjectSpawnPosition() const { return _dontRandomizeSingleObjectSpawnPosition; }
    Color CommonMaterialTintColor() const { return _commonMaterialTintColor; }
    void SetCommonMaterialTintColor(Color color) { _commonMaterialTintColor = color; }

    std::string Name;
    std::vector<Ref<BackgroundObject>> SingleObjectPrefabs;
    std::vector<Ref<BackgroundObject>> SkylineFillObjectPrefabs;
    int LayerIndex = 0;  ///< Larger is closer to the camera, and drawn later.

    // While shown.
    std::vector<Ref<BackgroundObject>> _backgroundObjects;
    std::vector<Ref<BackgroundObject>> _movingSingleObjects;
    std::vector<Ref<BackgroundObject>> _movingSkylineFillObjects;
    int NextSingleObjectSpawnIndex = 0;
    Ref<Material> MaterialInstance;

private:
    bool _dontRandomizeSingleObjectSpawnPosition = false;
    float _speed = 1;              ///< Times the camera's speed, for objects that move.
    Vec3 _offsetFromLayerDefault;  ///< World units from where the layer's index puts it.
    DeviceInfo::PerformanceLevel _requiredPerformanceLevel = DeviceInfo::PerformanceLevel::Low;
    bool _useCommonMaterial = false;
    Color _commonMaterialTintColor = Color::WHITE;
};

}  // namespace zemlin
