#pragma once

#include <array>
#include <string>
#include <vector>

#include "presentation/character/CharacterRendering.h"

namespace zemlin {

/// The clip names that the runner's handlers pick from, one list a role. Every power-up mode and board rewrites
/// some of the lists, so that one handler plays running, flying, bouncing or board clips. Each pick is uniform, on
/// the global generator: never on the run's seeded one, so that the look never changes a run.
class CharacterRendering::Animations {
public:
    using Names = std::vector<std::string>;

    static std::string GetRandomAnimationName(const Names& names);
    /// A one-name list gives its name even when it is excluded.
    std::string GetRandomAnimationNameExcluding(const Names& names, const std::string& excluded);
    std::string GetRandomAnimationNameExcluding(const Names& names, const Names& excluded);
    /// A jump and the hang-time at the same place in the lists, so that a board's jumps and hang-times go in pairs.
    static std::array<std::string, 2> GetRandomHoverJumps(const Names& jumps, const Names& hangtimes);

    std::string TopMenu() const { return GetRandomAnimationName(TOP_MENU); }
    std::string IntroRun() const { return GetRandomAnimationName(INTRO_RUN); }
    std::string Run() const { return GetRandomAnimationName(RUN); }
    std::string Land() const { return GetRandomAnimationName(LAND); }
    std::string BigLand() const { return GetRandomAnimationName(BIG_LAND); }
    std::string SmallLand() const { return GetRandomAnimationName(SMALL_LAND); }
    std::string Jump() const { return GetRandomAnimationName(JUMP); }
    std::string SmallJump() const { return GetRandomAnimationName(SMALL_JUMP); }
    std::string Tuck() const { return GetRandomAnimationName(TUCK); }
    std::string Hangtime() const { return GetRandomAnimationName(HANGTIME); }
    std::string DoubleJump() const { return GetRandomAnimationName(DOUBLEJUMP); }
    std::string DoubleHangtime() const { return GetRandomAnimationName(DOUBLEHANGTIME); }
    std::string Roll() const { return GetRandomAnimationName(ROLL); }
    std::string DodgeLeft() const { return GetRandomAnimationName(DODGE_LEFT); }
    std::string DodgeRight() const { return GetRandomAnimationName(DODGE_RIGHT); }
    std::string TurboHeadstart1() const { return GetRandomAnimationName(TURBO_HEADSTART1); }
    std::string TurboHeadstart2() const { return GetRandomAnimationName(TURBO_HEADSTART2); }
    std::string StartGrind() const { return GetRandomAnimationName(STARTGRIND); }
    /// Another grind than the last, where the list has another.
    std::string Grind(const std::string& lastGrind) { return GetRandomAnimationNameExcluding(GRIND, lastGrind); }
    std::string GetOnBoard() const { return GetRandomAnimationName(GET_ON_BOARD); }
    std::string HitMid() const { return GetRandomAnimationName(HIT_MID); }
    std::string HitUpper() const { return GetRandomAnimationName(HIT_UPPER); }
    std::string HitLower() const { return GetRandomAnimationName(HIT_LOWER); }
    std::string HitMoving() const { return GetRandomAnimationName(HIT_MOVING); }
    std::string Stumble() const { return GetRandomAnimationName(STUMBLE); }
    std::string StumbleDeath() const { return GetRandomAnimationName(STUMBLEDEATH); }
    std::string StumbleMix() const { return GetRandomAnimationName(STUMBLE_MIX); }
    std::string StumbleLeftSide() const { return GetRandomAnimationName(STUMBLE_LEFT_SIDE); }
    std::string StumbleRightSide() const { return GetRandomAnimationName(STUMBLE_RIGHT_SIDE); }
    std::string StumbleLeftCorner() const { return GetRandomAnimationName(STUMBLE_LEFT_CORNER); }
    std::string StumbleRightCorner() const { return GetRandomAnimationName(STUMBLE_RIGHT_CORNER); }
    std::string WallRideLeft() const { return GetRandomAnimationName(WALLRIDELEFT); }
    std::string WallRideLeftExit() const { return GetRandomAnimationName(WALLRIDELEFTEXIT); }
    std::string WallRideRight() const { return GetRandomAnimationName(WALLRIDERIGHT); }
    std::string WallRideRightExit() const { return GetRandomAnimationName(WALLRIDERIGHTEXIT); }
    std::string WallGrindLeft() const { return GetRandomAnimationName(WALLGRINDLEFT); }
    std::string WallGrindLeftExit() const { return GetRandomAnimationName(WALLGRINDLEFTEXIT); }
    std::string WallGrindRight() const { return GetRandomAnimationName(WALLGRINDRIGHT); }
    std::string WallGrindRightExit() const { return GetRandomAnimationName(WALLGRINDRIGHTEXIT); }
    std::string RouteCelebrate() const { return GetRandomAnimationName(ROUTE_CELEBRATE); }
    std::string BigAirTrick() const { return GetRandomAnimationName(BIG_AIR_TRICK); }
    std::string RouteEnter() const { return GetRandomAnimationName(ROUTE_ENTER); }
    std::string RouteExit() const { return GetRandomAnimationName(ROUTE_EXIT); }
    std::array<std::string, 2> HoverboardJump() const { return GetRandomHoverJumps(JUMP, HANGTIME); }

    // The constructor's names are those of the clips that a minimal model has.
    Names TOP_MENU{"topMenu"};
    Names INTRO_RUN{"introRun"};
    Names RUN{"run"};
    Names LAND{"land"};
    Names BIG_LAND{"land"};
    Names SMALL_LAND{"land"};
    Names JUMP{"jump"};
    Names SMALL_JUMP{"jump"};
    Names TUCK{"tuck"};
    Names HANGTIME{"hangtime"};
    Names DOUBLEJUMP{"jump"};
    Names DOUBLEHANGTIME{"hangtime"};
    Names ROLL{"roll"};
    Names DODGE_LEFT{"dodgeLeft"};
    Names DODGE_RIGHT{"dodgeRight"};
    Names TURBO_HEADSTART1{"dodgeRight"};
    Names TURBO_HEADSTART2{"dodgeRight"};
    Names STARTGRIND{"grind"};
    Names GRIND{"grind"};
    Names GET_ON_BOARD{"getOnBoard"};
    Names HIT_MID{"hitMid"};
    Names HIT_UPPER{"hitUpper"};
    Names HIT_LOWER{"hitLower"};
    Names HIT_MOVING{"hitMoving"};
    Names STUMBLE{"stumble_low"};
    Names STUMBLEDEATH{"stumbleFall"};
    Names STUMBLE_MIX{"stumble"};
    Names STUMBLE_LEFT_SIDE{"stumbleLeftSide"};
    Names STUMBLE_RIGHT_SIDE{"stumbleRightSide"};
    Names STUMBLE_LEFT_CORNER{"stumbleLeftCorner"};
    Names STUMBLE_RIGHT_CORNER{"stumbleRightCorner"};
    Names HOLDMAGNET{"hold_magnet"};
    Names WALLRIDELEFT{"grind"};
    Names WALLRIDELEFTEXIT{"grind"};
    Names WALLRIDERIGHT{"grind"};
    Names WALLRIDERIGHTEXIT{"grind"};
    Names WALLGRINDLEFT{"grind"};
    Names WALLGRINDLEFTEXIT{"grind"};
    Names WALLGRINDRIGHT{"grind"};
    Names WALLGRINDRIGHTEXIT{"grind"};
    Names ROUTE_CELEBRATE{"routeCelebrate"};
    Names BIG_AIR_TRICK{"bigAirTrick"};
    Names ROUTE_ENTER{"routeEnter"};
    Names ROUTE_EXIT{"routeExit"};

    /// The board's clip for every runner clip that it has none of the same name for; none until a board sets it.
    std::string DEFAULT_HOVERBOARD_ANIMATION;

private:
    Names _animationNamesFiltered;
    Names _animationNamesExcluded;
};

}  // namespace zemlin
