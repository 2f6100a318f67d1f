#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentKind.h"

namespace engine {
class Material;
}

namespace zemlin {

class BackgroundCulling;
class BackgroundLayer;
class BackgroundObject;
class Route;
class Theme;
class ThemeManager;

/// The far background of the current theme. It stands 1000 units ahead of the follow camera, recycles its layers'
/// objects from the right edge back to the left once a second, and fades its culling zones in and out as the track
/// ahead enters and leaves the environments that they cover.
class EnvironmentBackground : public Component {
public:
    static void Describe(TypeBuilder<EnvironmentBackground>& type);

    /// World units ahead of the follow camera.
    static constexpr float DistanceAhead = 1000;
    /// Game z units that a block of a repeated environment type is extended past its latest segment.
    static constexpr int RepeatedBlockLength = 16200;

    /// Builds the layers and zones of a theme afresh.
    void ResetBackground(Ref<Theme> theme);
    /// Moves the layer's objects that passed the right edge back to the left one.
    void UpdateLayer(BackgroundLayer& layer);

    const std::vector<BackgroundLayer*>& Layers() const { return _backgroundLayers; }
    const std::vector<BackgroundCulling*>& CullingZones() const { return _backgroundCulling; }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void LateInFrame() override;

    Routine UpdateLayers();
    void ForgetTheme();
    void ClearLayer(BackgroundLayer& layer);
    void PrepareLayer(BackgroundLayer& layer);
    Ref<BackgroundObject> InitializeBackgroundObject(BackgroundLayer& layer, Ref<BackgroundObject> prefab);
    void PlaceSingleObjects(BackgroundLayer& layer);
    void PlaceSkylineFill(BackgroundLayer& layer);
    void PlaceObject(BackgroundLayer& layer, BackgroundObject& object, float x);
    float LayerDepth(const BackgroundLayer& layer) const;

    void OnThemeChanged(Ref<Theme> theme);
    void OnEnvironmentSegmentSpawned(EnvironmentKind kind, int z, Route& route);
    void OnMenuScreenShown();

    std::vector<BackgroundLayer*> _backgroundLayers;
    std::vector<BackgroundCulling*> _backgroundCulling;
    Ref<Material> _cullingMaterial;
    Ref<Transform> _characterCameraTransform;
    Ref<ThemeManager> _themeManager;
    Ref<Theme> _theme;
    float _layerSpacing = 0;
    EnvironmentType _lastSpawnedEnvironmentType = EnvironmentType::None;
};

}  // namespace zemlin
