/*
 * Builds the current theme's background layers and culling zones and keeps them in step with the
 * camera and the track. A routine begun at start finds the camera and the theme manager, builds
 * the present theme and then recycles layer objects at intervals, while LateInFrame moves the root
 * and passes its game position to the zones. Spawned track segments set where the zones start and
 * end. The layer and zone lists are raw pointers into the theme, so ResetBackground drops the old
 * theme's through ForgetTheme before it takes the new one.
 */
#include "track/theme/scenery/EnvironmentBackground.h"

#include <limits>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/MoveSceneObject.h"
#include "run/camera/CharacterCamera.h"
#include "run/game/Game.h"
#include "storage/logging/QuexDebug.h"
#include "track/environment/EnvironmentInfo.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"
#include "track/route/RouteChunk.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"
#include "track/theme/scenery/BackgroundObject.h"

namespace zemlin {

namespace {

constexpr const char* CULLING_SHADER = "Hidden/Background Culling";
/// Culling zones draw over every layer.
constexpr int CULLING_QUEUE_BASE = 1005;
constexpr float UPDATE_INTERVAL = 1;  ///< Seconds of game time between two recycling passes.

// Hands the mover the object's present local position, so it must be called after the object has
// been placed.
void TellMover(BackgroundObject& object) {
    if (const Ref<MoveSceneObject> mover = object.Mover()) {
        mover->UpdatePosition(object.Node().LocalPosition());
    }
}

}  // namespace

ENGINE_REGISTER(EnvironmentBackground);

void EnvironmentBackground::Describe(TypeBuilder<EnvironmentBackground>& type) {
    type.Base<Component>();
}

// Both events can arrive before the routine has found a theme, which is why their handlers test
// for one.
void EnvironmentBackground::WhenCreated() {
    RouteChunk::OnEnvironmentSegmentSpawned.Add(this, &EnvironmentBackground::OnEnvironmentSegmentSpawned);
    Game::OnMenuScreenShown.Add(this, &EnvironmentBackground::OnMenuScreenShown);
}

void EnvironmentBackground::WhenStarted() {
    StartRoutine(UpdateLayers());
}

void EnvironmentBackground::WhenDestroyed() {
    RouteChunk::OnEnvironmentSegmentSpawned.Remove(this, &EnvironmentBackground::OnEnvironmentSegmentSpawned);
    Game::OnMenuScreenShown.Remove(this, &EnvironmentBackground::OnMenuScreenShown);
    // The manager is found only once the routine runs, so there may be no subscription to remove.
    if (_themeManager) {
        _themeManager->ThemeChanged.Remove(this, &EnvironmentBackground::OnThemeChanged);
    }
    ForgetTheme();
}

void EnvironmentBackground::ForgetTheme() {
    // The layers and zones live in the theme: once it is gone, so are they.
    if (_theme) {
        for (BackgroundLayer* layer : _backgroundLayers) {
            ClearLayer(*layer);
        }
        // Nothing updates these zones any more: one left showing would hide the next theme's background.
        for (BackgroundCulling* zone : _backgroundCulling) {
            if (const Ref<MeshRenderer> renderer = zone->CullingRenderer()) {
                renderer->SetEnabled(false);
            }
        }
    }
    // Cleared even when the theme is already gone, as the pointers would otherwise dangle.
    _backgroundLayers.clear();
    _backgroundCulling.clear();
    _theme = nullptr;
}

Routine EnvironmentBackground::UpdateLayers() {
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        // Looked up once; without a camera the root stays at z 1000, counted from 0.
        _characterCameraTransform = &camera->Node();
    }
    _themeManager = ThemeManager::Instance();
    if (_themeManager) {
        _themeManager->ThemeChanged.Add(this, &EnvironmentBackground::OnThemeChanged);
        // Builds the theme that is already set instead of waiting for the next change.
        ResetBackground(_themeManager->Theme());
    }
    while (true) {
        for (BackgroundLayer* layer : _backgroundLayers) {
            if (_theme) {
                UpdateLayer(*layer);
            }
        }
        // The wait stands outside the loop over the layers because a theme change during it
        // refills that list, which would break an iteration in progress.
        co_await Seconds(UPDATE_INTERVAL);
    }
}

void EnvironmentBackground::LateInFrame() {
    const float cameraZ = _characterCameraTransform ? _characterCameraTransform->Position().z : 0;
    Node().SetPosition({0, 0, cameraZ + DistanceAhead});
    if (!_theme) {
        return;
    }
    // Read after the root has moved, and in game coordinates, because the zones' limits come from
    // the game z of track segments.
    const float gameZ = GamePositionRoot::Instance()->GetGamePosition(Node()).z;
    for (BackgroundCulling* zone : _backgroundCulling) {
        zone->UpdateCulling(gameZ);
    }
}

void EnvironmentBackground::OnThemeChanged(Ref<Theme> theme) {
    ResetBackground(theme);
}

void EnvironmentBackground::ResetBackground(Ref<Theme> theme) {
    // Must come before _theme is replaced: it clears the old layers and hides the old zones only
    // while the old theme is still held.
    ForgetTheme();
    _theme = theme;
    if (!theme) {
        return;
    }
    _layerSpacing = theme->BackgroundLayerSpacing();
    const DeviceInfo& device = DeviceInfo::Instance();
    for (BackgroundLayer& layer : theme->BackgroundLayers()) {
        if (device.IsDeviceCapablePerformance(layer.RequiredPerformanceLevel())) {
            // Keeps the address of the theme's own layer, so the theme's list must not grow or
            // shrink while this one is in use. Layers too demanding for the device get no objects
            // and are never updated.
            _backgroundLayers.push_back(&layer);
        }
    }
    for (BackgroundCulling& zone : theme->BackgroundCulling()) {
        _backgroundCulling.push_back(&zone);
    }
    if (!_cullingMaterial) {
        _cullingMaterial = Material::Create(Shader::Find(CULLING_SHADER));
        _cullingMaterial->SetTint(theme->BackgroundCullingColor());
    }
    // Four usable layers give queue 1009; layers left out above do not count.
    const int queue = static_cast<int>(_backgroundLayers.size()) + CULLING_QUEUE_BASE;
    for (BackgroundCulling* zone : _backgroundCulling) {
        zone->Initialize(_cullingMaterial, queue);
    }
    for (BackgroundLayer* layer : _backgroundLayers) {
        PrepareLayer(*layer);
    }
}

void EnvironmentBackground::ClearLayer(BackgroundLayer& layer) {
    // This list holds every object made for the layer, and the two moving lists only refer to some
    // of the same ones, so destroying from here reaches each object once.
    for (const Ref<BackgroundObject>& object : layer._backgroundObjects) {
        if (object) {
            Destroy(&object->Owner());
        }
    }
    layer._backgroundObjects.clear();
    layer._movingSingleObjects.clear();
    layer._movingSkylineFillObjects.clear();
}

float EnvironmentBackground::LayerDepth(const BackgroundLayer& layer) const {
    // A higher index comes nearer to the camera when the spacing is positive: spacing 50, index 3
    // and a z offset of 10 give 10 - 150 = -140 from the root.
    return layer.OffsetFromLayerDefault().z - _layerSpacing * static_cast<float>(layer.LayerIndex);
}

void EnvironmentBackground::PrepareLayer(BackgroundLayer& layer) {
    // ClearLayer leaves the material alone, so one from an earlier use of this theme is destroyed
    // here before a new one takes its place.
    if (layer.MaterialInstance) {
        Destroy(layer.MaterialInstance);
        layer.MaterialInstance = nullptr;
    }
    if (layer.UseCommonMaterial()) {
        layer.MaterialInstance = Material::Create(_theme->BackgroundLayerCommonMaterialShader());
        layer.MaterialInstance->SetTint(layer.CommonMaterialTintColor());
    }
    for (const Ref<BackgroundObject>& prefab : layer.SingleObjectPrefabs) {
        if (!prefab) {
            continue;
        }
        const Ref<BackgroundObject> object = InitializeBackgroundObject(layer, prefab);
        if (object->Movable()) {
            TellMover(*object);
            layer._movingSingleObjects.push_back(object);
        }
    }
    PlaceSingleObjects(layer);
    PlaceSkylineFill(layer);
}

Ref<BackgroundObject> EnvironmentBackground::InitializeBackgroundObject(BackgroundLayer& layer,
                                                                        Ref<BackgroundObject> prefab) {
    const Ref<BackgroundObject> object = Instantiate(prefab);
    const Vec3 offset = layer.OffsetFromLayerDefault();
    object->Initialize(layer, Node(), {offset.x, offset.y, LayerDepth(layer)});
    // Recorded at once, so that ClearLayer also destroys objects that are never shown or never
    // move.
    layer._backgroundObjects.push_back(object);
    // Starts hidden; the placing steps show an object once it has its position.
    object->SetObjectVisibility(false);
    return object;
}

// Only x varies within a layer: height and depth are set again from the layer at each placing.
void EnvironmentBackground::PlaceObject(BackgroundLayer& layer, BackgroundObject& object, float x) {
    object.Node().SetLocalPosition({x, layer.OffsetFromLayerDefault().y, LayerDepth(layer)});
}

void EnvironmentBackground::PlaceSingleObjects(BackgroundLayer& layer) {
    const auto& objects = layer._movingSingleObjects;
    if (objects.empty()) {
        return;
    }
    const float left = _theme->BackgroundSkylineLeftLimit();
    const float right = _theme->BackgroundSkylineRightLimit();
    const float offsetX = layer.OffsetFromLayerDefault().x;
    const float u = SharedRandom().Unit();
    const float x = left + offsetX + (layer.DontRandomizeSingleObjectSpawnPosition() ? offsetX : u * (right - left));
    // The index is remembered because UpdateLayer watches this object to tell when the next one is
    // due.
    layer.NextSingleObjectSpawnIndex = SharedRandom().Between(0, static_cast<int>(objects.size()));
    BackgroundObject& object = *objects[layer.NextSingleObjectSpawnIndex];
    PlaceObject(layer, object, x);
    object.SetObjectVisibility(true);
}

void EnvironmentBackground::PlaceSkylineFill(BackgroundLayer& layer) {
    if (layer.SkylineFillObjectPrefabs.empty()) {
        return;
    }
    const float right = _theme->BackgroundSkylineRightLimit();
    float x = _theme->BackgroundSkylineLeftLimit();
    float maxWidth = 0;
    // Going on past the right limit by the widest piece so far leaves a spare there. With limits
    // -1000 and 1000 and pieces 400 wide, six are placed, from -1000 to 1000, and the loop stops
    // at 1400.
    while (x < maxWidth + right) {
        const auto& prefabs = layer.SkylineFillObjectPrefabs;
        const Ref<BackgroundObject> prefab = prefabs[SharedRandom().Between(0, static_cast<int>(prefabs.size()))];
        // An empty pick ends the fill: x would not advance, so a list of only empty entries would
        // otherwise loop forever.
        if (!prefab) {
            return;
        }
        const Ref<BackgroundObject> object = InitializeBackgroundObject(layer, prefab);
        PlaceObject(layer, *object, x + layer.OffsetFromLayerDefault().x);
        const float width = object->Width();
        // Zero, negative and NaN widths all fail this test; none of them would bring x to the
        // limit. The rejected object stays hidden until the layer is cleared.
        if (!(width > std::numeric_limits<float>::denorm_min())) {
            QuexDebug::LogErrorFormat(object.Get(),
                                      "The size of background object '{0}' is '{1}', which will cause an endless "
                                      "loop! Fix this immediately! ",
                                      object->Owner().Name(), width);
            return;
        }
        maxWidth = std::max(maxWidth, width);
        if (object->Movable()) {
            TellMover(*object);
            // Pieces are added from left to right, and UpdateLayer relies on that order to find
            // the neighbour of a recycled piece.
            layer._movingSkylineFillObjects.push_back(object);
        }
        object->SetObjectVisibility(true);
        x += width;
    }
}

void EnvironmentBackground::UpdateLayer(BackgroundLayer& layer) {
    if (!_theme) {
        return;
    }
    const float left = _theme->BackgroundSkylineLeftLimit();
    const float right = _theme->BackgroundSkylineRightLimit();
    const float offsetX = layer.OffsetFromLayerDefault().x;
    auto& singles = layer._movingSingleObjects;
    const int index = std::max(layer.NextSingleObjectSpawnIndex, 0);
    // Also catches an empty list, so the branch below can index it and divide by its size.
    if (index >= static_cast<int>(singles.size())) {
        layer.NextSingleObjectSpawnIndex = 0;
    } else if (BackgroundObject& current = *singles[index]; current.Node().LocalPosition().x > right) {
        // Goes half its own width beyond the left limit: limit -1000, width 300 and no offset give
        // x -1150.
        PlaceObject(layer, current, left - current.Width() / 2 + offsetX);
        // Hidden before the next one is shown: in a list of one both are the same object, and the
        // reverse order would leave it invisible.
        current.SetObjectVisibility(false);
        const int nextIndex = (index + 1) % static_cast<int>(singles.size());
        BackgroundObject& next = *singles[nextIndex];
        next.SetObjectVisibility(true);
        PlaceObject(layer, next, left - next.Width() / 2 + offsetX);
        if (current.Movable()) {
            TellMover(current);
        }
        layer.NextSingleObjectSpawnIndex = nextIndex;
    }
    auto& fill = layer._movingSkylineFillObjects;
    for (std::size_t i = 0; i < fill.size(); ++i) {
        BackgroundObject& object = *fill[i];
        if (object.Node().LocalPosition().x <= right) {
            continue;
        }
        // The list runs from left to right, so the entry after the rightmost piece, wrapping round
        // at the end, is the leftmost one. With that at x -300, widths 200 and 100 and no offset,
        // the recycled piece lands at -450, edge to edge with it.
        const BackgroundObject& following = *fill[(i + 1) % fill.size()];
        const float x = following.Node().LocalPosition().x - (following.Width() / 2 + object.Width() / 2) + offsetX;
        PlaceObject(layer, object, x);
        if (object.Movable()) {
            TellMover(object);
        }
    }
}

void EnvironmentBackground::OnEnvironmentSegmentSpawned(EnvironmentKind kind, int z, Route& route) {
    if (route.Type() != RouteType::Default) {
        return;
    }
    if (!_theme) {
        // Recorded even without a theme, so that once one is set the next segment is still
        // compared with the one before it.
        _lastSpawnedEnvironmentType = kind.Type();
        return;
    }
    const EnvironmentType type = kind.Type();
    const EnvironmentType last = _lastSpawnedEnvironmentType;
    for (BackgroundCulling* zone : _backgroundCulling) {
        if (zone->EnvironmentType == type) {
            // A repeat only moves the end and keeps the start of the block: after a first segment
            // at z 1000, another of the same type at 1900 sets the end to 18100.
            if (type == last) {
                zone->SetCullingEndZ(static_cast<float>(z + RepeatedBlockLength));
            } else {
                // A new block is first given just the shortest length that its kind can have; a
                // further segment of the type extends it.
                const EnvironmentInfo& info = EnvironmentInfo::GetByKind(kind);
                zone->SetCullingStartZ(static_cast<float>(z));
                zone->SetCullingEndZ(static_cast<float>(z + RouteChunk::BlockLength * info.MinLengthInBlocks()));
            }
        } else if (zone->EnvironmentType == last && type != last) {
            // The type has changed, so the zone of the type before ends where this segment begins,
            // which cuts back the end set ahead by a repeat.
            zone->SetCullingEndZ(static_cast<float>(z));
        }
    }
    // Set after the loop, because every zone must be compared with the same previous type.
    _lastSpawnedEnvironmentType = type;
}

// Resets the zones, whose limits belong to track positions; the layers are placed relative to the
// root and keep their objects.
void EnvironmentBackground::OnMenuScreenShown() {
    if (!_theme) {
        return;
    }
    for (BackgroundCulling* zone : _backgroundCulling) {
        zone->Reset();
    }
}

}  // namespace zemlin
