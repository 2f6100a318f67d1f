#pragma once

#include <optional>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What a tournament-changed event tells.
struct TournamentChangedEventArgs {
    bool tournamentDidChange = false;   ///< A new tournament replaced the one held before.
    bool tournamentWasUpdated = false;  ///< The tournament's data were refreshed, or an attempt finished.
};

/// Passes the tournament client's changes on to the screens, which subscribe here whether or not a client exists.
class TopRunEventsHandler {
public:
    /// Made on first use, when it starts listening to the client, if there is one by then.
    static TopRunEventsHandler& instance();
    virtual ~TopRunEventsHandler() = default;
    /// Listens to the client for good.
    void Initialize();

    /// Raised with the handler as sender.
    Event<const TopRunEventsHandler&, const TournamentChangedEventArgs&> OnTopRunChangedEvent;

    /// Without arguments, the tournament counts as updated and not changed. The sender is not passed on.
    virtual void TriggerOnTopRunChanged(const void* sender, std::optional<TournamentChangedEventArgs> eventArgs);
};

}  // namespace zemlin
