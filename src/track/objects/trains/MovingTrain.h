#pragma once

// An oncoming train drives at the runner on its own track, and meets it at a fixed place whatever the runner's speed.
// Its anchor is an ordinary track object that the route builder lays in a chunk; each frame the model is pushed
// ahead of the anchor by the runner's distance to the anchor times the train's speed ratio, so that it closes in and
// reaches the anchor just when the runner does. The blocking box stays on the anchor, shortened and moved by
// 1 / (1 + ratio), because the runner closes on the moving model that much faster.
//
// For authors: a moving train needs its lane free for about 1000 × its ratio, plus its own length, beyond its anchor,
// since that is how far ahead of the anchor the model drives in from.
//
// When the runner dies, trains close ahead drive on by themselves. Main thread only.

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class BoxCollider;
class SoundClip;
}  // namespace engine

namespace zemlin {

class MovingTrainUpdater;
class TrackObject;

/// On the anchor, beside its track object and box collider; the model is the anchor's first child.
class MovingTrain : public Component {
public:
    /// World units between the runner and a train's box, under which a death sets the train driving by itself.
    static constexpr float autoPilotActivationDistance = 200;

    static void Describe(TypeBuilder<MovingTrain>& type);

    static int GetActiveTrainCount();
    /// The runner has died: trains close ahead of it drive on, and stop blocking.
    static void ActivateAutoPilot();

    /// Times the runner's speed.
    float Speed() const { return speed; }
    void SetSpeed(float value);
    bool Active() const { return _active; }
    bool AutoPilot() const { return _autoPilot; }
    float DistanceToCameraZ() const { return _distanceToCameraZ; }
    Vec3 GetTrainModelPosition() const;
    Ref<engine::SoundClip> PassClip() const { return trianPassClip; }

    /// One frame, for the updater alone.
    void UpdateMovingTrain(float gameSpeed, float characterPositionZ, float cameraPositionZ);

    void OnActivate();
    void OnDeactivate();

private:
    void WhenCreated() override { CheckInitialize(); }
    void WhenDestroyed() override;

    void CheckInitialize();
    void UpdateTrainCollider();
    void PlaceModel(float characterPositionZ);

    float speed = 1;
    float trainCount = 3;  ///< Cars, for where the box lies.
    Ref<engine::SoundClip> trianPassClip;
    Ref<Transform> _transform;
    Ref<Transform> _train;
    Ref<engine::BoxCollider> _trainCollider;
    Vec3 _trainColliderInitialSize;
    Ref<TrackObject> _trackObject;
    bool _active = false;
    bool _autoPilot = false;
    bool _initalized = false;
    float _distanceToCameraZ = 0;
};

}  // namespace zemlin
