#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace zemlin {

/// Keeps a flight's climb clear of what spans or stands in the track. The climb rises through the viaduct's deck and
/// past the pillars in the lanes, through station roofs and gantries, and over trains that stand or come in the
/// runner's lane, none of which the runner or the camera may be seen to pass through.
///
/// So from just behind the camera to where the climb ends, the structures' shader leaves them out across their whole
/// width: posts and roof edges go with the spans that they carry. The stretch is a global shader value in world units,
/// empty outside a climb; its end stays put through the climb, so that what it clears goes as the climb starts, and it
/// dissolves over a moment rather than vanishing from one frame to the next. The trains in the runner's way are hidden
/// whole: at once as the climb starts; one that comes into her way later, as she changes lanes, dissolves as the
/// structures do, and faster if she would reach it sooner. They are shown again when the clearing ends, or before if
/// they come back into play or into her way on the ground.
/// Main thread only.
class FlightClearing {
public:
    static constexpr const char* Keyword = "_FlightClearing";
    /// Units either side of the track's middle: the widest that a structure piece lays, with its ground's scrub at
    /// 130, so that nothing of a piece stands alone beside the cleared stretch.
    static constexpr float HalfWidth = 140;
    /// Seconds over which what the stretch clears dissolves. Under about 0.1 it reads as a pop; over about 0.5 the
    /// runner meets a roof that is still half there.
    static constexpr float DissolveSeconds = 0.25f;
    /// Units either side of the runner's x within which a train's side is in her way, and the camera's, which follows
    /// her within a unit or two: her own half width and a margin, short of the next lane's train, 11.5 away.
    static constexpr float PassageHalfWidth = 8;
    /// Half a train's width, from its lane's middle.
    static constexpr float TrainHalfWidth = 8.5f;
    /// World height of the runner's feet under which she would be inside a train: its roof, at 29.8, less a little,
    /// so that one that she stands on is not in her way.
    static constexpr float TrainTop = 29.5f;
    /// World height under which the top of a train's box lies beneath the track, out of everyone's way: obstacles
    /// cleared from a landing sink a thousand units. Near 0 it would take a train in a cutting for one sunk.
    static constexpr float SunkUnder = -100;

    /// Leaves out what lies over the track between these world z. Call it each frame of a climb.
    static void Clear(float fromZ, float toZ);
    /// A stretch of world z over which the runner is under the trains' roofs.
    struct Stretch {
        float fromZ = 0;
        float toZ = 0;
    };

    /// Hides the trains in those stretches in the way of a runner at that world place, and those that will have
    /// come into her way by the time she reaches them. Call it each frame with the stretches ahead of her where she is
    /// under their roofs; the camera rides higher than she does. One look through the scene serves all the stretches.
    static void HideTrainsInTheWay(std::initializer_list<Stretch> stretches, Vec3 runner);
    /// Shows again the trains that it hid that reach ahead of the runner, whose box that is: a bound ended early leaves
    /// her on the ground, with the trains that she would have come down through in her way. A train that she is inside,
    /// or whose near end she would meet within `meetWithin` units, too soon to leave its lane, stays hidden; those
    /// trains are returned, for her to pass through, and stay hidden after the clearing ends, until shown by
    /// `ShowPassedTrain`.
    static std::vector<Ref<SceneObject>> ShowTrainsAhead(const Bounds& runner, float meetWithin);
    /// Shows again a train that `ShowTrainsAhead` kept hidden.
    static void ShowPassedTrain(const Ref<SceneObject>& train);
    /// Shows everything again.
    static void End();

private:
    /// Hides or starts to dissolve the trains that she would meet in those stretches.
    static void HideTrainsMet(std::initializer_list<Stretch> stretches, Vec3 runner);
};

}  // namespace zemlin
