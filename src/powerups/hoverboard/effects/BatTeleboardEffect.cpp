/*
 * Plays the bat flight of a teleport while the runner's model is switched off, then shows the
 * model again. StartTeleBoardEffect places the flight, fits the clip to the lane change and starts
 * Reappear, which waits for the clip and a short delay. Meanwhile the per-frame steps carry the
 * flight forward and hold the end puff at the runner's height. ResetTeleboardEffect merely raises
 * `_overrideEnd`, which Reappear polls between frames.
 */
#include "powerups/hoverboard/effects/BatTeleboardEffect.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/frames/CoroutineUtil.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(BatTeleboardEffect);

namespace {

Ref<CharacterModel> RunnerModel() {
    const Ref<CharacterRendering> rendering = CharacterRendering::Instance();
    return rendering ? rendering->CharacterModel() : nullptr;
}

void SetRunnerModelVisible(bool visible) {
    if (const Ref<CharacterModel> model = RunnerModel()) {
        model->Owner().SetActive(visible);
    }
}

}  // namespace

void BatTeleboardEffect::Describe(TypeBuilder<BatTeleboardEffect>& type) {
    type.Base<ATeleboardEffect>()
        .Field("_animation", &BatTeleboardEffect::_animation)
        .Field("_leftAnimationName", &BatTeleboardEffect::_leftAnimationName)
        .Field("_rightAnimationName", &BatTeleboardEffect::_rightAnimationName)
        .Field("_endPoof", &BatTeleboardEffect::_endPoof)
        .Field("_offset", &BatTeleboardEffect::_offset)
        .Field("_reappearDelay", &BatTeleboardEffect::_reappearDelay);
}

void BatTeleboardEffect::StartTeleBoardEffect() {
    _overrideEnd = false;
    // Off and on again restarts the puffs and sparks below.
    Owner().SetActive(false);
    Owner().SetActive(true);

    const Ref<Character> character = Character::Instance();
    if (character) {
        pos = character->TransformPosition();
    }
    // Negative track movement picks the left clip; zero, positive or no character picks the right
    // one.
    if (_animation) {
        const std::string& clip =
            character && character->TrackMovement() < 0 ? _leftAnimationName : _rightAnimationName;
        _animation->Stop();
        _animation->Play(clip);
        const Ref<Game> game = Game::Instance();
        // A speed of zero would divide by zero below, so the clip then keeps the speed it has.
        // Otherwise a clip of 1 second over a lane change of 0.25 seconds plays at speed 4.
        if (const Ref<ClipState> state = _animation->FindState(clip); state && game && game->CurrentSpeed() > 0) {
            // The teleport's lane change takes this many seconds.
            const float laneChange = Character::TRACK_SWITCH_SPEED_CONSTANT_TELEBORD / game->CurrentSpeed();
            state->SetSpeed(state->Length() / laneChange);
        }
    }
    SetRunnerModelVisible(false);
    _correctEndYPos = true;
    // A routine left from an earlier teleport would show the runner in the middle of this flight.
    _reappear.Stop();
    _reappear = CoroutineUtil::StartCoroutine(Reappear());
}

void BatTeleboardEffect::EachFrame() {
    // Just z follows the runner; x and y stay where the flight started, so the sideways crossing
    // is left to the clip.
    if (const Ref<Character> character = Character::Instance()) {
        pos.z = character->TransformPosition().z;
    }
    Node().SetPosition(pos + _offset);
}

void BatTeleboardEffect::LateInFrame() {
    const Ref<CharacterModel> model = RunnerModel();
    if (!_correctEndYPos || !_endPoof || !model) {
        return;
    }
    const Vec3 at = _endPoof->Position();
    _endPoof->SetPosition(Vec3(at.x, model->Node().Position().y + _offset.y, at.z));
}

Routine BatTeleboardEffect::Reappear() {
    if (!_overrideEnd) {
        while (!_overrideEnd && _animation && _animation->IsPlaying()) {
            co_await NextFrame();
        }
        // Counted frame by frame, not in one wait, so that a reset can end it early. With a delay
        // of 0.2 and frames of 0.06 seconds it waits four frames.
        for (float waited = 0; !_overrideEnd && waited < _reappearDelay; waited += Time::Delta()) {
            co_await NextFrame();
        }
    }
    // From here the end puff keeps its last height instead of following the visible runner.
    _correctEndYPos = false;
    // Shown ahead of the return below, so that leaving early cannot keep the runner hidden.
    SetRunnerModelVisible(true);

    const Ref<Game> game = Game::Instance();
    if (game && (game->IsInJetpackMode() || game->IsInPogostickMode())) {
        co_return;
    }
    if (const Ref<CharacterRendering> rendering = CharacterRendering::Instance()) {
        const Ref<Character> character = Character::Instance();
        // The pose has to match where the runner comes back: running on the ground, hanging in the
        // air.
        if (character && character->IsGrounded.Value()) {
            rendering->OnRun();
        } else {
            rendering->Character_OnHangtime();
        }
    }
    if (OnTeleboardEffectEnd()) {
        OnTeleboardEffectEnd()();
    }
}

}  // namespace zemlin
