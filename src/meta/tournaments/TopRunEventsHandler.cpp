/*
 * Relays tournament changes through a single shared handler. Initialize subscribes to the manager
 * once, and both the manager's events and direct calls pass through TriggerOnTopRunChanged, which
 * raises the handler's own event.
 */
#include "meta/tournaments/TopRunEventsHandler.h"

#include "engine/runtime/Delegate.h"
#include "engine/runtime/FirstUse.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/TopRunRoot.h"

namespace zemlin {

namespace {

constinit FirstUse<TopRunEventsHandler> _instance;

}  // namespace

TopRunEventsHandler& TopRunEventsHandler::instance() {
    return *_instance;
}

void TopRunEventsHandler::Initialize() {
    // A second subscription would raise each change twice.
    if (_listening) {
        return;
    }
    // Without a manager the flag stays false, so a later call can try again.
    if (const Shared<IManager> manager = TopRunRoot::manager()) {
        _listening = true;
        manager->tournamentChanged.Add(Unowned([](const IManager& sender, const TournamentChangedEventArgs& args) {
            TopRunEventsHandler::instance().TriggerOnTopRunChanged(&sender, args);
        }));
    }
}

void TopRunEventsHandler::TriggerOnTopRunChanged(const void* /*sender*/,
                                                 std::optional<TournamentChangedEventArgs> eventArgs) {
    // Callers with no details still cause a redraw, as an update of the same tournament.
    const TournamentChangedEventArgs args =
        eventArgs.value_or(TournamentChangedEventArgs{.tournamentDidChange = false, .tournamentWasUpdated = true});
    OnTopRunChangedEvent.Raise(*this, args);
}

}  // namespace zemlin
