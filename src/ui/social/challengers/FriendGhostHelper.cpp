/*
 * Slides the ghost panel between a reset, an active and a move-out position, and fades its widgets
 * on the way out. AnimateIn and AnimateOut merely set a state, which EachFrame reads to do the
 * moving, with one timer for both slides. When a slide out has ended, the panel goes back to its
 * reset place at full strength, and a handler with a run in progress is asked for the next
 * challenger.
 */
#include "ui/social/challengers/FriendGhostHelper.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/social/challengers/FriendGhostHandler.h"

namespace zemlin {

ENGINE_REGISTER(FriendGhostHelper);

namespace {

float AlphaOf(const auto& widget) {
    return widget ? widget->Alpha() : 1;
}

void Fade(const auto& widget, float alpha) {
    if (widget) {
        widget->SetAlpha(alpha);
    }
}

}  // namespace

void FriendGhostHelper::Describe(TypeBuilder<FriendGhostHelper>& type) {
    type.Base<Component>()
        .Field("background", &FriendGhostHelper::background)
        .Field("frame", &FriendGhostHelper::frame)
        .Field("points", &FriendGhostHelper::points)
        .Field("scoreType", &FriendGhostHelper::scoreType)
        .Field("picture", &FriendGhostHelper::picture)
        .Field("competitorIcon", &FriendGhostHelper::competitorIcon)
        .Field("_resetPosition", &FriendGhostHelper::_resetPosition)
        .Field("_activePosition", &FriendGhostHelper::_activePosition)
        .Field("_moveOutPosition", &FriendGhostHelper::_moveOutPosition)
        .Field("_animationDuration", &FriendGhostHelper::_animationDuration);
}

void FriendGhostHelper::Init() {
    // The designed alphas must be read before the first fade changes them, so PlaceAtReset and
    // EachFrame both call this first. A second reading in mid-fade would take a faded value for
    // the designed one; the flag prevents that.
    if (_inited) {
        return;
    }
    _inited = true;
    _backgroundAlpha = AlphaOf(background);
    _frameAlpha = AlphaOf(frame);
    _pointsAlpha = AlphaOf(points);
    _scoreTypeAlpha = AlphaOf(scoreType);
    _pictureAlpha = AlphaOf(picture);
    _defaultBackgroundWidth = background ? background->Width() : 0;
    _handler = Owner().Get<FriendGhostHandler>();
}

void FriendGhostHelper::PlaceAtReset() {
    Init();
    Node().SetLocalPosition(_resetPosition);
    SetAlphas(1);
}

void FriendGhostHelper::SetAlphas(float fraction) {
    // Scaling the designed alpha keeps the widgets' relative strengths: a frame designed at 0.8
    // stands at 0.4 for a fraction of 0.5.
    Fade(background, _backgroundAlpha * fraction);
    Fade(frame, _frameAlpha * fraction);
    Fade(points, _pointsAlpha * fraction);
    Fade(scoreType, _scoreTypeAlpha * fraction);
    Fade(picture, _pictureAlpha * fraction);
    Fade(competitorIcon, _pictureAlpha * fraction);
}

void FriendGhostHelper::NewGame() {
    _gameRunning = true;
    PlaceAtReset();
    _noFriendsLeftToGhost = false;
}

void FriendGhostHelper::GameOver() {
    _gameRunning = false;
    PlaceAtReset();
    _currentAnimationState = AnimatingState::OffScreen;
}

void FriendGhostHelper::Reset() {
    _noFriendsLeftToGhost = false;
    PlaceAtReset();
    _currentAnimationState = AnimatingState::OffScreen;
}

void FriendGhostHelper::NoFriendsLeft() {
    PlaceAtReset();
    // Makes AnimateIn do nothing until NewGame or Reset clears it; GameOver leaves it set.
    _noFriendsLeftToGhost = true;
    _currentAnimationState = AnimatingState::OffScreen;
}

void FriendGhostHelper::AnimateIn() {
    if (!_noFriendsLeftToGhost) {
        _currentAnimationState = AnimatingState::AnimatingIn;
    }
}

void FriendGhostHelper::AnimateOut() {
    if (_gameRunning) {
        _currentAnimationState = AnimatingState::AnimatingOut;
    }
}

void FriendGhostHelper::EachFrame() {
    Init();
    if (_currentAnimationState == AnimatingState::AnimatingIn) {
        _currentAnimationDuration += Time::Delta();
        const float fraction = std::clamp(_currentAnimationDuration / _animationDuration, 0.0f, 1.0f);
        // With the default values, 0.25 seconds of slide give a fraction of 0.5 and x = 40,
        // half-way from 80 to 0. The clamp keeps a long frame from overshooting.
        Node().SetLocalPosition(glm::mix(_resetPosition, _activePosition, fraction));
        if (_currentAnimationDuration >= _animationDuration) {
            _currentAnimationDuration = 0;
            _currentAnimationState = AnimatingState::OnScreen;
        }
    } else if (_currentAnimationState == AnimatingState::AnimatingOut) {
        _currentAnimationDuration += Time::Delta();
        const float fraction = std::clamp(_currentAnimationDuration / _animationDuration, 0.0f, 1.0f);
        SetAlphas(1 - fraction);
        if (_currentAnimationDuration < _animationDuration) {
            Node().SetLocalPosition(glm::mix(_activePosition, _moveOutPosition, fraction));
            return;
        }
        _currentAnimationDuration = 0;
        PlaceAtReset();
        // Has to come before the handler's call: an AnimateIn made during that call would be
        // overwritten by a later OffScreen.
        _currentAnimationState = AnimatingState::OffScreen;
        if (_handler && _handler->gameRunning()) {
            _handler->SetNewChallenger();
        }
    }
}

}  // namespace zemlin
