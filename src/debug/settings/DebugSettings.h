#pragma once

namespace zemlin {

/// Switches that the support page can flip while the game runs. Only a build with the debug settings on may read
/// them; any other build throws, so that a release never depends on one.
class DebugSettings {
public:
    /// Nothing that the runner touches hurts it.
    static bool CharacterInvincible();
    static void SetCharacterInvincible(bool invincible);
    /// The scene-view window may move its camera freely.
    static bool UnlockedSceneCamera();
    static void SetUnlockedSceneCamera(bool unlocked);
};

}  // namespace zemlin
