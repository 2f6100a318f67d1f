#include "meta/tournaments/TopRunEventsHandler.h"

#include "engine/runtime/Delegate.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/TopRunRoot.h"

namespace zemlin {

TopRunEventsHandler& TopRunEventsHandler::instance() {
    static TopRunEventsHandler* handler = [] {
        auto* made = new TopRunEventsHandler();
        // Never unsubscribed: the handler lives as long as the game.
        if (const Shared<IManager> manager = TopRunRoot::manager()) {
            manager->onTournamentChanged.Add(
                Unowned([] { TopRunEventsHandler::instance().TriggerOnTopRunChanged(nullptr, std::nullopt); }));
        }
        return made;
    }();
    return *handler;
}

void TopRunEventsHandler::TriggerOnTopRunChanged(const void* /*sender*/,
                                                 std::optional<TournamentChangedEventArgs> eventArgs) {
    const TournamentChangedEventArgs args =
        eventArgs.value_or(TournamentChangedEventArgs{.tournamentDidChange = false, .tournamentWasUpdated = true});
    OnTopRunChangedEvent.Raise(*this, args);
}

}  // namespace zemlin
