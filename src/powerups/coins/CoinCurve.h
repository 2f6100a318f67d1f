#pragma once

// A row of coins along a curve in a chunk. When the chunk comes into play the curve works out how many coins fit at
// the run's speed and lays them, one a frame, at equal steps along z; the coins follow the curve's height and sideways
// profile. A curve may stretch with the speed, so that a row over a jump keeps to the arc of a faster runner's jump.
// The curve's own track object passes its activation on to the coins, which hang below it.
//
// A curve is drawn at its size for a speed of 110. High above the track (the top level) its coins are hidden while
// the runner cannot reach them, and go when a flight starts.

#include <vector>

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class Character;
class Coin;
class CoinManager;
class CurveParent;
class Game;
class TrackObject;

class CoinCurve : public Component {
public:
    static void Describe(TypeBuilder<CoinCurve>& type);

    ENGINE_NESTED_ENUM(CoinSpaceMode, NonStraight, Straight);
    /// `PreserveSpacing`: the curve lengthens with the speed and more coins fit. `ScaleSpacing`: the gaps lengthen
    /// too, and the number of coins stays.
    ENGINE_NESTED_ENUM(ScaleMode, NoScale, PreserveSpacing, ScaleSpacing);

    static constexpr float NonStraightSpacing = 15;  ///< Units between coins along a jump arc.
    static constexpr float StraightSpacing = 30;     ///< Units between coins along a straight line.
    static constexpr float TOP_LEVEL_HEIGHT_THRESHOLD = 70;
    /// Units a second at which a curve has its drawn size.
    static constexpr float ReferenceSpeed = 110;

    // Speeds are in units a second.
    float SpeedForCurve() const;
    float UnscaledCoinSpacing() const;
    float CoinSpacing(float speed) const;
    float LengthOfCurve(float speed) const;
    /// The number of slots.
    int NumberOfCoinsIgnoringSkip(float speed) const;
    int NumberOfCoins(float speed) const;
    bool IsSkippingCoin(float speed) const;
    float ScaleZ(float speed, float z) const { return z * SpeedFactor(speed); }
    bool IsOnTopLevel() const;
    /// False for a curve that a flight under way passes over.
    bool IsZAvailableToJetpackState() const;

    /// `t` runs from the first slot (0) to the curve's end (1).
    Vec3 EvaluateCurve(float t, float speed) const;
    Vec3 EvaluateCurve(float t) const { return EvaluateCurve(t, SpeedForCurve()); }
    Vec3 GetCoinPosition(int index, float speed, bool speedHasChanged) const;
    Vec3 GetCoinPosition(int index) const { return GetCoinPosition(index, SpeedForCurve(), false); }
    std::vector<Vec3> GetCoinPositions() const;
    /// A normal jump's length at that speed, for sizing arcs.
    float JumpLength(float speed) const;

    Ref<Coin> SpawnCoin(Vec3 position);
    /// From a coin that leaves play: the rest of the row is not laid.
    void DeactivateCoin(Coin& coin);
    void ToggleRenderers(bool enabled);
    /// From the run controller, when a board or a lock changes the speed.
    void SpeedChanged(float newSpeed);
    void Game_OnSpeedChanged(float newSpeed);
    void PogostickStart();
    void JetpackStart();
    void RepositionCoins(float speed);
    void ResizeIfNeeded(float speed);

    const std::vector<Ref<Coin>>& PlacedCoins() const { return _placedCoins; }
    int CoinsAtSpawn() const { return _coinsAtSpawn; }
    bool IsActivating() const { return _activating; }
    bool AllCoinsActive() const { return _allCoinsActive; }

private:
    void WhenCreated() override;
    void EachFrame() override;

    void TrackObject_OnActivate();
    void TrackObject_OnDeactivate();
    void ActivateOneCoinUtilDone();
    float SpeedFactor(float speed) const;
    Ref<Coin> SpawnCoinAtSlot(int slot, float speed, bool speedHasChanged);
    Ref<Coin> PlaceCoin(Vec3 position, int slot);

    Ref<CurveParent> _curveParent;
    ScaleMode _scaleMode = ScaleMode::NoScale;
    CoinSpaceMode _spacingMode = CoinSpaceMode::NonStraight;
    float _curveOffset = 0;  ///< Share of the curve's z by which the coins move back.
    int _coinIndexToSkip = -1;
    bool _redistributeAlongCurveOnSpeedChange = true;

    Ref<zemlin::Game> _game;
    Ref<CoinManager> _coinManager;
    Ref<TrackObject> _trackObject;
    Ref<zemlin::Character> _character;

    std::vector<Ref<Coin>> _placedCoins;
    /// Beside `_placedCoins`: the slot at which each coin was laid, which it keeps whatever leaves before it.
    std::vector<int> _placedSlots;
    int _coinsAtSpawn = 0;
    int lastSpawnedCoinIndex = -1;
    bool _activating = false;
    bool _allCoinsActive = false;
    /// Since the activation: the slots still to lay go where the spread put the others.
    bool _speedChangedSinceActivation = false;
};

}  // namespace zemlin
