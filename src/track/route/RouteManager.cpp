/*
 * Follows the runner along the track and lets the routes' builders work around that position.
 * Reset lays the first route; after that each frame finds the runner's route and chunk, tells
 * routes that were passed without entry, and then updates the collection, so the builders work
 * with this frame's chunks. New routes pass through one CreateRoute overload, which initialises,
 * subscribes, stores and announces them. Events from pickups, revival and alternate routes move
 * the limits for the next offer. SubclassInitialize has to run before Reset, which uses the game
 * and the collection set up there.
 */
#include "track/route/RouteManager.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "foundation/SwitchDefaultException.h"
#include "powerups/modifiers/CharacterModifier.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "storage/logging/QuexDebug.h"
#include "track/route/AlternateRoute.h"
#include "track/route/DefaultRoute.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteSection.h"
#include "track/route/RouteTransitionTrigger.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {

ENGINE_REGISTER(RouteManager);
ENGINE_REGISTER(RouteManager::AlternateRouteConfig);
ENGINE_REGISTER(RouteManager::WeightedAlternateRouteConfig);

namespace {

/// Game z beyond the jetpack pickup before an offer may come.
constexpr float JetpackOfferDistance = 3240;
/// Game z before which no offer comes when offers wait for the head start.
constexpr float HeadstartOfferDistance = 6500;

}  // namespace

void RouteManager::AlternateRouteConfig::Describe(TypeBuilder<AlternateRouteConfig>& type) {
    type.Field("Route", &AlternateRouteConfig::Route)
        .Field("Enabled", &AlternateRouteConfig::Enabled)
        .Field("Weight", &AlternateRouteConfig::Weight);
}

// Describes the settings alone; the state of a run is left out and gets its values in
// SubclassInitialize and Reset.
void RouteManager::Describe(TypeBuilder<RouteManager>& type) {
    type.Base<SingletonComponentBase>()
        .Mark(PrefabPathAttribute{PrefabPath})
        .Field("_defaultRoute", &RouteManager::_defaultRoute)
        .Field("_benchmarkRoute", &RouteManager::_benchmarkRoute)
        .Field("_alternateRouteConfigs", &RouteManager::_alternateRouteConfigs)
        .Field("_alternateRouteFirstOfferTime", &RouteManager::_alternateRouteFirstOfferTime)
        .Field("_alternateRouteRepeatedOfferDelay", &RouteManager::_alternateRouteRepeatedOfferDelay)
        .Field("_alternateRouteRepeatedOfferDelayIncrement", &RouteManager::_alternateRouteRepeatedOfferDelayIncrement)
        .Field("_limitAlternateOfferToHeadstart", &RouteManager::_limitAlternateOfferToHeadstart)
        .Field("_alternateRouteOfferDelayResetEvent", &RouteManager::_alternateRouteOfferDelayResetEvent)
        .Field("_routeManagerConfiguration", &RouteManager::_routeManagerConfiguration);
}

void RouteManager::CharacterChunks::Reset() {
    PreviousChunkReportedName.clear();
    Current = nullptr;
    Next = nullptr;
}

void RouteManager::SubclassInitialize() {
    _game = Game::Instance();
    _character = Character::Instance();
    Game::OnGameRevived.Add(this, &RouteManager::Game_OnGameRevived);
    // Starts one increment short, because entering an alternate route adds the increment before
    // the delay is used. With a delay of 60 and an increment of 10 it starts at 50, the first
    // entry makes it 60 and the second 70.
    _alternateRouteRepeatedOfferDelayIncremented =
        static_cast<float>(_alternateRouteRepeatedOfferDelay - _alternateRouteRepeatedOfferDelayIncrement);
    _alternateRouteOfferDefaultRouteTimeNext = static_cast<float>(_alternateRouteFirstOfferTime);
    FilterAlternateRouteConfigs();
    _routeCollection = std::make_unique<RouteCollection>(*this);
    // The pickup manager is optional: without one, _pickupManager stays null and WhenDestroyed has
    // nothing to unsubscribe there.
    if (PickupManager::IsInstantiated()) {
        _pickupManager = PickupManager::Instance();
        _pickupManager->OnPickupSpawnPointRegistered.Add(this, &RouteManager::PickupManager_OnSpawnPointRegistered);
        _pickupManager->OnPickupSpawnPointDeregistered.Add(this, &RouteManager::PickupManager_OnSpawnPointDeregistered);
        _pickupManager->OnPickupSpawned.Add(this, &RouteManager::PickupManager_OnPickupSpawned);
    }
    if (const Ref<ThemeManager> themes = ThemeManager::Instance(); themes && themes->Theme()) {
        themes->Theme()->InitializeEnvironmentTransitions();
    }
    // The flag is static and outlives a manager, so it is cleared here. Whoever wants the
    // benchmark route has to set it after this point and before Reset picks the template.
    _useBenchmarkRoute = false;
}

void RouteManager::WhenDestroyed() {
    // The event is static and outlives this object, so a handler left behind would be called on a
    // destroyed manager.
    Game::OnGameRevived.Remove(this, &RouteManager::Game_OnGameRevived);
    if (_pickupManager) {
        _pickupManager->OnPickupSpawnPointRegistered.Remove(this, &RouteManager::PickupManager_OnSpawnPointRegistered);
        _pickupManager->OnPickupSpawnPointDeregistered.Remove(this,
                                                              &RouteManager::PickupManager_OnSpawnPointDeregistered);
        _pickupManager->OnPickupSpawned.Remove(this, &RouteManager::PickupManager_OnPickupSpawned);
    }
    SingletonComponent<RouteManager>::WhenDestroyed();
}

const std::vector<Ref<Route>>& RouteManager::Routes() const {
    return _routeCollection->Routes();
}

QuexRandom& RouteManager::RandomGenerator() const {
    return _game->RandomGenerator();
}

// Without a character the position is 0, the same as the start of the track.
float RouteManager::CharacterGamePositionZ() const {
    return _character ? _character->GamePosition().z : 0.0f;
}

void RouteManager::Reset() {
    _routeCollection->RemoveAll();
    // Cleared before the new route is entered, so that ChangeCharacterRoute finds no old route:
    // nothing that was just removed is told of an exit, and listeners get an empty FromRoute.
    _characterRoute = nullptr;
    _mainRoute = nullptr;
    _originGamePosition = Vec3(0);
    _timeInDefaultRoute = 0;
    _isWaitingForRouteChoice = false;
    _requiredOfferGamePositionZBeforeRouteOffer = _limitAlternateOfferToHeadstart ? HeadstartOfferDistance : 0.0f;
    _spawnPoints.clear();
    // In the other modes the delay and the next offer time carry over from the run before,
    // although the time in the default route starts again from 0.
    if (_alternateRouteOfferDelayResetEvent == ValueResetEvent::GameStart) {
        _alternateRouteRepeatedOfferDelayIncremented =
            static_cast<float>(_alternateRouteRepeatedOfferDelay - _alternateRouteRepeatedOfferDelayIncrement);
        _alternateRouteOfferDefaultRouteTimeNext = static_cast<float>(_alternateRouteFirstOfferTime);
    }
    // Stays null when no template is found; ChangeCharacterRoute and UpdateRoutes both cope with
    // that.
    _mainRoute = CreateRoute(GetRoutePrefab(RouteType::Default), SectionSpawnMode::All, ChunkBuildMode::Normal,
                             _originGamePosition, RouteType::None);
    // The remembered chunks belonged to the routes removed above.
    _characterChunksNear.Reset();
    ChangeCharacterRoute(_mainRoute);
    // The start of the track is there before the first frame of the run.
    UpdateRoutes(0);
}

// Also true without a game, which keeps EachFrame away from RandomGenerator, where _game is
// dereferenced. A paused game does not count as paused here while IsInGame is set.
bool RouteManager::IsPaused() const {
    return !_game || (!_game->IsInGame.Value() && _game->IsPaused());
}

void RouteManager::EachFrame() {
    if (IsPaused()) {
        return;
    }
    // Comes before the loop below, so that a route entered in this frame is told of the entry
    // before it is tested for having been skipped.
    UpdateCharacterRoute();
    const float characterZ = CharacterGamePositionZ();
    // Walks the collection's own vector, so handlers of the skip notice must not add or remove
    // routes: that would invalidate the iteration.
    for (const Ref<Route>& route : _routeCollection->Routes()) {
        if (route && !route->CharacterEntered() && !route->CharacterSkippedEntry() &&
            characterZ > GamePositionRoot::Instance()->GetGamePosition(route->Node()).z) {
            route->NotifyCharacterEntrySkipped();
        }
    }
    UpdateRoutes(characterZ);
}

void RouteManager::UpdateCharacterRoute() {
    const Vec3 characterPosition = _character ? _character->GamePosition() : Vec3(0);
    const Ref<Route> containing = _routeCollection->GetRouteContainingPoint(characterPosition);
    // Outside every route's bounds, as high above the track, the runner belongs to the main route.
    if (containing != _characterRoute) {
        ChangeCharacterRoute(containing);
    }
    UpdateCharacterChunksNear();
    // Time in other routes does not count, so the clock for offers stands still during an
    // alternate route.
    if (Ref<DefaultRoute>::Cast(_characterRoute.Get())) {
        _timeInDefaultRoute += Time::Delta();
    }
}

// Falls back to the main route for null and does nothing when the runner is already there.
// UpdateCharacterRoute relies on this: outside all bounds it calls with null on each frame, and no
// notice is repeated.
void RouteManager::ChangeCharacterRoute(Ref<Route> route) {
    if (!route) {
        route = _mainRoute;
    }
    if (!route || route == _characterRoute) {
        return;
    }
    const Ref<Route> oldRoute = _characterRoute;
    // Set before anyone is notified, so that handlers asking for CharacterRoute already see the
    // new route. The old one hears of the exit first, then the new one of the entry, and the
    // manager's own event comes last.
    _characterRoute = route;
    if (oldRoute) {
        oldRoute->NotifyCharacterExited(route.Get());
    }
    if (Ref<AlternateRoute>::Cast(route.Get())) {
        _isWaitingForRouteChoice = false;
        _alternateRouteRepeatedOfferDelayIncremented += static_cast<float>(_alternateRouteRepeatedOfferDelayIncrement);
        // If the builder is not done yet, its end is not settled, and
        // AlternateRouteBuilder_OnCompletedLayingSections sets the time later. Since
        // _characterRoute is already the new route, the way to its end counts as no default-route
        // time once its sections are laid: with 40 seconds spent and a delay of 60, the next time
        // is 100.
        if (route->Builder().IsDone()) {
            _alternateRouteOfferDefaultRouteTimeNext =
                ComputeDefaultRouteTimeUntilPosition(
                    static_cast<float>(route->Builder().SpawnedLeadingEdgeGamePositionZ())) +
                _timeInDefaultRoute + _alternateRouteRepeatedOfferDelayIncremented;
        }
    }
    if (_character) {
        route->NotifyCharacterEntered(*_character, oldRoute.Get());
    }
    OnCharacterRouteChanged.Raise(*this, {oldRoute, route});
}

void RouteManager::UpdateCharacterChunksNear() {
    if (!_characterRoute) {
        QuexDebug::LogError("Character is outside bounds for any route!");
        return;
    }
    const Vec3 characterPosition = _character ? _character->GamePosition() : Vec3(0);
    const Ref<RouteChunk> chunk = _characterRoute->Builder().GetChunkContainingPoint(characterPosition);
    // In a gap between chunks the last known pair stays in place.
    if (!chunk) {
        return;
    }
    if (chunk != _characterChunksNear.Current) {
        if (_characterChunksNear.Current) {
            // Keeps the name as a string, so it can still be reported after the chunk itself is
            // gone.
            _characterChunksNear.PreviousChunkReportedName = _characterChunksNear.Current->ReportedName();
        }
        _characterChunksNear.Current = chunk;
        _characterChunksNear.Next = chunk->Next;
    }
    // The following chunk may be laid or replaced while the runner is still in the current one, so
    // the link is read again on each call. At the leading edge it can be null at first and filled
    // in later.
    if (_characterChunksNear.Next != _characterChunksNear.Current->Next) {
        _characterChunksNear.Next = _characterChunksNear.Current->Next;
    }
}

RouteType RouteManager::EvaluateAlternateRouteOffer(int /*mainRouteLeadingEdgeZ*/) const {
    // No alternate route kind exists, so the timers above never turn into an offer.
    return RouteType::None;
}

// A transition section, if one is due, is added before the builders update, so they take it into
// account in the same frame.
void RouteManager::UpdateRoutes(float characterGamePositionZ) {
    if (_mainRoute) {
        const RouteType offered = EvaluateAlternateRouteOffer(_mainRoute->Builder().SpawnedLeadingEdgeGamePositionZ());
        if (offered != RouteType::None) {
            CreateRouteTransition(offered);
        }
    }
    _routeCollection->Update(characterGamePositionZ, RandomGenerator());
}

// Needs a main route, which UpdateRoutes has checked. If the builder refuses the section, no route
// is created; a section without a trigger gets no target route either.
void RouteManager::CreateRouteTransition(RouteType routeType) {
    Ref<RouteSection> section;
    if (!_mainRoute->Builder().AddTransitionSectionTo(routeType, section) || !section) {
        return;
    }
    if (IRouteTransitionTrigger* trigger = section->GetTransitionTrigger()) {
        trigger->SetTargetRoute(
            CreateRouteAndConnect(routeType, SectionSpawnMode::OnlyEntry, ChunkBuildMode::Normal, *_mainRoute));
    }
}

// Returns null after logging when there is no template. The order matters: the route is
// initialised before it is subscribed to and stored, and it is stored before the event, so that
// listeners find it in Routes().
Ref<Route> RouteManager::CreateRoute(const Ref<Route>& prefab, SectionSpawnMode sectionSpawnMode,
                                     ChunkBuildMode chunkBuildMode, Vec3 originGamePosition,
                                     RouteType previousRouteType) {
    if (!prefab) {
        QuexDebug::LogError("RouteManager: no route template to create");
        return {};
    }
    const Ref<Route> route = zemlin::Instantiate(prefab);
    route->Initialize(*this, originGamePosition, sectionSpawnMode, chunkBuildMode, previousRouteType,
                      RandomGenerator());
    route->OnDestructing.Add(this, &RouteManager::Route_OnDestructing);
    if (Ref<AlternateRoute>::Cast(route.Get())) {
        route->OnCharacterEntrySkipped.Add(this, &RouteManager::AlternateRoute_OnCharacterEntrySkipped);
        const Ref<Route> created = route;
        // A lambda carries the route along, because the event passes only the builder. It cannot
        // be removed by method pointer, which is why Route_OnDestructing clears all of this
        // manager's handlers there.
        route->Builder().OnCompletedLayingSections.Add(
            this, [this, created](RouteBuilder&) { AlternateRouteBuilder_OnCompletedLayingSections(created); });
    }
    _routeCollection->Add(*route);
    OnRouteCreated.Raise(*this, {route});
    return route;
}

Ref<Route> RouteManager::CreateRoute(RouteType routeType, SectionSpawnMode sectionSpawnMode,
                                     ChunkBuildMode chunkBuildMode, Vec3 originGamePosition) {
    return CreateRoute(GetRoutePrefab(routeType), sectionSpawnMode, chunkBuildMode, originGamePosition,
                       RouteType::None);
}

Ref<Route> RouteManager::CreateRouteAndConnect(RouteType routeType, SectionSpawnMode sectionSpawnMode,
                                               ChunkBuildMode chunkBuildMode, Route& routeToConnect) {
    const Ref<Route> prefab = GetRoutePrefab(routeType);
    if (!prefab) {
        QuexDebug::LogError("RouteManager: no route template for " + EnumName(routeType));
        return {};
    }
    // Placed at the end of what the other route has laid so far, at the height of the template's
    // builder. With a leading edge at 1200 and height Pos1 the origin is (0, 90, 1200). A template
    // with height None makes the offset call throw.
    const Vec3 origin{0, GetRoutePositionOffsetY(prefab->Builder().Height()),
                      static_cast<float>(routeToConnect.Builder().SpawnedLeadingEdgeGamePositionZ())};
    const Ref<Route> route = CreateRoute(prefab, sectionSpawnMode, chunkBuildMode, origin, routeToConnect.Type());
    if (route) {
        routeToConnect.Builder().ConnectBuilder(route->Builder());
    }
    return route;
}

void RouteManager::Route_OnDestructing(Route& route) {
    route.OnDestructing.Remove(this, &RouteManager::Route_OnDestructing);
    route.OnCharacterEntrySkipped.Remove(this, &RouteManager::AlternateRoute_OnCharacterEntrySkipped);
    route.Builder().OnCompletedLayingSections.RemoveAll(this);
}

Ref<Route> RouteManager::GetRoutePrefab(RouteType routeType) const {
    // While the benchmark is on it replaces whatever type was asked for, and the result is null if
    // no benchmark template is set.
    if (_useBenchmarkRoute) {
        return _benchmarkRoute;
    }
    if (_defaultRoute && (_defaultRoute->Type() == routeType || routeType == RouteType::Default)) {
        return _defaultRoute;
    }
    return FindAlternateRoute([routeType](const Route& route) { return route.Type() == routeType; });
}

// Compares the dynamic class exactly, so a template of a class derived from the one asked for does
// not match.
Ref<Route> RouteManager::GetRoutePrefabOfClass(const std::type_info& routeClass) const {
    const Route* defaultRoute = _defaultRoute.Get();
    if (defaultRoute && typeid(*defaultRoute) == routeClass) {
        return _defaultRoute;
    }
    return FindAlternateRoute([&routeClass](const Route& route) { return typeid(route) == routeClass; });
}

// Takes the first enabled match in the order of the configs; weights play no part. It reads the
// full list, so the types passed to FilterAlternateRouteConfigs do not narrow it.
Ref<Route> RouteManager::FindAlternateRoute(const std::function<bool(const Route&)>& predicate) const {
    for (const Shared<AlternateRouteConfig>& config : _alternateRouteConfigs) {
        if (config && config->Enabled && config->Route && predicate(*config->Route)) {
            return config->Route;
        }
    }
    return {};
}

bool RouteManager::CanCreateRoute(RouteType routeType) const {
    if (_defaultRoute && _defaultRoute->Type() == routeType) {
        return true;
    }
    return static_cast<bool>(FindAlternateRoute([routeType](const Route& route) { return route.Type() == routeType; }));
}

// Leaves _characterRoute as it is; that changes in UpdateCharacterRoute, once the runner's
// position lies within the other route.
void RouteManager::StartRouteTransition(Route& targetRoute) {
    targetRoute.CharacterStartEntryTransition(_characterRoute.Get(), targetRoute);
    if (OnRouteTransitionStarted.Count() > 0) {
        OnRouteTransitionStarted.Raise(*this, {_characterRoute, targetRoute, targetRoute.Type()});
    }
}

// Modifiers are restricted in alternate routes alone; with no current route they are allowed.
bool RouteManager::IsModifierAllowedInCurrentRoute(const CharacterModifier& modifier) const {
    if (Ref<AlternateRoute>::Cast(_characterRoute.Get())) {
        return modifier.IsAllowedInAlternateRoutes();
    }
    return true;
}

float RouteManager::GetRoutePositionOffsetY(RouteHeight routeHeight) {
    switch (routeHeight) {
        case RouteHeight::Neg1:
            return -static_cast<float>(RouteBuilderHeight);
        case RouteHeight::Pos0:
            return 0;
        case RouteHeight::Pos1:
            return static_cast<float>(RouteBuilderHeight);
        default:
            SwitchDefaultException::Throw(EnumName(routeHeight));
    }
}

// Rebuilds the list from the full configs, so a later call can widen what an earlier one narrowed.
// Without a list of types, all enabled configs pass, even one without a route; with a list, a
// config without a route is dropped, and an empty list drops them all.
void RouteManager::FilterAlternateRouteConfigs(const std::optional<std::vector<RouteType>>& allowedRouteTypes) {
    _alternateRouteConfigsEnabled.Clear();
    for (const Shared<AlternateRouteConfig>& config : _alternateRouteConfigs) {
        if (!config || !config->Enabled) {
            continue;
        }
        if (allowedRouteTypes && (!config->Route || std::ranges::find(*allowedRouteTypes, config->Route->Type()) ==
                                                        allowedRouteTypes->end())) {
            continue;
        }
        _alternateRouteConfigsEnabled.Add(MakeShared<WeightedAlternateRouteConfig>(config, config->Weight));
    }
}

float RouteManager::ComputeDefaultRouteTimeUntilPosition(float gamePositionZ) const {
    if (!_game) {
        return 0;
    }
    const float characterZ = CharacterGamePositionZ();
    float time = _game->OffsetGameStartTime();
    float distance = gamePositionZ - characterZ;
    // The rest of a fully laid alternate route is taken out of the distance but added to the run
    // time, as it is not default-route time yet still raises the speed. With the runner at 1000,
    // the route's end at 1500 and a target of 2000, 500 of the 1000 are taken off, and the other
    // 500 are divided by the speed reached at 1500.
    if (Ref<AlternateRoute>::Cast(_characterRoute.Get()) && _characterRoute->Builder().IsDoneLayingSections()) {
        const float ahead = std::max(
            0.0f, static_cast<float>(_characterRoute->Builder().SpawnedLeadingEdgeGamePositionZ()) - characterZ);
        time += _game->EvaluatePlayerDistanceTravelTime(ahead);
        distance -= ahead;
    }
    // A target behind the runner gives 0. The speed is sampled once, at the start of the remaining
    // stretch, so a long stretch under rising speed is an estimate.
    return distance < 0 ? 0.0f : distance / _game->GetSpeedAtTime(time);
}

// The sum is a reading of the default-route clock, not a duration. With 12 seconds to the
// position, 40 already spent and a delay of 60, the next time is 112.
void RouteManager::SetNextAlternateRouteOfferTimeFromGamePosition(float gamePositionZ) {
    _alternateRouteOfferDefaultRouteTimeNext = ComputeDefaultRouteTimeUntilPosition(gamePositionZ) +
                                               _timeInDefaultRoute + _alternateRouteRepeatedOfferDelayIncremented;
}

// Leaves the next offer time as it stands; the restored delay takes effect when that time is next
// computed.
void RouteManager::Game_OnGameRevived() {
    if (_alternateRouteOfferDelayResetEvent == ValueResetEvent::RunRevive) {
        _alternateRouteRepeatedOfferDelayIncremented = static_cast<float>(_alternateRouteRepeatedOfferDelay);
    }
}

void RouteManager::AlternateRouteBuilder_OnCompletedLayingSections(const Ref<Route>& route) {
    if (_isWaitingForRouteChoice || !route) {
        return;
    }
    // All sections are laid now, so the leading edge is the route's real end and the delay can be
    // counted from there.
    SetNextAlternateRouteOfferTimeFromGamePosition(
        static_cast<float>(route->Builder().SpawnedLeadingEdgeGamePositionZ()));
}

void RouteManager::AlternateRoute_OnCharacterEntrySkipped(Route& route,
                                                          const Route::CharacterEntrySkippedEventArgs& /*args*/) {
    _isWaitingForRouteChoice = false;
    // Counts from the route's start, since the runner will not travel its length. When that start
    // is already behind, the way to it is 0 and the delay runs from now.
    SetNextAlternateRouteOfferTimeFromGamePosition(route.OriginGamePosition().z);
}

void RouteManager::PickupManager_OnSpawnPointRegistered(PickupSpawnPoint& spawnPoint) {
    if (spawnPoint.SpawnPointMode() != SpawnPointMode::Normal ||
        spawnPoint.SpawnPointDifficulty() != SpawnPointDifficulty::Easy ||
        !Ref<DefaultRoute>::Cast(spawnPoint.ContainingRoute().Get())) {
        return;
    }
    _spawnPoints.emplace_back(spawnPoint);
    // Sorted after each addition, so SpawnPoints stays in order between calls; the stable sort
    // keeps points that compare equal in the order they were registered. Erasing does not disturb
    // the order.
    std::ranges::stable_sort(_spawnPoints, &PickupManager::SortSpawnPointsClosestFirst);
}

void RouteManager::PickupManager_OnSpawnPointDeregistered(PickupSpawnPoint& spawnPoint) {
    std::erase(_spawnPoints, Ref<PickupSpawnPoint>(spawnPoint));
}

void RouteManager::PickupManager_OnPickupSpawned(PickupManager& /*manager*/,
                                                 const PickupManager::PickupEventArgs& args) {
    if (!args.SpawnPoint) {
        return;
    }
    PickupSpawnPoint& spawnPoint = *args.SpawnPoint;
    // The point has been used and is no longer offered through SpawnPoints, whatever was spawned.
    std::erase(_spawnPoints, args.SpawnPoint);
    const float spawnPointZ = GamePositionRoot::Instance()->GetGamePosition(spawnPoint.Node()).z;
    const PickupType spawned = args.PickupData ? args.PickupData->PickupType() : PickupType::None;
    if (spawned == PickupType::JetPack) {
        // A jetpack at 2000 moves the limit to 5240.
        _requiredOfferGamePositionZBeforeRouteOffer = spawnPointZ + JetpackOfferDistance;
    } else if (spawned == PickupType::PogoStick) {
        _alternateRouteOfferDefaultRouteTimeNext =
            std::max(_alternateRouteOfferDefaultRouteTimeNext,
                     ComputeDefaultRouteTimeUntilPosition(spawnPointZ) + _timeInDefaultRoute);
    }
}

}  // namespace zemlin
