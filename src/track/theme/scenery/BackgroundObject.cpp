/*
 * Prepares one piece of scenery for the layer that shows it. WhenCreated gathers the mover and
 * renderers, Initialize uses them to apply the layer's speed, placement, draw order and materials,
 * and WhenDestroyed releases the material copies made on the way. Initialize therefore depends on
 * WhenCreated having run.
 */
#include "track/theme/scenery/BackgroundObject.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/MoveSceneObject.h"
#include "track/theme/scenery/BackgroundLayer.h"

namespace zemlin {

namespace {

/// Layer objects draw after the far sky and before the culling zones, nearer layers later.
constexpr int LAYER_QUEUE_BASE = 1001;

}  // namespace

ENGINE_REGISTER(BackgroundObject);

void BackgroundObject::Describe(TypeBuilder<BackgroundObject>& type) {
    type.Base<Component>()
        .Field("_alwaysVisible", &BackgroundObject::_alwaysVisible)
        .Field("_movable", &BackgroundObject::_movable);
}

void BackgroundObject::WhenCreated() {
    _moveSceneObject = Owner().Get<MoveSceneObject>();
    // Inactive children are included, so parts that are switched off now still get the layer's
    // materials and queue.
    _renderers = Owner().GetAll<Renderer>(Reach::Subtree, Inactive::Include);
    _meshRenderers = Owner().GetAll<MeshRenderer>(Reach::Subtree, Inactive::Include);
    _particleSystemRenderers = Owner().GetAll<ParticleEmitter>(Reach::Subtree, Inactive::Include);
}

void BackgroundObject::WhenDestroyed() {
    // These copies were made by Initialize and belong to this object. The layer's common material
    // is not in the list, since other objects may share it.
    for (const Ref<Material>& copy : _materialInstances) {
        Destroy(copy);
    }
    _materialInstances.clear();
}

void BackgroundObject::Initialize(const BackgroundLayer& layer, Transform& parent, Vec3 localPosition) {
    Owner().SetName(layer.Name + " - " + Owner().Name());
    if (_moveSceneObject) {
        _moveSceneObject->SetSpeedMultiplier(layer.Speed());
    }
    Node().SetParent(&parent, Keep::LocalPlacement);
    Node().SetLocalPosition(localPosition);
    Node().SetLocalRotation(Quat(1, 0, 0, 0));
    // LayerIndex 3 gives queue 1004, which draws after index 2 at 1003.
    const int queue = layer.LayerIndex + LAYER_QUEUE_BASE;
    for (const Ref<Renderer>& renderer : _renderers) {
        // Particles keep their own material and take just the queue, even when the layer uses a
        // common material.
        if (Ref<ParticleEmitter>::Cast(renderer.Get())) {
            renderer->OwnMaterial()->SetRenderQueue(queue);
            continue;
        }
        std::vector<Ref<Material>> materials;
        for (const Ref<Material>& shared : renderer->SharedMaterials()) {
            Ref<Material> material = layer.MaterialInstance;
            if (!layer.UseCommonMaterial()) {
                // A copy keeps the queue change away from other users of the shared material. An
                // empty slot stays empty and is still pushed below, so the later materials keep
                // their slot positions.
                material = shared ? shared->Copy() : nullptr;
                _materialInstances.push_back(material);
            }
            if (material) {
                material->SetRenderQueue(queue);
            }
            materials.push_back(material);
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void BackgroundObject::SetObjectVisibility(bool visible) {
    // An always visible object ignores both values, so this does not switch it on either.
    if (!_alwaysVisible) {
        Owner().SetActive(visible);
    }
}

float BackgroundObject::Width() const {
    float width = 0;
    // Takes the widest single mesh, not the combined span: meshes 10 and 25 wide give 25, wherever
    // they stand.
    for (const Ref<MeshRenderer>& renderer : _meshRenderers) {
        if (renderer) {
            width = std::max(width, renderer->WorldBounds().Size().x);
        }
    }
    return width;
}

}  // namespace zemlin
