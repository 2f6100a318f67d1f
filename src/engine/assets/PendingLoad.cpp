/*
 * Keeps the loads under way in one list, which holds them until they are done. `Begin` appends to
 * it, and `AdvanceAll` steps each load and then drops the finished ones.
 */
#include "engine/assets/PendingLoad.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/FirstUse.h"
#include "engine/scene/Guarded.h"

namespace engine {

namespace {

constinit FirstUse<std::vector<Shared<PendingLoad>>> pending;

}  // namespace

void PendingLoad::Begin(Shared<PendingLoad> load) {
    pending->push_back(std::move(load));
}

void PendingLoad::AdvanceAll() {
    // A step may begin more loads. Those wait for the next frame.
    for (std::size_t index = 0, count = pending->size(); index < count; ++index) {
        // Refers to the load, not to its slot, which moves if the step begins another load and the
        // list grows.
        PendingLoad& load = *(*pending)[index];
        // Stays 1 if the step throws, which ends the load.
        float progress = 1;
        Guarded([&] { progress = load.Advance(); });
        load._progress = std::max(load._progress, progress);
    }
    std::erase_if(*pending, [](const Shared<PendingLoad>& load) { return load->IsDone(); });
}

}  // namespace engine
