/*
 * Turns run events into animation: the handlers ask _animations for a clip name, then play,
 * cross-fade or queue it on _characterSafeAnimation. Many pass the same clip to the mirror calls
 * while a board is in use, so that both get matching fades. The handlers depend on each other
 * through shared state. A jump stores jumpAnimation for later hang-time and lane changes,
 * _isRolling makes hang-time and landing leave the roll alone, and _isDeath holds back running and
 * dodging until OnRevive clears it. Timed work, such as the roll, the train hit and the catch,
 * runs as routines that StopRoutinesAndEndRoll can stop together.
 */
#include "engine/physics/CapsuleController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/motion/pTween.h"
#include "powerups/modifiers/CoinMagnet.h"
#include "presentation/character/CharacterRendering.h"
#include "presentation/character/CharacterRenderingAnimations.h"
#include "presentation/character/CharacterRenderingBoards.h"
#include "presentation/character/CharacterRenderingEffects.h"
#include "run/camera/CharacterCamera.h"
#include "run/game/Game.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {

namespace {

// Appended to a grind clip's name to get its landing clip, so the two clips must be named as a
// pair: "x" lands with "x_land".
constexpr std::string_view GRIND_LANDING_SUFFIX = "_land";

// Touch-down speeds, units a second downwards, above which each landing plays.
constexpr float LAND_SMALL_BELOW = -20;
constexpr float LAND_BELOW = -40;
constexpr float LAND_BIG_BELOW = -150;

/// A train hit carries the runner to the camera's x, this far below the camera.
constexpr float TRAIN_HIT_DROP = 33;
constexpr float TRAIN_HIT_SECONDS = 0.5f;
constexpr float CATCH_WEIGHT_SECONDS = 0.2f;

// Cross-fades, in seconds.
constexpr float FADE_RUN = 0.3f;
constexpr float FADE_DODGE = 0.2f;
// Almost a cut, so the run takes over at once after a dodge. Side stumbles use the same pair of
// fades for the run they queue.
constexpr float FADE_RUN_AFTER_DODGE = 0.02f;
constexpr float FADE_RUN_AFTER_DODGE_ON_BOARD = 0.4f;
constexpr float FADE_HANGTIME = 0.3f;
constexpr float FADE_LAND = 0.05f;
constexpr float FADE_RUN_AFTER_LAND = 0.1f;
constexpr float FADE_BOARD_LAND = 0.1f;
constexpr float FADE_ROLL = 0.1f;
constexpr float FADE_RUN_AFTER_ROLL = 0.1f;
constexpr float FADE_RUN_AFTER_ROLL_ON_BOARD = 0.2f;
constexpr float FADE_SIDE_STUMBLE = 0.2f;
constexpr float FADE_STUMBLE = 0.05f;
constexpr float FADE_RUN_AFTER_STUMBLE = 0.5f;
constexpr float FADE_HIT = 0.07f;
constexpr float FADE_RUN_AFTER_SAFE_HIT = 0.3f;
constexpr float FADE_DEATH = 0.2f;

}  // namespace

// Running and lane changes.

void CharacterRendering::OnRun() {
    // Falling, jumping, rolling and death each own the current clip, so a run request during one
    // of them is dropped, not kept for later. The handlers for those moves queue or start the run
    // themselves when it is due.
    if (!_character || !_characterSafeAnimation.HasAnimation()) {
        return;
    }
    if (_character->IsFalling() || _character->IsJumping() || _character->IsRolling() || _isDeath) {
        return;
    }
    const std::string run = _animations->Run();
    // Set before the ground check, so the run clip has its default speed back even when the
    // controller is off the ground and no fade starts.
    SetSpeed(run, _DEFAULT_SPEED_RUN_ANIMATION);
    if (!_characterController || !_characterController->IsGrounded()) {
        return;
    }
    _characterSafeAnimation.CrossFade(run, FADE_RUN);
    MirrorCrossFade(run, FADE_RUN);
}

void CharacterRendering::OnChangeTrack(Character::OnChangeTrackDirection direction) {
    if (!_character || !_characterSafeAnimation.HasAnimation()) {
        return;
    }
    // A jetpack counts as able to dodge although the runner is not grounded. A pogostick never
    // dodges here, even when grounded.
    const bool jetpack = _game && _game->IsInJetpackMode();
    const bool pogostick = _game && _game->IsInPogostickMode();
    const float speed = RunSpeed(IsBoardActive() || jetpack);
    if ((_character->IsGrounded.Value() || jetpack) && !pogostick && !_isDeath) {
        const std::string dodge = direction == Character::OnChangeTrackDirection::Right ? _animations->DodgeRight()
                                                                                        : _animations->DodgeLeft();
        SetSpeed(dodge, speed);
        // A jump clip that is still playing is not cut off by the dodge, even if the runner
        // already counts as grounded. The mirror call below does not make this check.
        if (!_characterSafeAnimation.IsPlaying(jumpAnimation)) {
            _characterSafeAnimation.CrossFade(dodge, FADE_DODGE);
        }
        if (IsBoardActive()) {
            MirrorCrossFade(dodge, FADE_DODGE);
        }
    }
    // Queuing a run in mid-air would let it follow the jump clip before the runner has landed, so
    // the lane change stops here.
    if (_character->IsJumping()) {
        return;
    }
    const std::string run = _animations->Run();
    SetSpeed(run, speed);
    _characterSafeAnimation.CrossFadeQueued(
        run, IsBoardPowerupActive() ? FADE_RUN_AFTER_DODGE_ON_BOARD : FADE_RUN_AFTER_DODGE);
    if (IsBoardActive()) {
        MirrorCrossFadeQueued(run, FADE_RUN_AFTER_DODGE);
    }
}

// Jumps and hang-time.

void CharacterRendering::OnJump(float jumpHeight, bool /*willPlaySound*/) {
    // The roll has to end first: while _isRolling is set, Character_OnHangtime and OnLanding
    // return early, and this jump would get neither its hang-time nor its landing clip.
    if (_isRolling) {
        EndRollAnimation();
    }
    if (IsBoardActive()) {
        TakeHoverboardJump();
    } else {
        // Anything above half the normal height takes the full jump clip. With a normal height of
        // 20, a jump of 12 is full and one of exactly 10 is small. A height of 0 means no height
        // was given and also counts as full.
        const bool full = jumpHeight == 0 || !_character || jumpHeight > _character->jumpHeightNormal / 2;
        jumpAnimation = full ? _animations->Jump() : _animations->SmallJump();
    }
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    // On a board the runner and the mirror share jumpAnimation, but only the runner's fade depends
    // on being tucked; the mirror keeps the standard length.
    CrossFadeJump();
    if (IsBoardActive()) {
        MirrorCrossFade(jumpAnimation, FaceLengthJumpAnimation);
    }
}

// Jump and hang-time come from one call, so they belong together. Both are stored because
// Character_OnHangtime needs the second half of the pair later, when the jump is already under
// way.
void CharacterRendering::TakeHoverboardJump() {
    const auto [jump, hangtime] = _animations->HoverboardJump();
    jumpAnimation = jump;
    hangtimeAnimation = hangtime;
}

void CharacterRendering::CrossFadeJump() {
    const bool tucked = _character && _character->IsTucked();
    _characterSafeAnimation.CrossFade(jumpAnimation,
                                      tucked ? FadeLengthJumpAnimationAfterTuck : FaceLengthJumpAnimation);
}

void CharacterRendering::OnJump() {
    // Passing the normal height itself selects the full jump clip, and without a character the 0
    // does the same.
    OnJump(_character ? _character->jumpHeightNormal : 0, false);
}

void CharacterRendering::OnJump(int /*intensity*/) {
    // Takes the standard jump clip even on a board, and neither ends a roll nor mirrors the fade,
    // unlike the overload that receives a height.
    jumpAnimation = _animations->Jump();
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    CrossFadeJump();
}

void CharacterRendering::OnDoubleJump() {
    // Read by the next Character_OnHangtime, which hands over to OnDoubleHangtime, where the flag
    // is cleared. It therefore changes one hang-time only.
    _isDoublejump = true;
    if (_characterRenderingEffects) {
        _characterRenderingEffects->PlayDoubleJumpThruster();
    }
    if (IsBoardActive()) {
        TakeHoverboardJump();
    } else {
        jumpAnimation = _animations->DoubleJump();
    }
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    // Played outright instead of cross-faded, so the second jump shows at once over whatever the
    // first one left running.
    _characterSafeAnimation.Play(jumpAnimation);
    if (IsBoardActive()) {
        MirrorCrossFade(jumpAnimation, FaceLengthJumpAnimation);
    }
}

void CharacterRendering::Character_OnHangtime() {
    // A roll in the air keeps its own clip. Because this return comes before the double-jump test,
    // _isDoublejump stays set for a later hang-time.
    if (_isRolling) {
        return;
    }
    if (_isDoublejump) {
        OnDoubleHangtime();
        return;
    }
    // On a board the clip stored with the jump is kept, so the pair stays matched. Off the board,
    // or when nothing was stored, a new one is picked.
    if (!IsBoardActive() || hangtimeAnimation.empty()) {
        hangtimeAnimation = _animations->Hangtime();
    }
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    // Queuing makes sense only while there is a jump clip to wait for. If it has already finished,
    // or queuing is turned off, the hang-time fades in immediately.
    if (_queuedHangtime && _characterSafeAnimation.IsPlaying(jumpAnimation)) {
        _characterSafeAnimation.CrossFadeQueued(hangtimeAnimation, FADE_HANGTIME);
    } else {
        _characterSafeAnimation.CrossFade(hangtimeAnimation, FADE_HANGTIME);
    }
    if (_queuedHangtime) {
        MirrorCrossFadeQueued(hangtimeAnimation, FADE_HANGTIME);
    } else {
        MirrorCrossFade(hangtimeAnimation, FADE_HANGTIME);
    }
}

void CharacterRendering::OnDoubleHangtime() {
    // Cleared before the checks below, so the flag is used up even when there is no animation to
    // play.
    _isDoublejump = false;
    if (!IsBoardActive() || hangtimeAnimation.empty()) {
        hangtimeAnimation = _animations->DoubleHangtime();
    }
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    _characterSafeAnimation.CrossFade(hangtimeAnimation, FADE_HANGTIME);
    MirrorCrossFade(hangtimeAnimation, FADE_HANGTIME);
}

// Landings.

void CharacterRendering::OnLanding(Character& character) {
    // Refreshed before anything else because the board branch below chooses its clips by
    // CurrentRunPosition.
    character.UpdateGroundTag(character);
    const std::string run = _animations->Run();
    SetSpeed(run, RunSpeed(AreSuperSneakersActive()));
    // The run speed is already set by now, which matters to a rolling runner: Roll has queued that
    // run clip, and it will start at the speed chosen here. The roll itself is not interrupted by
    // touching down.
    if (_isRolling || !_characterSafeAnimation.HasAnimation()) {
        return;
    }
    if (!IsBoardActive()) {
        const float speed = character.verticalSpeed;
        // Vertical speed is negative on the way down, so a greater value is a softer landing. At
        // -10 the runner goes straight into the run, with no landing clip.
        if (speed >= LAND_SMALL_BELOW) {
            _characterSafeAnimation.CrossFade(run, FADE_RUN_AFTER_LAND);
            return;
        }
        // The tests go from soft to hard, and each relies on the one before having failed: -30
        // gives the small landing, -100 the normal one and -200 the big one. A speed exactly on a
        // limit takes the softer clip.
        const std::string landing = speed >= LAND_BELOW       ? _animations->SmallLand()
                                    : speed >= LAND_BIG_BELOW ? _animations->Land()
                                                              : _animations->BigLand();
        _characterSafeAnimation.CrossFade(landing, FADE_LAND);
        _characterSafeAnimation.CrossFadeQueued(run, FADE_RUN_AFTER_LAND);
        return;
    }
    std::string landing;
    std::string follow;
    // On a board the surface decides the clips and the fall speed plays no part. Standing and
    // moving trains both lead into a grind; other ground leads into the run.
    const auto onTrain = character.CurrentRunPosition == Character::RunPositions::train ||
                         character.CurrentRunPosition == Character::RunPositions::movingTrain;
    if (onTrain) {
        follow = _animations->Grind("");
        landing = follow + std::string(GRIND_LANDING_SUFFIX);
    } else {
        landing = _animations->Land();
        follow = run;
    }
    // The landing name was built from the grind's, so its clip may not exist. In that case the
    // runner skips it, and the queued follow-up still takes over.
    if (_characterSafeAnimation.HasAnimationClip(landing)) {
        _characterSafeAnimation.CrossFade(landing, FADE_BOARD_LAND);
    }
    _characterSafeAnimation.CrossFadeQueued(follow, FADE_BOARD_FOLLOW);
    MirrorCrossFade(landing, FADE_BOARD_LAND);
    MirrorCrossFadeQueued(follow, FADE_BOARD_FOLLOW);
}

// Rolls.

void CharacterRendering::OnRoll() {
    StartRoutine(Roll());
}

Routine CharacterRendering::Roll() {
    // Raised first, so that a hang-time or landing arriving during the roll already sees it.
    _isRolling = true;
    const std::string roll = _animations->Roll();
    const std::string run = _animations->Run();
    SetSpeed(run, RunSpeed(AreSuperSneakersActive()));
    if (!_characterSafeAnimation.HasAnimation()) {
        // With no clip to time the roll by, it ends on the spot; otherwise the character would
        // never be told that its roll is over.
        EndRollAnimation();
        co_return;
    }
    _characterSafeAnimation.CrossFade(roll, FADE_ROLL);
    if (IsBoardActive()) {
        _characterSafeAnimation.CrossFadeQueued(run, FADE_RUN_AFTER_ROLL_ON_BOARD);
        MirrorCrossFade(roll, FADE_ROLL);
        MirrorCrossFadeQueued(run, FADE_RUN_AFTER_ROLL_ON_BOARD);
    } else {
        _characterSafeAnimation.CrossFadeQueued(run, FADE_RUN_AFTER_ROLL);
    }
    const Ref<ClipState> state = _characterSafeAnimation.GetAnimationState(roll);
    // The clip's length sets how long the roll lasts: a 0.6 second clip started at 10 ends at
    // 10.6. If the state is missing, the loop below ends the roll on its first pass.
    const float end = Time::Scaled() + (state ? state->Length() : 0);
    while (true) {
        // Apart from running out of time, the roll ends when its clip gets disabled or when a jump
        // has cleared _isRolling. In the second case EndRollAnimation runs again here, so it has
        // to stand being called twice for one roll.
        if (Time::Scaled() >= end || !state || !state->Enabled() || !_isRolling) {
            EndRollAnimation();
            co_return;
        }
        co_await NextFrame();
    }
}

void CharacterRendering::EndRollAnimation() {
    _isRolling = false;
    if (_character) {
        _character->EndRoll();
    }
}

// Queues the run behind the current clip with the same fades Roll uses, and leaves _isRolling as
// it is.
void CharacterRendering::OverrideRollTransition() {
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    const std::string run = _animations->Run();
    if (!IsBoardActive()) {
        _characterSafeAnimation.CrossFadeQueued(run, FADE_RUN_AFTER_ROLL);
        return;
    }
    _characterSafeAnimation.CrossFadeQueued(run, FADE_RUN_AFTER_ROLL_ON_BOARD);
    MirrorCrossFadeQueued(run, FADE_RUN_AFTER_ROLL_ON_BOARD);
}

// Stumbles.

void CharacterRendering::OnStumble(Character::StumbleType stumbleType, Character::StumbleHorizontalHit horizontalHit,
                                   Character::StumbleVerticalHit verticalHit, const std::string& /*colliderName*/,
                                   bool safeStumble) {
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    using Hit = Character::StumbleHorizontalHit;
    using Height = Character::StumbleVerticalHit;
    SafeAnimation& runner = _characterSafeAnimation;
    Animations& names = *_animations;
    const bool board = IsBoardPowerupActive();

    if (stumbleType == Character::StumbleType::Side) {
        const bool flying = (_game && (_game->IsInJetpackMode() || _game->IsInPogostickMode()));
        // A board or a flying mode leaves out the sideways stumble clip. The run is still queued
        // further down.
        if (!board && !flying) {
            if (horizontalHit == Hit::Left || horizontalHit == Hit::LeftCorner) {
                runner.CrossFade(names.StumbleLeftSide(), FADE_SIDE_STUMBLE);
            } else if (horizontalHit == Hit::Right || horizontalHit == Hit::RightCorner) {
                runner.CrossFade(names.StumbleRightSide(), FADE_SIDE_STUMBLE);
            }
        }
        // As with a lane change, a jump in progress must not be followed by a run clip in the air.
        if (!_character || !_character->IsJumping()) {
            runner.CrossFadeQueued(names.Run(), board ? FADE_RUN_AFTER_DODGE_ON_BOARD : FADE_RUN_AFTER_DODGE);
        }
        return;
    }
    if (stumbleType == Character::StumbleType::Bush) {
        runner.CrossFade(names.StumbleMix(), FADE_STUMBLE);
        runner.CrossFadeQueued(names.Run(), FADE_RUN_AFTER_STUMBLE);
        return;
    }
    // What is left is sorted by side first. The height of the hit matters only for a centre hit,
    // which leaves this switch by break; the side cases have returned by then.
    switch (horizontalHit) {
        case Hit::Left:
            // On a board a side hit uses the corner clip, so Left and LeftCorner look the same
            // there. Right and RightCorner are paired likewise.
            runner.Play(board ? names.StumbleLeftCorner() : names.StumbleLeftSide());
            runner.PlayQueued(names.Run());
            return;
        case Hit::LeftCorner:
            runner.Play(names.StumbleLeftCorner());
            runner.PlayQueued(names.Run());
            return;
        case Hit::RightCorner:
            runner.Play(names.StumbleRightCorner());
            runner.PlayQueued(names.Run());
            return;
        case Hit::Right:
            runner.Play(board ? names.StumbleRightCorner() : names.StumbleRightSide());
            runner.PlayQueued(names.Run());
            return;
        case Hit::Center:
            break;
    }
    switch (verticalHit) {
        case Height::Upper:
            // No run is queued, so nothing follows this clip from here. A middle hit behaves the
            // same way unless the stumble is a safe one, while a lower hit returns to running.
            runner.CrossFade(names.HitUpper(), FADE_HIT);
            return;
        case Height::Middle:
            runner.CrossFade(names.HitMid(), FADE_HIT);
            if (safeStumble) {
                runner.CrossFadeQueued(names.Run(), FADE_RUN_AFTER_SAFE_HIT);
            }
            return;
        case Height::Lower:
            runner.CrossFade(board ? names.StumbleMix() : names.Stumble(), FADE_STUMBLE);
            runner.CrossFadeQueued(names.Run(), FADE_RUN_AFTER_STUMBLE);
            return;
    }
}

// Death, revive, train hit and catch.

void CharacterRendering::Game_OnEndStumbleDeathSequence() {
    // Set even when there is no animation, because OnRun and OnChangeTrack test it and would
    // otherwise bring back the run or a dodge.
    _isDeath = true;
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(_animations->StumbleDeath(), FADE_DEATH);
    }
}

void CharacterRendering::OnRevive() {
    // Clears out routines left from before the death, such as a train-hit carry or a catch, which
    // could otherwise go on moving the runner or raising a clip's weight after the revive.
    StopRoutinesAndEndRoll();
    _isDeath = false;
    jumpAnimation = _animations->Jump();
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    _characterSafeAnimation.Stop();
    _characterSafeAnimation.Play(jumpAnimation);
    // Asked for after Stop and Play, so that neither of them can cut the magnet's animation short.
    if (const Ref<CoinMagnet> magnet = CoinMagnet::Instance(); magnet && magnet->IsActive()) {
        magnet->PlayCoinMagnetAnimation();
    }
}

void CharacterRendering::OnHitByTrain() {
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.Play(_animations->HitMoving());
    }
    if (!_character || !_characterCamera || !_characterCamera->Camera()) {
        return;
    }
    const Vec3 from = _character->GamePosition();
    const Transform& cameraNode = _characterCamera->Camera()->Node();
    const Ref<GamePositionRoot> root = GamePositionRoot::Instance();
    // The runner is moved in game positions, so the camera's place is converted by the root when
    // there is one; both ends of the carry must be in the same space.
    const Vec3 camera = root ? root->GetGamePosition(cameraNode) : cameraNode.Position();
    // z stays the runner's own, so the carry goes only sideways and up or down. With the runner at
    // (0, 0, 100) and the camera at (20, 45, 80) the target is (20, 12, 100), and at t = 0.5 the
    // runner is at (10, 6, 100).
    const Vec3 to{camera.x, camera.y - TRAIN_HIT_DROP, from.z};
    StartRoutine(pTween::To(TRAIN_HIT_SECONDS, {this, [this, from, to](float t) {
                                                    if (_character) {
                                                        _character->SetGamePosition(from + (to - from) * t);
                                                    }
                                                }}));
}

void CharacterRendering::OnCatchPlayer(const std::string& caughtAnimationName, float catchUpTime,
                                       float /*waitTimeBeforeScreen*/) {
    if (!_characterSafeAnimation.HasAnimation()) {
        return;
    }
    _caughtAnimationState = _characterSafeAnimation.GetAnimationState(caughtAnimationName);
    // CatchUp uses the state without testing it, so it must be started only when the clip was
    // found.
    if (_caughtAnimationState) {
        StartRoutine(CatchUp(catchUpTime));
    }
}

Routine CharacterRendering::CatchUp(float catchUpTime) {
    // A local copy keeps this routine on its own clip even if another catch replaces the member
    // while it waits.
    const Ref<ClipState> state = _caughtAnimationState;
    // The clip is switched on at zero weight, which keeps it out of sight until the wait is over.
    // With a catchUpTime of 1 it starts to blend in after 1 second and has full weight at about
    // 1.2.
    state->SetWeight(0);
    state->SetNormalizedTime(0);
    state->SetEnabled(true);
    co_await Seconds(catchUpTime);
    co_await pTween::To(CATCH_WEIGHT_SECONDS, {this, [state](float t) {
                                                   if (state) {
                                                       state->SetWeight(t);
                                                   }
                                               }});
}

// Tutorial and ground contact.

void CharacterRendering::OnTutorialMoveBackToCheckPoint(float duration) {
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(_animations->Run(), duration);
    }
}

void CharacterRendering::OnTutorialStartFromCheckPoint() {
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.Play(_animations->Run());
    }
}

void CharacterRendering::OnChangeIsGrounded(bool isGrounded) {
    if (_shadowMeshRenderer) {
        // The shadow shows only while the runner is on the ground.
        _shadowMeshRenderer->SetEnabled(isGrounded);
    }
}

}  // namespace zemlin
