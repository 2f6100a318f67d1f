#pragma once

#include "track/objects/TrackEvent.h"
#include "track/objects/moving/IMoveObjectActivityInitializer.h"

namespace zemlin {

class MovingObjectActivity;

/// Sets an object driving along the track when its chunk comes into play.
class MovingObjectTrackEvent : public TrackEvent, public IMoveObjectActivityInitializer {
public:
    static void Describe(TypeBuilder<MovingObjectTrackEvent>& type);

    Transform& ActivityTransform() override { return OwnTransform(); }
    float Speed() override;
    Ref<zemlin::RouteChunk> RouteChunk() override { return _routeChunk; }

protected:
    void Initialize() override;
    void Launch() override;

private:
    Ref<MovingObjectActivity> _activityPrefab;
    Ref<Transform> _activityPrefabTransform;
    float _speed = 200;     ///< Units a second.
    float _speedMax = 400;  ///< Units a second, the top of the range when randomised.
    bool _randomize = false;
    Ref<zemlin::RouteChunk> _routeChunk;
};

}  // namespace zemlin
