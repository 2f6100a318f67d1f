#pragma once

#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Which logins the friends lists can show: a network counts once its friends have been merged with the social
/// backend's, not when the player has merely logged in. A player whom the age gate restricts sees placeholders only.
/// Made on first use; main thread only.
class LeaderboardScreenManager {
public:
    ENGINE_NESTED_ENUM(LeaderboardScreenState, Offline = 0, Facebook = 1, GameCenter = 2, FacebookAndGamecenter = 3,
                       AgeRestricted = 4);

    static LeaderboardScreenManager& Instance();
    static bool isInitialized();

    /// Works the state out afresh, then answers it.
    LeaderboardScreenState screenState();
    /// Raises the event only for a new value.
    void SetScreenState(LeaderboardScreenState value);
    void UpdateScreenState();
    void ScreenStateChanged(LeaderboardScreenState newState);

    /// With the new state, whenever it changes.
    Event<LeaderboardScreenState> OnLeaderboardScreenStateChangedEvent;

private:
    LeaderboardScreenState _screenState = LeaderboardScreenState::Offline;
};

/// The same for the list of friends to collect coins from, which ignores the age gate.
class CollectCoinsScreenManager {
public:
    ENGINE_NESTED_ENUM(CollectCoinsScreenState, Offline = 0, Facebook = 1, GameCenter = 2, FacebookAndGamecenter = 3);

    /// Fewer game-service friends than this are padded with placeholders.
    static constexpr int GCFriendsThreshold = 3;

    static CollectCoinsScreenManager& Instance();
    static bool isInitialized();

    CollectCoinsScreenState screenState();
    void SetScreenState(CollectCoinsScreenState value);
    void UpdateScreenState();
    void ScreenStateChanged(CollectCoinsScreenState newState);

    Event<CollectCoinsScreenState> OnCollectCoinsScreenStateChangedEvent;

private:
    CollectCoinsScreenState _screenState = CollectCoinsScreenState::Offline;
};

}  // namespace zemlin
