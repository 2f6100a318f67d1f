#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "foundation/random/WeightRandomizedOrderedContainter.h"
#include "foundation/singletons/SingletonComponent.h"
#include "powerups/pickups/PickupManager.h"
#include "track/builder/RouteBuilder.h"
#include "track/route/Route.h"
#include "track/route/RouteCollection.h"
#include "track/route/RouteHeight.h"
#include "track/route/RouteManagerConfigurationSO.h"
#include "track/route/RouteType.h"

namespace zemlin {

class AlternateRoute;
class Character;
class CharacterModifier;
class Game;
class PickupSpawnPoint;
class RouteChunk;

/// Owns the routes that make up the track.
///
/// Entering the menu throws every route away and lays a fresh default route from game position zero. Each frame the
/// manager finds the route and the chunk that the runner is in, tells routes that the runner entered, skipped or left
/// them, and lets every route's builder lay, build and clear chunks around the runner. It also keeps the timers for
/// offering an alternate route; no alternate kind exists in the game, so the offer never comes.
class RouteManager : public SingletonComponent<RouteManager> {
public:
    static void Describe(TypeBuilder<RouteManager>& type);

    static constexpr const char* PrefabPath = "Prefabs/Routes/RouteManager";
    static constexpr const char* RoutePoolName = "Routes";
    static constexpr int RouteBuilderHeight = 90;
    static constexpr int FirstRouteStartPosZ = 0;

    ENGINE_NESTED_ENUM(ValueResetEvent, AppStart = 0, GameStart = 1, RunRevive = 2);

    struct AlternateRouteConfig {
        static void Describe(TypeBuilder<AlternateRouteConfig>& type);

        Ref<AlternateRoute> Route;
        bool Enabled = true;
        int Weight = 1;
    };

    class WeightedAlternateRouteConfig : public WeightedObject<Shared<AlternateRouteConfig>> {
    public:
        using WeightedObject::WeightedObject;
    };

    /// The chunk that the runner is in and the one after it; the builder never clears either.
    struct CharacterChunks {
        std::string PreviousChunkReportedName;
        Ref<RouteChunk> Current;
        Ref<RouteChunk> Next;

        void Reset();
        bool Contains(const Ref<RouteChunk>& chunk) const { return chunk && (chunk == Current || chunk == Next); }
    };

    struct RouteCreatedEventArgs {
        Ref<zemlin::Route> Route;
    };
    struct CharacterRouteChangedEventArgs {
        Ref<zemlin::Route> FromRoute;
        Ref<zemlin::Route> ToRoute;
        bool HasFromRoute() const { return static_cast<bool>(FromRoute); }
    };
    struct RouteTransitionEventArgs {
        Ref<zemlin::Route> CurrentRoute;
        Ref<zemlin::Route> TransitionRoute;
        RouteType TransitionRouteType = RouteType::None;
        bool ExistsTransitionRoute() const { return static_cast<bool>(TransitionRoute); }
    };

    Event<RouteManager&, const RouteCreatedEventArgs&> OnRouteCreated;
    Event<RouteManager&, const CharacterRouteChangedEventArgs&> OnCharacterRouteChanged;
    Event<RouteManager&, const RouteTransitionEventArgs&> OnRouteTransitionStarted;

    static bool UseBenchmarkRoute() { return _useBenchmarkRoute; }
    static void SetUseBenchmarkRoute(bool use) { _useBenchmarkRoute = use; }

    /// Throws every route away and lays a fresh main route.
    void Reset();
    bool IsPaused() const;

    Ref<zemlin::Route> CreateRoute(const Ref<zemlin::Route>& prefab, SectionSpawnMode sectionSpawnMode,
                                   ChunkBuildMode chunkBuildMode, Vec3 originGamePosition, RouteType previousRouteType);
    Ref<zemlin::Route> CreateRoute(RouteType routeType, SectionSpawnMode sectionSpawnMode,
                                   ChunkBuildMode chunkBuildMode, Vec3 originGamePosition);
    Ref<zemlin::Route> CreateRouteAndConnect(RouteType routeType, SectionSpawnMode sectionSpawnMode,
                                             ChunkBuildMode chunkBuildMode, zemlin::Route& routeToConnect);

    /// Null when no template fits.
    Ref<zemlin::Route> GetRoutePrefab(RouteType routeType) const;
    /// The template of exactly that class, the benchmark aside.
    template <class TRoute>
    Ref<zemlin::Route> GetRoutePrefab() const {
        return GetRoutePrefabOfClass(typeid(TRoute));
    }
    Ref<zemlin::Route> FindAlternateRoute(const std::function<bool(const zemlin::Route&)>& predicate) const;
    bool CanCreateRoute(RouteType routeType) const;
    template <class TRoute>
    bool CanCreateRoute() const {
        return static_cast<bool>(GetRoutePrefabOfClass(typeid(TRoute)));
    }

    void StartRouteTransition(zemlin::Route& targetRoute);
    bool IsModifierAllowedInCurrentRoute(const CharacterModifier& modifier) const;
    /// Throws for `None`.
    static float GetRoutePositionOffsetY(RouteHeight routeHeight);
    void FilterAlternateRouteConfigs(const std::optional<std::vector<RouteType>>& allowedRouteTypes = std::nullopt);
    /// Seconds until the runner reaches that game z at the run's speed ramp.
    float ComputeDefaultRouteTimeUntilPosition(float gamePositionZ) const;
    void SetNextAlternateRouteOfferTimeFromGamePosition(float gamePositionZ);

    Ref<zemlin::Route> MainRoute() const { return _mainRoute; }
    void SetMainRoute(Ref<zemlin::Route> route) { _mainRoute = std::move(route); }
    Ref<zemlin::Route> CharacterRoute() const { return _characterRoute; }
    bool IsCharacterInAnyRoute() const { return static_cast<bool>(_characterRoute); }
    const CharacterChunks& CharacterChunksNear() const { return _characterChunksNear; }
    const std::vector<Ref<zemlin::Route>>& Routes() const;
    float TimeInDefaultRoute() const { return _timeInDefaultRoute; }
    float AlternateRouteOfferDefaultRouteTimeNext() const { return _alternateRouteOfferDefaultRouteTimeNext; }
    void SetAlternateRouteOfferDefaultRouteTimeNext(float time) { _alternateRouteOfferDefaultRouteTimeNext = time; }
    /// Easy spawn points on the default route, by world z.
    const std::vector<Ref<PickupSpawnPoint>>& SpawnPoints() const { return _spawnPoints; }

protected:
    void SubclassInitialize() override;

private:
    void WhenDestroyed() override;
    void EachFrame() override;

    Ref<zemlin::Route> GetRoutePrefabOfClass(const std::type_info& routeClass) const;
    float CharacterGamePositionZ() const;
    void UpdateCharacterRoute();
    void ChangeCharacterRoute(Ref<zemlin::Route> route);
    void UpdateCharacterChunksNear();
    void UpdateRoutes(float characterGamePositionZ);
    RouteType EvaluateAlternateRouteOffer(int mainRouteLeadingEdgeZ) const;
    void CreateRouteTransition(RouteType routeType);
    QuexRandom& RandomGenerator() const;

    void Game_OnGameRevived();
    void Route_OnDestructing(zemlin::Route& route);
    void AlternateRoute_OnCharacterEntrySkipped(zemlin::Route& route,
                                                const zemlin::Route::CharacterEntrySkippedEventArgs& args);
    void AlternateRouteBuilder_OnCompletedLayingSections(const Ref<zemlin::Route>& route);
    void PickupManager_OnSpawnPointRegistered(PickupSpawnPoint& spawnPoint);
    void PickupManager_OnSpawnPointDeregistered(PickupSpawnPoint& spawnPoint);
    void PickupManager_OnPickupSpawned(PickupManager& manager, const PickupManager::PickupEventArgs& args);

    Ref<zemlin::Route> _defaultRoute;
    Ref<zemlin::Route> _benchmarkRoute;
    std::vector<Shared<AlternateRouteConfig>> _alternateRouteConfigs;
    int _alternateRouteFirstOfferTime = 0;               ///< Seconds in the default route.
    int _alternateRouteRepeatedOfferDelay = 0;           ///< Seconds in the default route.
    int _alternateRouteRepeatedOfferDelayIncrement = 0;  ///< Seconds, added after each alternate route.
    bool _limitAlternateOfferToHeadstart = false;
    ValueResetEvent _alternateRouteOfferDelayResetEvent = ValueResetEvent::GameStart;
    Ref<RouteManagerConfigurationSO> _routeManagerConfiguration;

    Ref<Game> _game;
    Ref<Character> _character;
    Ref<PickupManager> _pickupManager;
    Ref<zemlin::Route> _mainRoute;
    Ref<zemlin::Route> _characterRoute;
    CharacterChunks _characterChunksNear;
    std::unique_ptr<RouteCollection> _routeCollection;
    Vec3 _originGamePosition{0};
    WeightRandomizedOrderedContainter<WeightedAlternateRouteConfig, Shared<AlternateRouteConfig>>
        _alternateRouteConfigsEnabled;
    float _timeInDefaultRoute = 0;
    float _alternateRouteRepeatedOfferDelayIncremented = 0;
    float _alternateRouteOfferDefaultRouteTimeNext = 0;
    bool _isWaitingForRouteChoice = false;
    float _requiredOfferGamePositionZBeforeRouteOffer = 0;
    std::vector<Ref<PickupSpawnPoint>> _spawnPoints;

    static inline constinit bool _useBenchmarkRoute = false;
};

}  // namespace zemlin
