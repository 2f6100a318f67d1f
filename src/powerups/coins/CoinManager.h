#pragma once

#include <vector>

#include "engine/math/Vectors.h"
#include "engine/runtime/Event.h"
#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

class Character;
class Coin;

/// Spawns coins from the pool, steps every active coin once a frame, and pays the ones that the runner collects.
/// Main thread only.
class CoinManager : public SingletonComponent<CoinManager> {
public:
    static void Describe(TypeBuilder<CoinManager>& type);

    static constexpr const char* PrefabPath = "Prefabs/Coins/CoinManager";

    /// An active coin at that world position; below `parent` when one is given, as curve coins are.
    Ref<Coin> SpawnCoin(Vec3 position, Ref<Transform> parent);
    /// Pays one collected coin: 1, doubled by the permanent upgrade and again by the double-coins power-up.
    void RewardCoin();
    void RaiseOnCoinCollected() { OnCoinCollected.Raise(*this); }
    void PickupCoin(Coin& coin);
    bool IsSpawned(const Coin& coin) const;
    /// Takes every coin off the track.
    void ResetCoins();

    void NotifyCoinActivated(Coin& coin);
    /// Also gives the coin's copy back to its pool.
    void NotifyCoinDeactivated(Coin& coin);
    void NotifyCoinDestroyed(Coin& coin);

    int ActiveCoinCount() const { return static_cast<int>(_activeCoins.size()); }

    Event<CoinManager&> OnCoinCollected;

private:
    void WhenStarted() override;
    void EachFrame() override;

    /// The copy list's first size; a busy stretch of track holds a few hundred coins.
    static constexpr int CoinsCopyCapacity = 400;

    Ref<Transform> _coinTemplate;
    std::vector<Ref<Coin>> _activeCoins;  ///< In the order in which they came into play.
    std::vector<Ref<Coin>> _coinsCopy;
    Ref<zemlin::Character> _character;
};

}  // namespace zemlin
