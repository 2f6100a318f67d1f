#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleEmitter;
class Renderer;
}  // namespace engine

namespace zemlin {

class BackgroundLayer;
class MoveSceneObject;

/// A piece of a background layer: a skyline block or a landmark. Made new for each layer that shows it, never pooled.
class BackgroundObject : public Component {
public:
    static void Describe(TypeBuilder<BackgroundObject>& type);

    /// Takes the layer's name, speed, depth and materials, and sits at that local position under the parent.
    void Initialize(const BackgroundLayer& layer, Transform& parent, Vec3 localPosition);
    /// Switches the object on or off, unless it is always visible.
    void SetObjectVisibility(bool visible);
    /// The largest x size of its meshes in the world; 0 without meshes.
    float Width() const;

    bool AlwaysVisible() const { return _alwaysVisible; }
    bool Movable() const { return _movable; }
    /// None when the object does not move by itself.
    Ref<MoveSceneObject> Mover() const { return _moveSceneObject; }
    const std::vector<Ref<Renderer>>& Renderers() const { return _renderers; }
    const std::vector<Ref<MeshRenderer>>& MeshRenderers() const { return _meshRenderers; }
    const std::vector<Ref<ParticleEmitter>>& ParticleSystemRenderers() const { return _particleSystemRenderers; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    bool _alwaysVisible = false;
    bool _movable = false;
    Ref<MoveSceneObject> _moveSceneObject;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<MeshRenderer>> _meshRenderers;
    std::vector<Ref<ParticleEmitter>> _particleSystemRenderers;
    std::vector<Ref<Material>> _materialInstances;
};

}  // namespace zemlin
