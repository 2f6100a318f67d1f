// Power-ups set up without playing for them: a pickup in the runner's path, a head start, and a revive after a crash.

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "drive/Vocabulary.h"
#include "engine/audio/SoundSource.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/scene/HierarchyUtility.h"
#include "foundation/states/StateMachine.h"
#include "meta/events/SaveMeManager.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/CoinMagnet.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "powerups/modifiers/DoubleJump.h"
#include "powerups/modifiers/DoubleScoreMultiplier.h"
#include "powerups/modifiers/PlusMultiplier.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "powerups/pickups/PickupManager.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "powerups/pickups/PickupType.h"
#include "powerups/revive/Revive.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "run/stats/GameStats.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"

namespace zemlin::drive {
namespace {

/// Seconds of running between the runner and the pickup. The pickup shows at once, so this only has to leave the
/// runner time to see it; under about 0.3 a lane change can no longer dodge it.
constexpr float PickupLeadSeconds = 0.6f;
/// Units from what the pickup floats over to its middle, as on the track: about the runner's chest.
constexpr float PickupLift = 6;
/// The ground's top, where a runner in a jump or a fall comes down.
constexpr float GroundHeight = 0.6f;

Character& RunningRunner() {
    const Ref<Character> runner = Character::Instance();
    const Ref<Game> game = Game::Instance();
    if (!runner || !game || !game->IsInGame.Value() || game->isDead) {
        throw ScriptFailure("No runner is running.");
    }
    return *runner;
}

/// `do pickup TYPE`: a pickup of that type in the runner's lane, a little ahead at the present speed, so that running
/// on collects it: at the runner's height while it flies or stands on something, else over the ground.
void PlacePickup(const std::string& name) {
    const std::optional<PickupType> type = TryParseEnum<PickupType>(name, true);
    if (!type || *type == PickupType::None) {
        throw ScriptFailure(fmt::format("There is no pickup '{}'.", name));
    }
    Character& runner = RunningRunner();
    const Ref<PickupManager> pickups = PickupManager::Instance();
    if (!pickups || !pickups->HasPickupDataForPickupType(*type)) {
        throw ScriptFailure(fmt::format("The pickup manager has no '{}'.", name));
    }
    const Ref<SceneObject> point = pickups->SpawnPickupSpawnPoint();
    const Ref<PickupSpawnPoint> spawnPoint = point ? point->Get<PickupSpawnPoint>() : nullptr;
    if (!spawnPoint) {
        throw ScriptFailure("The pickup manager has no spawn point to give.");
    }
    const Vec3 feet = runner.Node().Position();
    const Game& game = *Game::Instance();
    const bool keepsItsHeight = runner.IsGrounded.Value() || game.IsInJetpackMode() || game.IsInPogostickMode();
    const float height = keepsItsHeight ? feet.y : GroundHeight;
    const float ahead = game.CurrentSpeed() * PickupLeadSeconds;
    const Vec3 lane = Route::GetPosition(static_cast<float>(Route::GetTrackX(runner.TrackIndexTarget())), 0);
    HierarchyUtility::ReparentByHierarchyPathType(point->Node(), HierarchyPathType::Dynamic,
                                                  Vec3(lane.x, height + PickupLift, feet.z + ahead));
    spawnPoint->SetSpawnPointForced(*type, SpawnPointDifficulty::Easy, false, true, true);
    pickups->UpdatePickerCollectionForced();
}

/// `do headstart`: the head start that the player's button starts, or, during one, its next turbo tier.
void StartHeadstart(const std::string&) {
    RunningRunner();
    Game::Instance()->Megaheadstart();
}

/// `do revive`: the crashed runner comes back as when the player has paid the save-me offer's keys, without the offer's
/// screens.
void ReviveRunner(const std::string&) {
    const Ref<Game> game = Game::Instance();
    StateMachine& machine = GameStateMachine::Instance();
    const Shared<zemlin::State> state = machine.CurrentState();
    const bool crashed =
        game && game->isDead && state &&
        (state->Id() == GameStateMachine::DeathStateId || state->Id() == GameStateMachine::DieWhenGroundedStateId);
    if (!crashed) {
        throw ScriptFailure("The runner has not crashed.");
    }
    SaveMeManager::IncrementRevivalCountInCurrentRun();
    if (const Ref<Revive> revive = Revive::Instance()) {
        revive->SendRevive(false, !SaveMeManager::adsNotAvailable(), false);
    }
}

/// The run's power-ups that are running or paused, by kind, in a fixed order; "none" when there are none.
Reading ActivePowerups() {
    const Ref<Game> game = Game::Instance();
    if (!game) {
        return Reading("none");
    }
    const CharacterModifierCollection& modifiers = game->Modifiers();
    const std::pair<const char*, Ref<CharacterModifier>> kinds[] = {
        {"CoinMagnet", modifiers.CoinMagnet()},         {"SuperSneakers", modifiers.SuperSneakes()},
        {"Hoverboard", modifiers.Hoverboard()},         {"DoubleScoreMultiplier", modifiers.DoubleScoreMultiplier()},
        {"DoubleCoins", modifiers.DoubleCoins()},       {"DoubleJump", modifiers.DoubleJump()},
        {"PlusMultiplier", modifiers.PlusMultiplier()},
    };
    std::string names;
    for (const auto& [name, modifier] : kinds) {
        if (modifier && modifiers.IsActive(*modifier)) {
            names += names.empty() ? name : fmt::format(",{}", name);
        }
    }
    return Reading(names.empty() ? "none" : names);
}

/// The names of the clips that are playing now, each once, sorted.
std::vector<std::string> PlayingClips() {
    std::vector<std::string> names;
    for (const Ref<SoundSource>& source : Scene::FindAll<SoundSource>()) {
        if (source->IsPlaying() && source->Clip()) {
            names.push_back(source->Clip()->Name());
        }
    }
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

Reading PlayingSounds() {
    const std::vector<std::string> names = PlayingClips();
    return Reading(names.empty() ? "none" : fmt::format("{}", fmt::join(names, ",")));
}

/// `sound.NAME`: whether a clip of that name is playing.
Reading IsSoundPlaying(const std::string& name) {
    return Reading(std::ranges::binary_search(PlayingClips(), name));
}

const Teach POWERUPS(Probe{"powerups", &ActivePowerups});
const Teach SOUNDS(Probe{"sounds", &PlayingSounds});
const Teach SOUND(ProbeFamily{"sound.", &IsSoundPlaying});
const Teach PICKED(Probe{"powerups-picked", [] { return Reading(GameStats::Instance().PickedUpPowerups()); }});
const Teach PICKUP(Deed{"pickup", &PlacePickup});
const Teach HEADSTART(Deed{"headstart", &StartHeadstart});
const Teach REVIVE(Deed{"revive", &ReviveRunner});

}  // namespace
}  // namespace zemlin::drive
