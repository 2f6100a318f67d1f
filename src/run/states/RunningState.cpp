#include "run/states/RunningState.h"

#include "analytics/Flurry.h"
#include "data/consumables/SellConsumable.h"
#include "data/consumables/SellableConsumable.h"
#include "engine/physics/CapsuleController.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/FlyingState.h"
#include "run/states/PogostickState.h"
#include "run/stats/GameStats.h"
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
            character.ChangeTrackBy(swipeDir == SwipeDir::Left ? -1 : 1, length / TheGame().CurrentSpeed());
            break;
        }
        default:
            break;
    }
}

void RunningState::HandleDoubleTap() {
    // TODO(debug): nothing when the build's debug switch turns hoverboards off
    const Ref<Hoverboard> board = Hoverboard::Instance();
    const int owned = InventorySave::GetAmount(UpgradeType::hoverboard);
    const bool wasActive = board && board->isActive;
    const auto isCoolingDown = [] {
        // A spent board stays among the power-ups while it cools down.
        return GameStats::Instance().IsPowerupActive(UpgradeType::hoverboard) &&
               !(Hoverboard::Instance() && Hoverboard::Instance()->isActive);
    };
    if (owned > 0 && !wasActive) {
        // TODO(powerups): add the hoverboard power-up to the run's collection
    } else if (owned <= 0 && !wasActive && !isCoolingDown()) {
        SellConsumable::Sell(SellableConsumable::hoverboard());
    }
    if (wasActive || isCoolingDown()) {
        return;
    }
    // TODO(powerups): only when the hoverboard power-up allows boards on this run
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
