#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IMoveObjectActivityInitializer;
class RouteChunk;

/// Something that a track event sets going: it runs `Execute` each frame until it is stopped.
class Activity : public Component {
public:
    static void Describe(TypeBuilder<Activity>& type);

    bool Running() const { return _running; }
    float Speed() const { return _speed; }
    bool Initialized() const { return _initialized; }

    /// Parents it to where the event stands and takes its speed and chunk.
    virtual void Prepare(IMoveObjectActivityInitializer& initializer);
    void Run();
    virtual void Stop();

protected:
    void WhenStarted() override { InitializeCheck(); }
    void EachFrame() override;

    void InitializeCheck();
    virtual void Initialize();
    virtual void Execute() = 0;

    void SetRunning(bool running) { _running = running; }
    Transform& OwnTransform() const { return *_transform; }

    /// Follows the activity into the chunk that it has moved into. Answers false when it has stopped, having reached
    /// a chunk that is not built.
    bool FollowChunks();

    float _speed = 0;  ///< Units a second.
    Ref<RouteChunk> _routeChunk;

private:
    void SubscribeToChunk(const Ref<RouteChunk>& routeChunk);
    void UnsubscribeFromChunk(const Ref<RouteChunk>& routeChunk);
    void RouteChunk_OnDeactivate();

    bool _initialized = false;
    Ref<Transform> _transform;
    bool _running = false;
};

}  // namespace zemlin
