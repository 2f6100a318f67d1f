/*
 * Queues the routines that prepare and remove chunks and runs them in slices. New work is wrapped,
 * put in the queue for its type and mapped by its chunk's id, so that later work for the same
 * chunk can find it and finish it first. Each update serves the front of one queue, turning the
 * chunk's distance from its due position into a time allowance. Queue and map share the wrappers,
 * so one can be completed through the map while it still stands in its queue.
 */
#include "track/builder/RouteBuilderWorker.h"

#include <algorithm>

#include "engine/runtime/time/RealClock.h"
#include "track/route/RouteChunk.h"

namespace zemlin {

RouteBuilderWorker::WorkWrapper::WorkWrapper(Ref<RouteChunk> chunk, Routine routine, WorkType type)
    : _chunk(std::move(chunk)), _workType(type) {
    _workStack.push_back(std::move(routine));
}

// A routine that ends is popped, and the one beneath resumes on the next call. Only a nested
// routine is really waited for; after any other kind of wait the next call simply steps again.
bool RouteBuilderWorker::WorkWrapper::Work() {
    if (_workStack.empty()) {
        return true;
    }
    Routine& top = _workStack.back();
    if (!top.Step()) {
        _workStack.pop_back();
    } else if (top.Yielded().kind == RoutineWait::Kind::Nested) {
        // Moved to a local first, since the push may reallocate the stack and leave `top`
        // dangling.
        Routine nested = std::move(top.Nested());
        _workStack.push_back(std::move(nested));
    }
    return _workStack.empty();
}

void RouteBuilderWorker::WorkWrapper::WorkUntilDone() {
    while (!Work()) {
    }
}

// With a ramp of 100 and work due at 500, an edge at 600 gives 0, at 550 gives 0.5, and at 500 or
// less gives 1.
float RouteBuilderWorker::ComputeDistanceFactor(float chunkEdgeZ, float requiredDoneZ, float rampLength) {
    const float distance = chunkEdgeZ - requiredDoneZ;
    float factor = WorkSpeedupDistanceFactorDefault;
    if (distance < 0) {
        factor = WorkSpeedupDistanceFactorMax;
    } else if (distance < rampLength) {
        factor = (rampLength - distance) / rampLength;
    }
    return std::max(factor, WorkSpeedupDistanceFactorDefault);
}

void RouteBuilderWorker::EnqueueSpawnWork(Ref<RouteChunk> chunk, Routine routine, bool completeAtOnce) {
    EnqueueWork(std::move(chunk), std::move(routine), WorkType::Spawning, completeAtOnce);
}

void RouteBuilderWorker::EnqueueDespawnWork(Ref<RouteChunk> chunk, Routine routine, bool completeAtOnce) {
    EnqueueWork(std::move(chunk), std::move(routine), WorkType::Despawning, completeAtOnce);
}

void RouteBuilderWorker::EnqueueWork(Ref<RouteChunk> chunk, Routine routine, WorkType type, bool completeAtOnce) {
    // The chunk is copied, not moved, because its id is still needed as the map key below.
    auto work = MakeShared<WorkWrapper>(chunk, std::move(routine), type);
    // A chunk's removal must not overtake its preparation.
    if (const auto pending = _chunkToWorkWrapperMap.find(chunk.Handle().Id());
        pending != _chunkToWorkWrapperMap.end()) {
        const Shared<WorkWrapper> earlier = pending->second;
        _chunkToWorkWrapperMap.erase(pending);
        earlier->WorkUntilDone();
    }
    // Work completed here enters neither queue nor map, but the chunk's earlier work has still
    // been finished before it.
    if (completeAtOnce) {
        work->WorkUntilDone();
        return;
    }
    // The map takes its share before the push moves `work` away.
    _chunkToWorkWrapperMap.insert_or_assign(chunk.Handle().Id(), work);
    (type == WorkType::Spawning ? _spawnWorkQueue : _despawnWorkQueue).push_back(std::move(work));
}

float RouteBuilderWorker::UrgencyOf(const WorkWrapper& work, float readyZ, float cleanedUpZ) const {
    const RouteChunk& chunk = *work.Chunk();
    // Removal is measured from the chunk's end and preparation from its start. An end 915 units
    // before the clean-up position gives 0.5, a start 25 units before the ready position 0.75.
    if (work.Type() == WorkType::Despawning) {
        return ComputeDistanceFactor(chunk.GamePositionEnd().z, cleanedUpZ, CleanupSpeedupDistance);
    }
    return ComputeDistanceFactor(chunk.GamePositionStartZ(), readyZ, SpawnSpeedupDistance);
}

void RouteBuilderWorker::UpdateWorker(float readyZ, float cleanedUpZ) {
    // The queues take turns, except that preparation keeps its turn while there is nothing to
    // remove.
    if (_activeWorkQueue == &_spawnWorkQueue && !_despawnWorkQueue.empty()) {
        _activeWorkQueue = &_despawnWorkQueue;
    } else if (_activeWorkQueue == &_despawnWorkQueue) {
        _activeWorkQueue = &_spawnWorkQueue;
    }
    if (_activeWorkQueue->empty()) {
        return;
    }
    const Shared<WorkWrapper> work = _activeWorkQueue->front();
    // Work finished early, when its chunk got new work, leaves the queue here.
    if (!work->IsDone()) {
        // Without its chunk the work has no position to measure, so it is finished at once.
        const float factor = work->Chunk() ? UrgencyOf(*work, readyZ, cleanedUpZ) : WorkSpeedupDistanceFactorMax;
        if (factor == WorkSpeedupDistanceFactorMax) {
            work->WorkUntilDone();
        } else {
            // A factor of 0.5 allows 0.0035 seconds.
            const float allowance = WorkTimeAllowanceMin + (WorkTimeAllowanceMax - WorkTimeAllowanceMin) * factor;
            // In doubles: after hours of play a float of seconds since the start steps by more than the allowance.
            const double start = RealClock::Seconds();
            // The clock is read after a step, so at least one step is made each time, and a long
            // step can overrun the allowance.
            while (!work->Work() && RealClock::Seconds() - start < allowance) {
            }
        }
    }
    if (work->IsDone()) {
        _activeWorkQueue->pop_front();
        // The chunk may have newer work under the same id by now, and that entry must stay.
        if (const auto mapped = _chunkToWorkWrapperMap.find(work->Chunk().Handle().Id());
            mapped != _chunkToWorkWrapperMap.end() && mapped->second == work) {
            _chunkToWorkWrapperMap.erase(mapped);
        }
    }
}

}  // namespace zemlin
