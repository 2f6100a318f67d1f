#pragma once

#include "engine/runtime/Ref.h"
#include "foundation/states/StateMachine.h"

namespace engine {
class Camera;
class ClipPlayer;
}  // namespace engine

namespace zemlin {

/// The intro of a run: the runner sets off while the camera pans in behind it. The runner does not move forward
/// until the intro clip has ended.
class EnterPlayState : public State {
public:
    static constexpr const char* EnterPlayAnimationName = "introRun";
    static constexpr const char* EnterPlayCameraAnimationName = "startPan";

    using State::State;

    /// The animation on the follow camera's parent, which pans the camera in the menu and into the run.
    static Ref<ClipPlayer> CameraRigAnimation();

    void Enter(State& from) override;
    void OnUpdate() override;
    void Leave(State& to) override;

private:
    /// The can paints in the menu; its paint stops where the run takes over.
    void StopSprayCanParticles();

    static constexpr float INTRO_FADE = 0.2f;        ///< Seconds of the cross-fades into the intro.
    static constexpr float ZOOM_PER_SECOND = 0.75f;  ///< Of the way to the running field of view.

    Ref<Camera> _camera;
    Ref<ClipPlayer> _characterAnimation;
    float _startFieldOfView = 68;
};

}  // namespace zemlin
