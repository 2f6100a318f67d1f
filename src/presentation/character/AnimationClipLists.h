#pragma once

#include <vector>

#include "engine/animation/MotionClip.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

// The runner's clips, set on its rendering component. Each role lists the clips that it may pick from; a clip may
// stand in several roles.

using ClipArray = std::vector<Ref<MotionClip>>;

/// The clips of running on foot, and of the menu and the crashes.
struct AnimationClipLists {
    static void Describe(TypeBuilder<AnimationClipLists>& type);

    ClipArray topMenu;
    ClipArray introRun;
    ClipArray run;
    ClipArray jump;
    ClipArray hangtime;
    ClipArray doubleJump;
    ClipArray doubleHangtime;
    ClipArray landing;
    ClipArray dodgeLeft;
    ClipArray dodgeRight;
    ClipArray roll;
    ClipArray hitMid;
    ClipArray hitUpper;
    ClipArray hitLower;
    ClipArray hitMoving;
    ClipArray stumble;
    ClipArray stumbleMix;
    ClipArray stumbleDeath;
    ClipArray stumbleLeftSide;
    ClipArray stumbleRightSide;
    ClipArray stumbleLeftCorner;
    ClipArray stumbleRightCorner;
    ClipArray holdMagnet;
};

/// Flying with the jetpack or a head start.
struct JetpackClips {
    static void Describe(TypeBuilder<JetpackClips>& type);

    ClipArray run;
    ClipArray dodgeLeft;
    ClipArray dodgeRight;
    ClipArray turboHeadstart1;
    ClipArray turboHeadstart2;
};

struct SuperSneaksClips {
    static void Describe(TypeBuilder<SuperSneaksClips>& type);

    ClipArray run;
};

struct PogostickClips {
    static void Describe(TypeBuilder<PogostickClips>& type);

    ClipArray run;
    ClipArray hangtime;
    ClipArray dodgeLeft;
    ClipArray dodgeRight;
};

}  // namespace zemlin
