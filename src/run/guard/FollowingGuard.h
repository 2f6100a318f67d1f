#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The guard and his dog, who chase the runner, close in when it stumbles, and catch it at the end.
// TODO(run): chase the runner, close in on stumbles, and perform the catch and the hit by a train
class FollowingGuard : public Component {
public:
    static void Describe(TypeBuilder<FollowingGuard>& type);

    /// The scene's, found on first use; none before the game scene is loaded.
    static Ref<FollowingGuard> Instance();

    void Initialize() {}
    void CatchUp() {}
    /// Falls back behind the runner.
    void ResetCatchUp() {}
    void Restart(bool closeToCharacter) { _closeToCharacter = closeToCharacter; }
    void ShowEnemies(bool vis) { isShowing = vis; }
    void MuteProximityLoop() {}
    void PlayIntro() {}
    void ResetModelRootPosition() {}
    /// The catch, given the runner's offset from the centre of its lane.
    void CatchPlayer(float /*pos*/) {}
    void HitByTrainSequence() {}

    bool isShowing = false;

private:
    bool _closeToCharacter = false;
};

}  // namespace zemlin
