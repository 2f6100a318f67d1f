#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// The log-in buttons of the game-over leaderboard while the player is offline: the social network's, and Game
/// Center's where there is Game Center.
class GameOverOfflineHelper : public Component {
public:
    static void Describe(TypeBuilder<GameOverOfflineHelper>& type);

    /// Fades both sprites from the first one's alpha to `targetAlpha` over `duration` seconds, and then lets the
    /// social network's button take touches.
    void AnimateAlpha(Ref<Sprite> first, Ref<Sprite> second, float duration, float targetAlpha);
    /// Gives the social network's button a touch collider, or takes it away.
    void HandleColliders(bool enabled);
    void EnableButtons() {}
    void DisableButtons() {}

private:
    void WhenStarted() override;
    Routine FadeAlpha(Ref<Sprite> first, Ref<Sprite> second, float duration, float targetAlpha);

    Ref<SceneObject> _facebookLoginButton;
    Ref<SceneObject> _gameCenterLoginButton;
    Ref<Sprite> _facebookIcon;
    Ref<Sprite> _gameCenterIcon;
};

}  // namespace zemlin
