#pragma once

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IPlayer;

/// What a tournament-changed event tells.
struct TournamentChangedEventArgs {
    bool tournamentDidChange = false;   ///< A new tournament replaced the one held before.
    bool tournamentWasUpdated = false;  ///< The tournament's data were refreshed, or an attempt finished.
};

/// A listed player whose picture has just arrived.
struct PlayerInfoChangedEventArgs {
    Shared<IPlayer> player;
};

}  // namespace zemlin
