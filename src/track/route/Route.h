#pragma once

#include <string>

#include "engine/math/Vectors.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/builder/ChunkBuildMode.h"
#include "track/builder/SectionSpawnMode.h"
#include "track/route/RouteConstants.h"
#include "track/route/RouteType.h"

namespace zemlin {

class Character;
class QuexRandom;
class RouteBuilder;
class RouteManager;

/// One continuous stretch of three-lane track, laid ahead of the runner by the route's own builder.
///
/// The route manager creates routes, keeps them in its collection and tells each when the runner enters it, passes
/// its start without entering, or leaves it. Positions given to a route are game positions.
class Route : public Component {
public:
    static void Describe(TypeBuilder<Route>& type);

    struct CharacterEntryStartedEventArgs {
        Ref<Route> FromRoute;
        Ref<Route> ToRoute;
    };
    struct CharacterEntrySkippedEventArgs {
        bool HasCharacterStartedEntryTransition = false;
    };
    struct CharacterEnteredEventArgs {
        Ref<Route> FromRoute;
    };
    struct CharacterExitedEventArgs {
        Ref<Route> ToRoute;
    };

    /// x of a lane: 0, 20 or 40 for the left, middle and right lane.
    static int GetTrackX(int laneIndex) { return laneIndex * RouteConstants::WIDTH_PER_LANE; }
    /// World forward × z + world right × (x − 20), so that lane x 0, 20 and 40 lie at −20, 0 and +20.
    static Vec3 GetPosition(float x, float z);

    virtual std::string ToString() const { return Name(); }
    virtual RouteBuilder& Builder() const = 0;
    virtual RouteType Type() const = 0;
    virtual void Initialize(RouteManager& routeManager, Vec3 originGamePosition, SectionSpawnMode sectionSpawnMode,
                            ChunkBuildMode chunkBuildMode, RouteType previousRouteType, QuexRandom& random);
    virtual void CharacterStartEntryTransition(Route* fromRoute, Route& toRoute);
    virtual void NotifyCharacterEntrySkipped();
    virtual void CharacterEnteredLanded() {}
    virtual void NotifyCharacterExited(Route* nextRoute);
    virtual void CharacterStartExitTransition(Route* /*nextRoute*/) {}
    virtual void RaiseOnCharacterEntered(const CharacterEnteredEventArgs& args);
    virtual void RaiseOnCharacterExited(const CharacterExitedEventArgs& args);

    Vec3 GetRelativePosition(Vec3 gamePosition) const { return gamePosition - _originGamePosition; }
    /// The generator goes to the builder's own update, not here.
    void UpdateRoute(float characterGamePositionZ, QuexRandom& random);
    void NotifyCharacterEntered(Character& character, Route* previousRoute);
    /// Checks the authored route: its builder validates itself against it.
    void Validate();

    Vec3 OriginGamePosition() const { return _originGamePosition; }
    void SetOriginGamePosition(Vec3 origin) { _originGamePosition = origin; }
    bool CharacterEntered() const { return _characterEntered; }
    void SetCharacterEntered(bool entered) { _characterEntered = entered; }
    bool CharacterSkippedEntry() const { return _characterSkippedEntry; }
    void SetCharacterSkippedEntry(bool skipped) { _characterSkippedEntry = skipped; }
    bool HasCharacterStartedEntryTransition() const { return _hasCharacterStartedEntryTransition; }
    void SetHasCharacterStartedEntryTransition(bool started) { _hasCharacterStartedEntryTransition = started; }

    bool IsCharacterInThisRoute() const;
    /// Seconds of the run's game clock between entry and exit.
    float TimeCharacterInRoute() const { return _characterExitedTimeStamp - _characterEnterTimeStamp; }
    float TimeCharacterEnterTimeStamp() const { return _characterEnterTimeStamp; }

    Event<Route&, const CharacterEntryStartedEventArgs&> OnCharacterEntryStarted;
    Event<Route&, const CharacterEntrySkippedEventArgs&> OnCharacterEntrySkipped;
    Event<Route&, const CharacterEnteredEventArgs&> OnCharacterEntered;
    Event<Route&> OnCharacterEnteredLanded;
    Event<Route&, const CharacterExitedEventArgs&> OnCharacterExited;
    Event<Route&> OnDestructing;

protected:
    void WhenDestroyed() override;

private:
    void Character_OnLanding(Character& character);
    void StopListeningForLanding();

    Ref<RouteManager> _routeManager;
    Ref<Transform> _transform;
    Ref<Character> _character;
    Vec3 _originGamePosition{0};
    bool _characterEntered = false;
    bool _characterSkippedEntry = false;
    bool _hasCharacterStartedEntryTransition = false;
    bool _characterEnteredAndLanded = false;
    float _characterEnterTimeStamp = 0;
    float _characterExitedTimeStamp = 0;
};

}  // namespace zemlin
