#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class DinoLogoCharacterHelper;

/// A panel in the lists that invites a logged-out player to log in to the social network: a title and subtitle
/// chosen by the screen, that screen's log-in button and, on the leaderboards, the reward character's logo.
class FacebookLoginPromotion : public Component {
public:
    static void Describe(TypeBuilder<FacebookLoginPromotion>& type);

    /// `screen` is "TopRunUI", "LeaderboardUI" or "FriendsUI"; another name leaves texts and button as they are.
    void Init(const std::string& screen, Callback<> clickedAction);
    /// Hands over to the reconnect bar after a failed log-in.
    void ActivateReconnectBar();

    const Ref<DinoLogoCharacterHelper>& dino() const { return _dino; }
    /// The bar that a failed log-in hands over to, if the panel has one.
    const Ref<SceneObject>& reconnectContent() const { return _reconnectContent; }

private:
    void WhenDisabled() override;

    Routine TwinkleStars();

    Ref<Label> _title;
    Ref<Label> _subtitle;
    Ref<Sprite> _backgroundSprite;
    Ref<SceneObject> _loginButton;
    Ref<DinoLogoCharacterHelper> _dinoLogoPrefab;
    Ref<Widget> _modelContainer;
    Ref<SceneObject> _starPrefab;
    std::vector<Ref<SceneObject>> _starPosition;
    Ref<SceneObject> _reconnectContent;
    int _subPanelOffset = 10;       ///< Depths that the logo's panels rise above the list's.
    float _starCountDown = 0.3f;    ///< Seconds between one star's twinkle and the next.
    float _starAnimationPause = 2;  ///< Seconds after the last star before the first twinkles again.

    std::vector<Ref<SceneObject>> _stars;
    Ref<DinoLogoCharacterHelper> _dino;
    bool _runAnimations = false;
    Callback<> _clickedAction;
};

}  // namespace zemlin
