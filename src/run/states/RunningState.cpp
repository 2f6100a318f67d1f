/*
 * Runs the on-foot state: each frame sets the speed, applies gravity and forward movement, checks
 * for a landing, and then updates the base state. Swipes become jumps, rolls and lane changes, a
 * double tap tries to start a hoverboard, and a critical hit kills the runner through Game. Enter
 * and OnUpdate share the character's TransitioningFromHeight flag, raised after a pogo stick or a
 * flight and cleared at the landing.
 */
#include "run/states/RunningState.h"

#include "analytics/Flurry.h"
#include "data/consumables/SellConsumable.h"
#include "data/consumables/SellableConsumable.h"
#include "data/globals/Globals.h"
#include "engine/physics/CapsuleController.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/FlyingState.h"
#include "run/states/PogostickState.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"

namespace zemlin {

namespace {

/// World units of travel for a lane change on a teleport board.
constexpr float TELEBOARD_CHANGE_TRACK_LENGTH = 20;

bool ControllerReportsGround() {
    const Ref<CapsuleController> controller = Game::Charactercontroller();
    return controller && controller->IsGrounded();
}

}  // namespace

void RunningState::Enter(State& from) {
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        camera->SetCameraState(CharacterCamera::CameraState::DefaultRunning);
    }
    Character& character = TheCharacter();
    character.TransitioningFromHeight =
        dynamic_cast<PogostickState*>(&from) != nullptr || dynamic_cast<FlyingState*>(&from) != nullptr;
    SetRunnerTriggerEnabled(true);
    character.LastGroundedY = character.GamePosition().y;
}

void RunningState::OnUpdate() {
    Game& game = TheGame();
    Character& character = TheCharacter();
    if (!game.IsLockedGameSpeed()) {
        game.SetCurrentSpeed(game.CurrentLevelSpeed());
    }
    character.ApplyGravity();
    character.MoveForward();
    // During an in-air jump the controller's own ground contact counts too, so a landing that
    // IsGrounded does not show still ends the descent. Clearing the flag makes this happen once
    // per descent.
    if (character.TransitioningFromHeight &&
        (character.IsGrounded.Value() || (character.inAirJump && ControllerReportsGround()))) {
        character.TransitioningFromHeight = false;
        character.ForceLeaveZemlin();
    }
    character.CheckInAirJump();
    character.UpdateInAirRunPosition();
    InGameState::OnUpdate();
}

void RunningState::HandleSwipe(SwipeDir swipeDir) {
    Character& character = TheCharacter();
    switch (swipeDir) {
        case SwipeDir::Up:
            character.Jump();
            break;
        case SwipeDir::Down:
            character.Roll();
            break;
        case SwipeDir::Left:
        case SwipeDir::Right: {
            const float length = character.IsTeleboard() ? TELEBOARD_CHANGE_TRACK_LENGTH : CharacterChangeTrackLength;
            // Length over speed gives the seconds, so a lane change covers the same stretch at any
            // speed: 20 units at speed 100 take 0.2 s. The speed must not be zero.
            character.ChangeTrackBy(swipeDir == SwipeDir::Left ? -1 : 1, length / TheGame().CurrentSpeed());
            break;
        }
        default:
            break;
    }
}

void RunningState::HandleDoubleTap() {
    const Ref<Hoverboard> board = Hoverboard::Instance();
    if (Globals::DEBUG_DISABLE_HOVERBOARD || !board) {
        return;
    }
    CharacterModifierCollection& modifiers = TheGame().Modifiers();
    const int owned = InventorySave::GetAmount(UpgradeType::hoverboard);
    // A spent board stays among the power-ups while it breaks, and cools down after.
    const bool wasRiding = modifiers.IsActive(*board);
    // The riding state was read before this Add; read afterwards, a board started by this very tap
    // could pass for one already ridden and go unlogged.
    if (owned > 0 && !wasRiding) {
        modifiers.Add(board);
    } else if (owned <= 0 && !wasRiding && !board->IsInCooldown()) {
        SellConsumable::Sell(SellableConsumable::hoverboard());
    }
    // With none owned the event still goes out, with "no" as its parameter.
    if (wasRiding || board->IsInCooldown() || !board->IsAllowed()) {
        return;
    }
    const bool successful = owned > 0;
    if (successful && !OnboardingSave::isTutorialCompleted()) {
        Flurry::LogEvent("Tutorial hoverboard activated");
    }
    Flurry::LogEventWithAParameter("Boost hoverboard activated", "successfully", successful ? "yes" : "no");
}

void RunningState::HandleCriticalHit() {
    TheGame().Die();
}

}  // namespace zemlin
