/*
 * Turns the runner's stumble, landing and critical hit events into short pooled effects and a
 * camera shake. Each handler decides whether an effect is due, SpawnHere takes a copy from the
 * pool and parents it here, and a coroutine gives the copy back when its time or its condition
 * ends. The stars alone are also tracked in members, so that a new knock or a crash can end them
 * early. The game, board and character are fetched once at creation, and the code copes with any
 * of them being absent.
 */
#include "presentation/character/CharacterFXController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/pools/PrefabPool.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "presentation/effects/DizzyStarsHeightControl.h"
#include "run/camera/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "run/states/RunningState.h"

namespace zemlin {

ENGINE_REGISTER(CharacterFXController);

namespace {

/// Copies of each effect that the pools keep ready.
constexpr int PRELOAD = 1;

}  // namespace

void CharacterFXController::Describe(TypeBuilder<CharacterFXController>& type) {
    type.Base<Component>()
        .Field("_dizzyStarsTemplate", &CharacterFXController::_dizzyStarsTemplate)
        .Field("_starHeightOffset", &CharacterFXController::_starHeightOffset)
        .Field("_dizzyDuration", &CharacterFXController::_dizzyDuration)
        .Field("_bushLeavesTemplate", &CharacterFXController::_bushLeavesTemplate)
        .Field("_leavesDuration", &CharacterFXController::_leavesDuration)
        .Field("_jumpRollTemplate", &CharacterFXController::_jumpRollTemplate)
        .Field("_jmupRollDespawnAddedDelay", &CharacterFXController::_jmupRollDespawnAddedDelay)
        .Field("_grindSparkTemplate", &CharacterFXController::_grindSparkTemplate)
        .Field("_landingDustTemplate", &CharacterFXController::_landingDustTemplate)
        .Field("_landingDustBelowSpeed", &CharacterFXController::_landingDustBelowSpeed)
        .Field("_landingDustSeconds", &CharacterFXController::_landingDustSeconds)
        .Field("_crashShake", &CharacterFXController::_crashShake)
        .Field("_crashShakeSeconds", &CharacterFXController::_crashShakeSeconds);
}

void CharacterFXController::WhenCreated() {
    _game = Game::Instance();
    _hoverboard = Hoverboard::Instance();
    _character = Character::Instance();
    // The character is kept so that WhenDestroyed unsubscribes from the same object; handlers left
    // behind would be called on a destroyed controller.
    if (_character) {
        _character->OnStumble.Add(this, &CharacterFXController::Character_OnStumble);
        _character->OnLanding.Add(this, &CharacterFXController::Character_OnLanding);
        _character->OnCriticalHit.Add(this, &CharacterFXController::Character_OnCriticalHit);
    }
    for (const Ref<Transform>& prototype :
         {_dizzyStarsTemplate, _bushLeavesTemplate, _jumpRollTemplate, _grindSparkTemplate, _landingDustTemplate}) {
        // Templates may be left unset: they are skipped here, and SpawnHere later returns null for
        // them, which turns that effect off.
        if (prototype) {
            PoolManager::GetPrefabPool(prototype)->preloadAmount = PRELOAD;
        }
    }
}

void CharacterFXController::WhenDestroyed() {
    if (_character) {
        _character->OnStumble.Remove(this, &CharacterFXController::Character_OnStumble);
        _character->OnLanding.Remove(this, &CharacterFXController::Character_OnLanding);
        _character->OnCriticalHit.Remove(this, &CharacterFXController::Character_OnCriticalHit);
    }
}

bool CharacterFXController::IsBoardActive() const {
    return _hoverboard && _hoverboard->isActive;
}

bool CharacterFXController::IsRunning() const {
    return GameStateMachine::Instance().IsCurrentState<RunningState>();
}

Ref<Transform> CharacterFXController::SpawnHere(const Ref<Transform>& prototype, bool atOrigin) {
    if (!prototype) {
        return nullptr;
    }
    const Ref<Transform> instance = PoolManager::Spawn(prototype);
    if (!instance) {
        return nullptr;
    }
    // The copy keeps its local placement under the new parent. Callers that pass atOrigin also
    // clear its local position, since a pooled copy may still carry one; the stars do not, so
    // their own placement stands.
    instance->SetParent(Ref<Transform>(&Node()), Keep::LocalPlacement);
    if (atOrigin) {
        instance->SetLocalPosition(Vec3(0));
    }
    return instance;
}

// Stumbles.

void CharacterFXController::Character_OnStumble(Character::StumbleType stumbleType,
                                                Character::StumbleHorizontalHit horizontalHit,
                                                Character::StumbleVerticalHit verticalHit,
                                                const std::string& /*colliderName*/, bool /*safeStumble*/) {
    // The bush is tested first, so it gives leaves whatever the side or height of the hit.
    if (stumbleType == Character::StumbleType::Bush) {
        HandleBushStumble();
        return;
    }
    // A bump straight on at chest height is no knock to see stars from.
    if (horizontalHit == Character::StumbleHorizontalHit::Center &&
        verticalHit == Character::StumbleVerticalHit::Middle) {
        return;
    }
    HandleSideStumble();
}

void CharacterFXController::HandleBushStumble() {
    if (const Ref<Transform> leaves = SpawnHere(_bushLeavesTemplate, true)) {
        CoroutineUtil::StartCoroutine(DespawnCollisionEffect(leaves, _leavesDuration, true, false));
    }
}

void CharacterFXController::HandleSideStumble() {
    // Checked before anything is spawned or removed, so a knock during the death sequence starts
    // no new stars.
    if (_game && _game->isInStumbleDeathSequence()) {
        return;
    }
    DespawnStars();
    // A further knock starts a fresh countdown rather than lengthening the old one: with 2
    // seconds, a second knock 1.5 seconds after the first shows stars until 3.5.
    const Ref<Transform> stars = SpawnHere(_dizzyStarsTemplate, false);
    if (!stars) {
        return;
    }
    _dizzyStarsInstance = stars;
    if (!_dizzyStarsHeightOffsetSet) {
        _dizzyStarsHeightOffsetSet = true;
        if (const Ref<DizzyStarsHeightControl> height = stars->Owner().Get<DizzyStarsHeightControl>()) {
            height->SetHeightOffset(_starHeightOffset);
        }
    }
    _dizzyStarsDespawn = CoroutineUtil::StartCoroutine(DespawnCollisionEffect(stars, _dizzyDuration, true, true));
}

void CharacterFXController::Character_OnCriticalHit(Character::CriticalHitType /*hitType*/) {
    DespawnStars();
    StartRoutine("ShakeForCrash", ShakeForCrash());
}

// A hard jolt that dies away: the stumble's shake is too slight to tell a crash from a knock.
Routine CharacterFXController::ShakeForCrash() {
    for (float elapsed = 0; elapsed < _crashShakeSeconds; elapsed += Time::Delta()) {
        if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
            // The strength falls in a straight line: 160 over 0.35 seconds is 80 after 0.175. With
            // a duration of 0 or less the loop body never runs, so the division never meets a
            // zero.
            camera->Shake(_crashShake * (1 - elapsed / _crashShakeSeconds));
        }
        co_await NextFrame();
    }
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        // The last shake in the loop is still above zero, as the loop ends only once the time has
        // passed, so the remainder has to be cleared here.
        camera->ResetShake();
    }
}

void CharacterFXController::DespawnStars() {
    if (_dizzyStarsDespawn.IsNull()) {
        return;
    }
    // The routine is stopped before the copy goes back. The pool may hand the same copy out again,
    // and a routine still counting would then take it away in the middle of its new use.
    _dizzyStarsDespawn.Stop();
    _dizzyStarsDespawn = {};
    if (_dizzyStarsInstance) {
        PoolManager::Despawn(_dizzyStarsInstance);
    }
    _dizzyStarsInstance = nullptr;
}

Routine CharacterFXController::DespawnCollisionEffect(Ref<Transform> instance, float delay, bool activeDuringHoverboard,
                                                      bool despawnOnDeath) {
    // Counts the delay down by frame time and stops early when the run ends, when the running
    // state is left or, if asked, when the death sequence begins. A delay of 1 with frames of 0.25
    // seconds lasts four frames; a delay of 0 or a missing game skips the wait. Both present
    // callers let the effect go on while a board is active.
    while (delay > 0 && !(despawnOnDeath && _game && _game->isInStumbleDeathSequence()) && _game &&
           _game->IsInGame.Value() && (activeDuringHoverboard || !IsBoardActive()) && IsRunning()) {
        delay -= Time::Delta();
        co_await NextFrame();
    }
    // Forgotten whichever effect this was: only the stars are ever stopped from outside.
    _dizzyStarsDespawn = {};
    // Leaves come through here too, so the stars' reference is dropped only when this copy is the
    // stars.
    if (instance == _dizzyStarsInstance) {
        _dizzyStarsInstance = nullptr;
    }
    if (instance) {
        PoolManager::Despawn(instance);
    }
}

// Landings.

void CharacterFXController::Character_OnLanding(Character& character) {
    // Rolling is decided first: a roll gives a puff on the ground without a board, and otherwise
    // nothing, not even sparks. Of the other landings, those with a board go to the grind and the
    // rest to the dust.
    if (character.IsRolling()) {
        if (character.CurrentRunPosition == Character::RunPositions::ground && !IsBoardActive()) {
            HandleJumpRoll(character);
        }
        return;
    }
    if (IsBoardActive()) {
        HandleGrind(character);
        return;
    }
    HandleLandingDust(character);
}

void CharacterFXController::HandleLandingDust(Character& character) {
    if (character.CurrentRunPosition != Character::RunPositions::ground ||
        character.verticalSpeed >= _landingDustBelowSpeed) {
        return;
    }
    if (const Ref<Transform> puff = SpawnHere(_landingDustTemplate, true)) {
        CoroutineUtil::StartCoroutine(DespawnAfter(puff, _landingDustSeconds));
    }
}

Routine CharacterFXController::DespawnAfter(Ref<Transform> instance, float seconds) {
    // A fixed wait that looks at no game state, unlike the other effects: the puff lives out its
    // time even if the run ends.
    co_await Seconds(seconds);
    if (instance) {
        PoolManager::Despawn(instance);
    }
}

void CharacterFXController::HandleJumpRoll(Character& character) {
    if (const Ref<Transform> puff = SpawnHere(_jumpRollTemplate, true)) {
        CoroutineUtil::StartCoroutine(DespawnJumpRollEffect(puff, Ref<Character>(&character)));
    }
}

Routine CharacterFXController::DespawnJumpRollEffect(Ref<Transform> instance, Ref<Character> character) {
    // The puff follows the roll for as long as it lasts on the ground. Leaving the ground, taking
    // a board or ending the run also ends this wait, but the added delay below still follows in
    // each case.
    while (character && character->IsRolling() && character->IsGrounded.Value() && _game && _game->IsInGame.Value() &&
           !IsBoardActive() && IsRunning()) {
        co_await NextFrame();
    }
    co_await Seconds(_jmupRollDespawnAddedDelay);
    if (instance) {
        PoolManager::Despawn(instance);
    }
}

bool CharacterFXController::InGrind(const Character& character) const {
    if (character.CurrentRunPosition == Character::RunPositions::train) {
        return true;
    }
    return character.CurrentRunPosition == Character::RunPositions::movingTrain && _game && _game->IsInGame.Value();
}

void CharacterFXController::HandleGrind(Character& character) {
    if (!InGrind(character)) {
        return;
    }
    if (const Ref<Transform> sparks = SpawnHere(_grindSparkTemplate, true)) {
        CoroutineUtil::StartCoroutine(DespawnGrindEffect(sparks, Ref<Character>(&character)));
    }
}

Routine CharacterFXController::DespawnGrindEffect(Ref<Transform> instance, Ref<Character> character) {
    // The test that let the sparks start is asked again each frame, so they end when the runner
    // leaves the roof. A roll ends them too, in line with the landing handler, which starts none
    // during a roll.
    while (character && InGrind(*character) && !character->IsRolling()) {
        co_await NextFrame();
    }
    if (instance) {
        PoolManager::Despawn(instance);
    }
}

}  // namespace zemlin
