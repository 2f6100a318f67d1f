#pragma once

#include "foundation/UsingEngine.h"

namespace zemlin {

/// Counts of what happens to coins, for looking into the pools when something leaks. The game counts into `New`;
/// `Old` stays at zero, as a baseline to compare with.
class CoinStats {
public:
    static CoinStats New;
    static CoinStats Old;

    void NotifyCoinCreated() { ++CreatedCoins; }
    void NotifyCoinDestroyed() { ++DestroyedCoins; }
    void NotifyCoinActivated() { ++ActivatedCoins; }
    void NotifyCoinDeactivated() { ++DeactivatedCoins; }
    void NotifySpawnPointActivated(int coins) { ActivatedSpawnPoints += coins; }
    void NotifySpawnPointDeactivated(int coins) { DeactivatedSpawnPoints += coins; }
    void NotifyDynamicCoinSpawned() { ++DynamicCoinSpawns; }
    void NotifyDynamicCoinsDespawned(int coins) { DynamicCoinDespawns += coins; }

    int CreatedCoins = 0;
    int DestroyedCoins = 0;
    int ActivatedCoins = 0;
    int DeactivatedCoins = 0;
    int ActivatedSpawnPoints = 0;    ///< Coins that curves placed.
    int DeactivatedSpawnPoints = 0;  ///< Coins of curves that left the track.
    int DynamicCoinSpawns = 0;
    int DynamicCoinDespawns = 0;
};

}  // namespace zemlin
