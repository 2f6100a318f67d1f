/*
 * Pulls coins and spawned pickups to the runner's shoes while the suction variable is on. Activate
 * and Deactivate only add or remove this object there; the variable's change event then drives
 * LongMagnetSuctionChanged, which switches the volume and its handler. CoinHit sorts what enters:
 * a coin flies by its own movement, a pickup by a routine run here.
 */
#include "powerups/modifiers/LongMagnet.h"

#include <algorithm>

#include "data/catalogues/BoardId.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/motion/pTween.h"
#include "foundation/scene/CollisionNotifier.h"
#include "powerups/coins/Coin.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"

namespace zemlin {

ENGINE_REGISTER(LongMagnet);

void LongMagnet::Describe(TypeBuilder<LongMagnet>& type) {
    type.Base<Component>().Field("pullSpeed", &LongMagnet::pullSpeed);
}

bool LongMagnet::ShouldBeActive() {
    const Ref<Hoverboard> board = Hoverboard::Instance();
    if (board && board->isActive) {
        const BoardId current = PlayerSave::currentBoardId();
        // Either test is enough: the ability being active for the current board, or the board
        // being the glider board itself. With no active board neither is asked, and the sneakers
        // alone decide.
        if (BoardManager::IsBoardAbilityActive(current, BoardAbility::Glider) || current == BoardId::gliderboard) {
            return true;
        }
    }
    const Ref<SuperSneakers> sneakers = SuperSneakers::Instance();
    return sneakers && sneakers->IsActive();
}

void LongMagnet::Activate() {
    longMagnetSuction.Add(this);
}

void LongMagnet::Deactivate() {
    longMagnetSuction.Remove(this);
}

void LongMagnet::WhenStarted() {
    character = Character::Instance();
    characterRendering = CharacterRendering::Instance();
    coinMagnetCollider = character ? character->CoinMagnetLongCollider : nullptr;
    characterController = Game::Charactercontroller();
    game = Game::Instance();
    if (game) {
        game->IsInGame.OnChange.Add(this, &LongMagnet::Game_IsInGameChanged);
    }
    // This handler is what makes Activate take effect, so the volume and its collider are looked
    // up before it is added.
    longMagnetSuction.OnChange.Add(this, &LongMagnet::LongMagnetSuctionChanged);
}

void LongMagnet::WhenDestroyed() {
    if (game) {
        game->IsInGame.OnChange.Remove(this, &LongMagnet::Game_IsInGameChanged);
    }
    if (coinMagnetCollider) {
        coinMagnetCollider->TriggerEnter.Remove(this, &LongMagnet::CoinHit);
    }
}

void LongMagnet::Game_IsInGameChanged(bool isInGame) {
    if (isInGame) {
        longMagnetSuction.Clear();
    }
}

void LongMagnet::LongMagnetSuctionChanged(bool on) {
    if (!coinMagnetCollider) {
        return;
    }
    const Ref<engine::Collider> volume = coinMagnetCollider->Collider();
    if (on) {
        // Subscribed before the volume goes on, so an entry raised by the switch itself would
        // already be heard. Switching off goes in the reverse order.
        coinMagnetCollider->TriggerEnter.Add(this, &LongMagnet::CoinHit);
        if (volume) {
            volume->SetEnabled(true);
        }
    } else {
        if (volume) {
            volume->SetEnabled(false);
        }
        coinMagnetCollider->TriggerEnter.Remove(this, &LongMagnet::CoinHit);
    }
}

void LongMagnet::CoinHit(engine::Collider& collider) {
    if (game && game->IsInJetpackMode()) {
        return;
    }
    if (const Ref<Coin> coin = collider.Owner().Get<Coin>()) {
        coin->MoveToSuperSneakers(pullSpeed);
        // The coin test comes first and returns, so an object that also carries a spawn point is
        // handled once, as a coin.
        return;
    }
    const Ref<PickupSpawnPoint> spawnPoint = collider.Owner().Get<PickupSpawnPoint>();
    if (spawnPoint && spawnPoint->SpawnPointState() == SpawnPointState::Spawned) {
        StartRoutine(PullPickupSpawnPoint(spawnPoint));
    }
}

Routine LongMagnet::PullPickupSpawnPoint(Ref<PickupSpawnPoint> spawnPoint) {
    const Ref<SceneObject> visuals = spawnPoint->SpawnedPickupIcon();
    // Checked before the first suspension, because the duration below reads all three.
    if (!visuals || !characterController || !game) {
        co_return;
    }
    const Vec3 start = visuals->Node().Position();
    // The time is fixed at the start: 100 units at a pull of 200 and normalised speed 1 take 0.5
    // seconds, at speed 2 only 0.25.
    const float duration =
        glm::distance(start, characterController->Node().Position()) / (pullSpeed * game->CurrentSpeedNormalized());
    co_await pTween::To(duration, Callback<float>(this, [this, visuals, start](float t) {
                            const Ref<CharacterModel> model = character ? character->CharacterModel() : nullptr;
                            const Ref<SkinRenderer> shoes = model ? model->MeshSuperSneaker() : nullptr;
                            // Without shoes to aim at, the step is skipped and the pickup stays
                            // where the last one left it.
                            if (!visuals || !shoes) {
                                return;
                            }
                            // Squaring makes the pull start slowly and speed up: halfway through
                            // the time, 0.5 gives 0.25, a quarter of the way to where the shoes
                            // are now.
                            const float k = std::clamp(t * t, 0.0f, 1.0f);
                            visuals->Node().SetPosition(start + (shoes->Node().Position() - start) * k);
                        }));
    // The spawn point may have gone or changed state during the flight, so both are tested again
    // before the pickup is triggered.
    if (spawnPoint && spawnPoint->SpawnPointState() == SpawnPointState::Spawned) {
        spawnPoint->TriggerCollisionWithCharacter(character ? character->CharacterPickupParticleSystem() : nullptr);
    }
}

}  // namespace zemlin
