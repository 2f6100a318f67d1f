#include <algorithm>

#include "engine/runtime/FirstUse.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/runtime/time/Stopwatch.h"
#include "foundation/pools/PoolManager.h"

namespace zemlin {

namespace {

struct PoolPriority {
    int Priority = 0;
    bool IsSpawnPriority = false;  ///< Preloading rather than culling.
    Ref<SpawnPool> Pool;
};

struct BalancingState {
    RoutineHandle routine;
    bool restartBalancing = false;       ///< Another pass is wanted.
    bool forceRestartBalancing = false;  ///< The running pass is to be abandoned.
    PoolManager::ProgressCallback nextOnProgress;
    Stopwatch clock;
    std::int64_t clockFrame = -1;
};

constinit FirstUse<BalancingState> state;

/// One walk over all pools, an operation at a time.
class BalancingPass {
public:
    BalancingPass() {
        for (const Ref<SpawnPool>& pool : PoolManager::Pools()) {
            _priorities.push_back({pool->spawnPriority, true, pool});
            _priorities.push_back({pool->despawnPriority, false, pool});
            _estimated += pool->GetBalanceOperations();
        }
        std::ranges::stable_sort(_priorities, {}, &PoolPriority::Priority);
    }

    /// Makes or destroys one copy. Answers false when there is nothing left to do.
    bool Operate() {
        for (; _entry < _priorities.size(); ++_entry, _prefabPool = 0) {
            const PoolPriority& entry = _priorities[_entry];
            for (; entry.Pool && _prefabPool < entry.Pool->PrefabPoolCount(); ++_prefabPool) {
                if (state->forceRestartBalancing) {
                    return false;
                }
                if (OperateOn(*entry.Pool, entry.IsSpawnPriority)) {
                    ++_done;
                    return true;
                }
            }
        }
        return false;
    }

    float Progress() const { return static_cast<float>(_done) / static_cast<float>(std::max(_estimated, _done)); }

private:
    bool OperateOn(SpawnPool& spawnPool, bool preloads) const {
        ++spawnPool.logLevelAdjust;
        const ScopeExit restore([&] { --spawnPool.logLevelAdjust; });
        const Shared<PrefabPool> pool = spawnPool.GetPrefabPool(_prefabPool);
        if (preloads) {
            return pool->MissingCount() > 0 && pool->PreloadOne();
        }
        if (pool->SurplusCount() == 0) {
            return false;
        }
        const bool culled = pool->CullOne();
        state->restartBalancing |= !culled;  // The surplus is all in use: try again later.
        return culled;
    }

    std::vector<PoolPriority> _priorities;
    std::size_t _entry = 0;
    int _prefabPool = 0;
    int _estimated = 0;
    int _done = 0;
};

Routine RunPass() {
    state->restartBalancing = false;
    state->forceRestartBalancing = false;
    const PoolManager::ProgressCallback onProgress = std::exchange(state->nextOnProgress, nullptr);
    PoolManager::StartClock();
    const ScopeExit stopClock(&PoolManager::StopClock);

    BalancingPass pass;
    while (pass.Operate()) {
        if (state->clock.WholeMilliseconds() >= PoolManager::BalancingBudgetMS) {
            PoolManager::StopClock();
            onProgress(pass.Progress());
            co_await NextFrame();
            PoolManager::StartClock();
        }
    }
    onProgress(1);
}

Routine PoolBalancing() {
    // A frame passes before every pass: one that can do nothing yet asks for the next at once.
    do {
        co_await NextFrame();
        co_await RunPass();
    } while (state->restartBalancing);
}

}  // namespace

void PoolManager::TriggerPoolBalancing(Ref<Component> host) {
    state->restartBalancing = true;
    if (!host && !Working()) {
        host = GetDefaultSpawnPool();  // Making that pool starts the routine.
    }
    if (!Working()) {
        state->routine = host->StartRoutine(PoolBalancing());
    }
}

void PoolManager::BeginBalancing(ProgressCallback onProgress) {
    state->nextOnProgress = onProgress;
    onProgress(0);
    state->forceRestartBalancing = true;
    TriggerPoolBalancing(GetDefaultSpawnPool());
}

bool PoolManager::Working() {
    return state->routine.IsRunning();
}

void PoolManager::StartClock() {
    if (std::exchange(state->clockFrame, Time::Frame()) != Time::Frame()) {
        state->clock.Reset();
    }
    state->clock.Start();
}

void PoolManager::StopClock() {
    state->clock.Stop();
}

}  // namespace zemlin
