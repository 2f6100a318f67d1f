#pragma once

#include <optional>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"
#include "meta/tournaments/TopRunEventArgs.h"

namespace zemlin {

/// Passes the tournament client's changes on to the screens, and lets reward code announce a change too, so that
/// screens redraw.
class TopRunEventsHandler {
public:
    /// Made on first use, when it starts listening to the client for good; the client must exist by then.
    static TopRunEventsHandler& instance();
    virtual ~TopRunEventsHandler() = default;
    /// Listens to the client, once there is one. The first use calls it, and so does the client's creation.
    void Initialize();

    /// Raised with the handler as sender.
    Event<const TopRunEventsHandler&, const TournamentChangedEventArgs&> OnTopRunChangedEvent;

    /// Without arguments, the tournament counts as updated and not changed. The sender is not passed on.
    virtual void TriggerOnTopRunChanged(const void* sender, std::optional<TournamentChangedEventArgs> eventArgs);

private:
    bool _listening = false;
};

}  // namespace zemlin
