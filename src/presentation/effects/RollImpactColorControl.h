#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Material;
class ParticleEmitter;
class Renderer;
}  // namespace engine

namespace zemlin {

/// Colours the rocks and dust that a roll kicks up after the ground of the current theme.
class RollImpactColorControl : public Component {
public:
    static void Describe(TypeBuilder<RollImpactColorControl>& type);

private:
    void WhenStarted() override;

    Ref<Renderer> _rollImpactRockRenderer;
    Ref<ParticleEmitter> _rollImpactDustParticles;
};

/// Holds the dizzy stars over the runner's head: at the runner's side, at the head's height plus an offset that a
/// clip may animate, and at the head's z.
class DizzyStarsHeightControl : public Component {
public:
    static void Describe(TypeBuilder<DizzyStarsHeightControl>& type);

    float HeightOffset() const { return _heightOffset; }
    void SetHeightOffset(float offset) { _heightOffset = offset; }

private:
    void WhenStarted() override;
    void LateInFrame() override;

    void TakeHead();

    Ref<Transform> _characterTransform;
    Ref<Transform> _headTransform;
    float _heightOffset = 0;
};

/// Scrolls the jetpack's cloud texture sideways.
class JetPackCloud : public Component {
public:
    static void Describe(TypeBuilder<JetPackCloud>& type);

    float scrollSpeed = 0.5f;  ///< Texture widths a second.
    float startOffset = 0;

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<Material> material;
};

ENGINE_ENUM(CameraFXState, On = 0, Off = 1);

/// A camera effect that is one of two objects, shown as it is switched; off when it starts.
class BaseCameraFX : public Component {
public:
    static void Describe(TypeBuilder<BaseCameraFX>& type);

    zemlin::CameraFXState CameraFXState() const { return _cameraFXState; }
    void SetCameraFXState(zemlin::CameraFXState state);

private:
    void WhenStarted() override;

    Ref<SceneObject> _onSceneObject;
    Ref<SceneObject> _offSceneObject;
    zemlin::CameraFXState _cameraFXState = zemlin::CameraFXState::Off;
};

/// Sends its particles forward at the run's speed, whatever the turn of its parent.
class SetParticleZVelo : public Component {
public:
    static void Describe(TypeBuilder<SetParticleZVelo>& type);

private:
    void WhenCreated() override;
    void EachFrame() override;

    float _speedMultiplier = 0;  ///< Of the run's speed; 0 leaves the start speed alone.
    Ref<ParticleEmitter> _particleSystem;
};

}  // namespace zemlin
