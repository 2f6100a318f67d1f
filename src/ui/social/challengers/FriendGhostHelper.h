#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class FriendGhostHandler;

/// The widgets of the in-run panel that shows the next score to beat, and its slide: in from the right, and out
/// downwards with a fade once the score has been passed.
class FriendGhostHelper : public Component {
public:
    static void Describe(TypeBuilder<FriendGhostHelper>& type);

    ENGINE_NESTED_ENUM(AnimatingState, _notset = 0, OnScreen = 1, OffScreen = 2, AnimatingIn = 3, AnimatingOut = 4);

    void Init();
    void NewGame();
    void GameOver();
    void Reset();
    void NoFriendsLeft();
    void AnimateIn();
    void AnimateOut();

    bool gameRunning() const { return _gameRunning; }
    bool noFriendsLeftToGhost() const { return _noFriendsLeftToGhost; }
    AnimatingState currentAnimationState() const { return _currentAnimationState; }
    int defaultBackgroundWidth() const { return _defaultBackgroundWidth; }

    Ref<Sprite> background;
    Ref<Sprite> frame;
    Ref<Label> points;     ///< The points still missing.
    Ref<Label> scoreType;  ///< Whose score it is.
    Ref<TextureWidget> picture;
    Ref<Sprite> competitorIcon;  ///< Marks a tournament player who is no friend.

private:
    void EachFrame() override;

    void PlaceAtReset();
    void SetAlphas(float fraction);

    Vec3 _resetPosition{80, -78, 0};    ///< Off screen to the right, before sliding in.
    Vec3 _activePosition{0, -78, 0};    ///< On screen.
    Vec3 _moveOutPosition{0, -215, 0};  ///< Where sliding out ends.
    float _animationDuration = 0.5f;    ///< Seconds of each slide. Much longer and a quick run passes targets unseen.
    float _currentAnimationDuration = 0;

    float _backgroundAlpha = 1;
    float _frameAlpha = 1;
    float _pointsAlpha = 1;
    float _scoreTypeAlpha = 1;
    float _pictureAlpha = 1;  ///< Also the icon's.
    int _defaultBackgroundWidth = 0;
    bool _inited = false;
    bool _gameRunning = false;
    bool _noFriendsLeftToGhost = false;
    Ref<FriendGhostHandler> _handler;
    AnimatingState _currentAnimationState = AnimatingState::_notset;
};

}  // namespace zemlin
