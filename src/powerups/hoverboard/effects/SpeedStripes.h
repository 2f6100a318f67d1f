#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/effects/IRouteEffectGUIListener.h"

namespace engine {
class Material;
class Renderer;
class StateAnimator;
}  // namespace engine

namespace zemlin {

/// Streaking speed lines near the run camera, shown while a speed board is ridden and during a head start. They
/// share one material whose main colour fades between black, which the blend makes invisible, and its own colour,
/// and they scale with the camera's field of view so that a wider view keeps their look.
class SpeedStripes : public Component, public IRouteEffectGUIListener {
public:
    static void Describe(TypeBuilder<SpeedStripes>& type);

    /// The field of view, in degrees, at which the stripes have their own scale.
    static constexpr float ReferenceFieldOfView = 68;

    void Activate(float time, Color from, Color to);
    void Deactivate(float time, Color to);
    /// Hides them at once and stops every fade.
    void Reset();

    void Initialize(IRouteEffectGUISubject& subject) override;
    void DeInitialize() override;
    void HandleOnEnteredSkatePark() override {}

    bool IsActive() const { return _isActive; }
    Ref<Material> StripeMaterial() const { return _material; }
    Ref<SceneObject> ScalingParent() const { return _scalingParent; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void LateInFrame() override;

    void OnStartJetpack();
    void OnStartHeadstart();
    void OnStopHeadstart();
    void OnSpeederBoardStart();
    void OnSpeederBoardStop();
    void OnPogoStart();
    void OnPogoStop();
    void HandleOnEnteredTallyScreen();
    void HandleOnGearChanged(int gear);

    void FadeIn(float time) { Activate(time, Color::BLACK, _originalColor); }
    void FadeOut(float time) { Deactivate(time, Color::BLACK); }
    bool IsSpeedBoardActive() const;
    bool IsHeadstartCurrent() const;
    void SetRenderersEnabled(bool enabled);
    void SetAnimatorActive(bool active);
    void SetColor(Color color);

    std::vector<Ref<Renderer>> _renderers;
    Ref<Material> _OriginalMaterial;
    Ref<Material> _material;
    Color _originalColor;
    float _fadeInTime = 0.5f;  ///< Seconds of a fade for boards and head starts.
    Ref<StateAnimator> _animator;
    bool _isActive = false;
    Vec3 _originalScale{1};
    Ref<SceneObject> _scalingParent;
    int _gearSteps = 4;
    int _gearActivationThreshold = 1;
    std::vector<Color> _colorSteps;
    IRouteEffectGUISubject* _subject = nullptr;
};

}  // namespace zemlin
