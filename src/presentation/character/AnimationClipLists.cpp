/*
 * Gives the reflection builder a name for each clip list of the four structs, pairing a string
 * with a pointer to the member. The structs are plain data, so no base is declared and no
 * behaviour lives here. Role names such as "run" recur between the structs and are told apart by
 * the struct they are described for.
 */
#include "presentation/character/AnimationClipLists.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void AnimationClipLists::Describe(TypeBuilder<AnimationClipLists>& type) {
    // Name and member are paired by hand, and the compiler checks neither that they agree nor that
    // the set is complete. A list added to the struct stays unknown to the builder until it gets a
    // line here.
    type.Field("topMenu", &AnimationClipLists::topMenu)
        .Field("introRun", &AnimationClipLists::introRun)
        .Field("run", &AnimationClipLists::run)
        .Field("jump", &AnimationClipLists::jump)
        .Field("hangtime", &AnimationClipLists::hangtime)
        .Field("doubleJump", &AnimationClipLists::doubleJump)
        .Field("doubleHangtime", &AnimationClipLists::doubleHangtime)
        .Field("landing", &AnimationClipLists::landing)
        .Field("dodgeLeft", &AnimationClipLists::dodgeLeft)
        .Field("dodgeRight", &AnimationClipLists::dodgeRight)
        .Field("roll", &AnimationClipLists::roll)
        .Field("hitMid", &AnimationClipLists::hitMid)
        .Field("hitUpper", &AnimationClipLists::hitUpper)
        .Field("hitLower", &AnimationClipLists::hitLower)
        .Field("hitMoving", &AnimationClipLists::hitMoving)
        .Field("stumble", &AnimationClipLists::stumble)
        .Field("stumbleMix", &AnimationClipLists::stumbleMix)
        .Field("stumbleDeath", &AnimationClipLists::stumbleDeath)
        .Field("stumbleLeftSide", &AnimationClipLists::stumbleLeftSide)
        .Field("stumbleRightSide", &AnimationClipLists::stumbleRightSide)
        .Field("stumbleLeftCorner", &AnimationClipLists::stumbleLeftCorner)
        .Field("stumbleRightCorner", &AnimationClipLists::stumbleRightCorner)
        .Field("holdMagnet", &AnimationClipLists::holdMagnet);
}

void JetpackClips::Describe(TypeBuilder<JetpackClips>& type) {
    // Only the roles that flight has of its own are listed; there is no jump, landing or roll
    // here.
    type.Field("run", &JetpackClips::run)
        .Field("dodgeLeft", &JetpackClips::dodgeLeft)
        .Field("dodgeRight", &JetpackClips::dodgeRight)
        .Field("turboHeadstart1", &JetpackClips::turboHeadstart1)
        .Field("turboHeadstart2", &JetpackClips::turboHeadstart2);
}

void SuperSneaksClips::Describe(TypeBuilder<SuperSneaksClips>& type) {
    type.Field("run", &SuperSneaksClips::run);
}

void PogostickClips::Describe(TypeBuilder<PogostickClips>& type) {
    // The hangtime here is a separate list from the one for running on foot, so a change to one
    // leaves the other alone.
    type.Field("run", &PogostickClips::run)
        .Field("hangtime", &PogostickClips::hangtime)
        .Field("dodgeLeft", &PogostickClips::dodgeLeft)
        .Field("dodgeRight", &PogostickClips::dodgeRight);
}

}  // namespace zemlin
