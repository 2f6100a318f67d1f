#pragma once

// Preparing a chunk and tearing one down take too long for one frame. A builder's worker runs that work as routines, a
// step at a time, on the main thread, within 2 to 5 ms of real time a frame: the nearer the work is to being due, the
// more time it gets, and work that is overdue is finished at once.

#include <deque>
#include <map>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class RouteChunk;

class RouteBuilderWorker {
public:
    static constexpr float WorkTimeAllowanceMin = 0.002f;  ///< Seconds a frame for work that is not yet due.
    static constexpr float WorkTimeAllowanceMax = 0.005f;  ///< Seconds a frame as it becomes due.
    /// Units before the ready position over which preparing speeds up.
    static constexpr float SpawnSpeedupDistance = 100;
    /// Units behind the runner over which removal speeds up: from where chunks go to where they must be gone.
    static constexpr float CleanupSpeedupDistance = 1830;
    static constexpr float WorkSpeedupDistanceFactorDefault = 0.0f;
    /// At this urgency the work is finished at once.
    static constexpr float WorkSpeedupDistanceFactorMax = 1.0f;

    enum class WorkType { Spawning = 0, Despawning = 1 };

    /// One piece of work: a routine, with whatever it is waiting for stacked on top of it.
    class WorkWrapper {
    public:
        WorkWrapper(Ref<RouteChunk> chunk, Routine routine, WorkType type);

        const Ref<RouteChunk>& Chunk() const { return _chunk; }
        WorkType Type() const { return _workType; }
        bool IsDone() const { return _workStack.empty(); }

        /// One step of the routine on top; answers whether all of it is done.
        bool Work();
        void WorkUntilDone();

    private:
        std::vector<Routine> _workStack;
        Ref<RouteChunk> _chunk;
        WorkType _workType;
    };

    /// 0 while the edge is a whole ramp or more before the position by which the work must be done, rising to 1 there.
    static float ComputeDistanceFactor(float chunkEdgeZ, float requiredDoneZ, float rampLength);

    void EnqueueSpawnWork(Ref<RouteChunk> chunk, Routine routine, bool completeAtOnce);
    void EnqueueDespawnWork(Ref<RouteChunk> chunk, Routine routine, bool completeAtOnce);

    /// Once a frame: preparing must be done up to `readyZ`, removal up to `cleanedUpZ`.
    void UpdateWorker(float readyZ, float cleanedUpZ);

    int QueuedSpawnWork() const { return static_cast<int>(_spawnWorkQueue.size()); }
    int QueuedDespawnWork() const { return static_cast<int>(_despawnWorkQueue.size()); }

private:
    using WorkQueue = std::deque<Shared<WorkWrapper>>;

    void EnqueueWork(Ref<RouteChunk> chunk, Routine routine, WorkType type, bool completeAtOnce);
    float UrgencyOf(const WorkWrapper& work, float readyZ, float cleanedUpZ) const;

    WorkQueue _spawnWorkQueue;
    WorkQueue _despawnWorkQueue;
    WorkQueue* _activeWorkQueue = &_despawnWorkQueue;
    std::map<InstanceId, Shared<WorkWrapper>> _chunkToWorkWrapperMap;
};

}  // namespace zemlin
