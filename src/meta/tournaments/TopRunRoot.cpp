/*
 * Keeps the tournament client in file state and hands it out by its interface.
 */
#include "meta/tournaments/TopRunRoot.h"

#include "engine/runtime/FirstUse.h"
#include "meta/tournaments/TopRunEventsHandler.h"
#include "meta/tournaments/client/Manager.h"

namespace zemlin {
namespace {

struct RootState {
    Shared<IManager> manager;
};

constinit FirstUse<RootState> _state;

}  // namespace

void TopRunRoot::Init() {
    if (!_state->manager) {
        _state->manager = MakeShared<TopRun::Manager>();
    }
    // Runs at every call, once a client is in place, whether it was made here or given earlier
    // through `SetManager`.
    TopRunEventsHandler::instance().Initialize();
}

Shared<IManager> TopRunRoot::manager() {
    return _state->manager;
}

void TopRunRoot::SetManager(Shared<IManager> value) {
    _state->manager = std::move(value);
}

void TopRunRoot::ClearSavedData() {
    TopRun::Manager::ClearSavedData();
}

}  // namespace zemlin
