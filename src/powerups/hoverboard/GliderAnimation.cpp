/*
 * Plays the opening and closing clips of a glider's wings in answer to events. WhenCreated looks
 * up the clip states and freezes the wings closed; one AddEvents then joins the runner and the
 * hoverboard, the other a preview factory. The run's handlers go through _open so that a repeated
 * event does not restart a clip, while the menu handlers rewind and play each time. WhenDestroyed
 * leaves all these events again.
 */
#include "powerups/hoverboard/GliderAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/animation/MotionClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "presentation/previews/HoverboardModelPreviewFactory.h"
#include "run/character/Character.h"

namespace zemlin {

ENGINE_REGISTER(GliderAnimation);

void GliderAnimation::Describe(TypeBuilder<GliderAnimation>& type) {
    type.Base<Component>()
        .Field("_clipOpen", &GliderAnimation::_clipOpen)
        .Field("_clipClose", &GliderAnimation::_clipClose);
}

void GliderAnimation::WhenCreated() {
    _character = Character::Instance();
    _animation = Owner().Get<ClipPlayer>();
    if (!_animation) {
        return;
    }
    // Looking the state up by name first avoids adding a clip that the player already holds.
    if (_clipClose) {
        _stateClose = _animation->FindState(_clipClose->Name());
        if (!_stateClose) {
            _stateClose = _animation->AddClip(_clipClose);
        }
    }
    if (_clipOpen) {
        _stateOpen = _animation->FindState(_clipOpen->Name());
        if (!_stateOpen) {
            _stateOpen = _animation->AddClip(_clipOpen);
        }
    }
    // Resting closed: the end of the closing clip, held.
    if (_stateClose) {
        // Speed 0 freezes the pose, which is why both closing handlers set the speed back to 1
        // before they play the clip.
        _stateClose->SetWeight(1);
        _stateClose->SetTime(1);
        _stateClose->SetSpeed(0);
        _stateClose->SetEnabled(true);
    }
}

void GliderAnimation::WhenDestroyed() {
    RemoveEventHandling();
    if (_factory) {
        _factory->OnOpenGlider.Remove(this, &GliderAnimation::HandleOnOpenMenu);
        _factory->OnCloseGlider.Remove(this, &GliderAnimation::HandleOnCloseMenu);
    }
    if (const Ref<Hoverboard> board = Hoverboard::Instance()) {
        board->OnSwitchToHoverboard.Remove(this, &GliderAnimation::HandleOnSwitchToHoverboard);
    }
}

// Relies on WhenCreated having taken the runner; without _character only the board's event is
// joined.
void GliderAnimation::AddEvents() {
    if (_character) {
        _character->OnHangtime.Add(this, &GliderAnimation::HandleOnHangtime);
        _character->OnLanding.Add(this, &GliderAnimation::HandleOnLanding);
    }
    if (const Ref<Hoverboard> board = Hoverboard::Instance()) {
        board->OnSwitchToHoverboard.Add(this, &GliderAnimation::HandleOnSwitchToHoverboard);
    }
}

void GliderAnimation::AddEvents(Ref<HoverboardModelPreviewFactory> factory) {
    // Kept so that WhenDestroyed and HandleOnOpenMenu can take the handlers off the same factory.
    _factory = factory;
    if (_factory) {
        _factory->OnOpenGlider.Add(this, &GliderAnimation::HandleOnOpenMenu);
        _factory->OnCloseGlider.Add(this, &GliderAnimation::HandleOnCloseMenu);
    }
}

// Leaves only the runner's events; those of the board and the factory stay joined until
// WhenDestroyed.
void GliderAnimation::RemoveEventHandling() {
    if (_character) {
        _character->OnHangtime.Remove(this, &GliderAnimation::HandleOnHangtime);
        _character->OnLanding.Remove(this, &GliderAnimation::HandleOnLanding);
    }
}

// Without a runner the answer is false, which the handlers treat as being in the air.
bool GliderAnimation::RunnerGrounded() const {
    return _character && _character->IsGrounded.Value();
}

void GliderAnimation::Play(const Ref<MotionClip>& clip) {
    if (_animation && clip) {
        _animation->Play(clip->Name());
    }
}

void GliderAnimation::HandleOnSwitchToHoverboard(HoverboardBundle& /*bundle*/,
                                                 const std::vector<BoardAbility>& /*abilities*/) {
    // A board mounted in mid-air may have missed the start of the hang-time, so the wings open
    // here at once.
    if (!RunnerGrounded()) {
        HandleOnHangtime();
    }
}

void GliderAnimation::HandleOnHangtime() {
    if (_open || RunnerGrounded()) {
        return;
    }
    _open = true;
    Play(_clipOpen);
}

void GliderAnimation::HandleOnLanding(Character& /*character*/) {
    HandleOnClose();
}

void GliderAnimation::HandleOnClose() {
    if (!_open) {
        return;
    }
    if (_stateClose) {
        _stateClose->SetSpeed(1);
    }
    Play(_clipClose);
    _open = false;
}

// Does not test _open as HandleOnClose does: HandleOnOpenMenu never sets that flag, so the test
// would keep the wings from closing in a menu.
void GliderAnimation::HandleOnCloseMenu() {
    if (_stateClose) {
        _stateClose->SetSpeed(1);
        _stateClose->SetNormalizedTime(0);
        _stateClose->SetWeight(1);
    }
    Play(_clipClose);
    _open = false;
}

void GliderAnimation::HandleOnOpenMenu() {
    if (!_animation) {
        // The board went while its preview still plays: stop listening.
        if (_factory) {
            _factory->OnOpenGlider.Remove(this, &GliderAnimation::HandleOnOpenMenu);
            _factory->OnCloseGlider.Remove(this, &GliderAnimation::HandleOnCloseMenu);
        }
        return;
    }
    if (_stateOpen) {
        _stateOpen->SetNormalizedTime(0);
    }
    // The closing state may still hold its full weight from WhenCreated or the last close; at 0 it
    // does not mix into the opening pose.
    if (_stateClose) {
        _stateClose->SetWeight(0);
        _stateClose->SetNormalizedTime(0);
    }
    Play(_clipOpen);
}

}  // namespace zemlin
