/*
 * Turns collected pickups into their effects and keeps the event pickups in step with the events
 * and hunts. Construction subscribes to the manager, gathers a refresh function for each event row
 * that is marked as set programmatically, and runs a first refresh. Later refreshes rewrite the
 * enabled state of those rows, and a row found enabled gets its picker if none is there yet.
 * Collected pickups arrive through the manager's event and are sent by type to the run's
 * modifiers, statistics, rewards or hunts. Destroy ends the two subscriptions.
 */
#include "powerups/pickups/PickupManagerController.h"

#include "data/catalogues/UpgradeType.h"
#include "data/globals/Globals.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneObject.h"
#include "foundation/SwitchDefaultException.h"
#include "foundation/frames/CoroutineUtil.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/events/names/CharacterLetterPickup.h"
#include "meta/hunts/DailyLetterPickupManager.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "meta/hunts/WordHuntManager.h"
#include "meta/rewards/CelebrationRewardOrigin.h"
#include "meta/rewards/RewardManager.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/CoinMagnet.h"
#include "powerups/modifiers/DoubleScoreMultiplier.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "powerups/mystery/MysteryPowerup.h"
#include "powerups/pickups/PickerCollection.h"
#include "powerups/pickups/Pickers.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "presentation/character/CharacterPickupParticles.h"
#include "presentation/loading/LoadLevelCtrl.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "save/stats/StatTools.h"

namespace zemlin {

namespace {

/// Seconds of scaled time between taking a daily letter and the letter pickups showing the next one.
constexpr float DailyLetterNextDelay = 2;

/// The event pickups, with the picker that each needs.
template <class Picker>
void AddPickerIfDue(PickupManager& manager, PickupType pickupType, PickerType pickerType) {
    const Shared<PickupData> pickupData = manager.GetPickupDataForPickupType(pickupType);
    // A row that is still SetProgrammatically counts as not due, so its picker has to wait until a
    // refresh has turned the row to Enabled.
    if (!pickupData || pickupData->PickupEnabledState() != PickupEnabledState::Enabled) {
        return;
    }
    const Shared<zemlin::PickerCollection>& pickers = manager.PickerCollection();
    // Makes repeated calls harmless: a refresh may come any number of times, yet the collection
    // gets one picker of each class. Nothing here takes a picker away again when its pickup is
    // switched off.
    if (!pickers || pickers->HasPickerOfType<Picker>()) {
        return;
    }
    const Shared<PickerData> pickerData = manager.GetPickerDataForPickerType(pickerType);
    if (pickerData && pickerData->PickerEnabledState() != PickerEnabledState::NotEnabled) {
        pickers->Add(MakeShared<Picker>());
    }
}

bool IsEventActive(ZTEventType type) {
    return static_cast<bool>(ZTEventsManagerController::instance().GetActiveEventManager(type));
}

void PlayEffect(const Ref<SceneObject>& effect) {
    if (!effect) {
        return;
    }
    // Emitters are looked up on the effect's own object only, because each is played with its
    // whole subtree; looking up the nested ones too would start them more than once.
    for (const Ref<ParticleEmitter>& emitter : effect->GetAll<ParticleEmitter>(Reach::Self)) {
        emitter->Play(Reach::Subtree);
    }
}

/// A random power-up of the mystery pickup's draw; a board among them also bursts from the runner.
void StartMysteryPowerup(CharacterModifierCollection& modifiers) {
    const Ref<CharacterModifier> modifier = MysteryPowerup::GetRandomModifier();
    if (!modifier) {
        return;
    }
    // Marked before it is added, so that code which runs as part of Add can already tell where the
    // modifier came from.
    modifier->TriggeredByMysteryPowerup = true;
    modifiers.Add(modifier);
    if (dynamic_cast<Hoverboard*>(modifier.Get()) != nullptr) {
        if (const Ref<Character> character = Character::Instance()) {
            PlayEffect(character->MysteryPowerupParticleSystem);
        }
    }
}

/// The letter of the character hunt that the spawn point showed, if it is one.
void RewardCharacterLetter(const Ref<PickupSpawnPoint>& spawnPoint) {
    // The reward hangs on the icon, so the icon must still be on the point when the collected
    // event is raised. A missing point, icon or letter component ends in no reward and no error.
    if (!spawnPoint || !spawnPoint->SpawnedPickupIcon()) {
        return;
    }
    if (const Ref<CharacterLetterPickup> letter = spawnPoint->SpawnedPickupIcon()->Get<CharacterLetterPickup>()) {
        letter->Reward();
    }
}

void ShowHuntTokenCollected() {
    if (const Ref<Character> character = Character::Instance()) {
        if (const Ref<CharacterPickupParticles> particles = character->CharacterPickupParticleSystem()) {
            particles->PickedUpHuntToken();
        }
    }
}

}  // namespace

PickupManagerController::PickupManagerController(Ref<PickupManager> pickupManager)
    : _pickupManager(std::move(pickupManager)) {
    // An empty manager is allowed: nothing is subscribed, and the setup and refresh functions each
    // test for it again.
    if (_pickupManager) {
        _pickupManager->OnPickerRemoved.Add(this, &PickupManagerController::PickupManager_OnPickerRemoved);
        _pickupManager->OnPickupCollected.Add(this, &PickupManagerController::PickupManager_OnPickupCollected);
    }
    // Setup has to come before the first refresh. It finds its rows by the SetProgrammatically
    // mark, and the refresh functions overwrite that mark with Enabled or NotEnabled.
    SetupEventSpecificPickups();
    RefreshEventSpecificPickups();
}

// Has to run before the controller goes away, since the manager's events were given a pointer to
// it and would go on calling it.
void PickupManagerController::Destroy() {
    if (_pickupManager) {
        _pickupManager->OnPickerRemoved.Remove(this, &PickupManagerController::PickupManager_OnPickerRemoved);
        _pickupManager->OnPickupCollected.Remove(this, &PickupManagerController::PickupManager_OnPickupCollected);
    }
}

void PickupManagerController::SetupEventSpecificPickups() {
    using Refresh = void (PickupManagerController::*)();
    // Pairs each event pickup with the function that decides its state. A new event pickup needs
    // an entry here, its refresh function and a line in AddAnyEventSpecificPickers.
    static constexpr struct {
        PickupType type;
        Refresh refresh;
    } eventPickups[] = {
        {PickupType::LetterHuntDaily, &PickupManagerController::RefreshEventSpecificPickups_LetterHuntDaily},
        {PickupType::LetterHuntCharacter, &PickupManagerController::RefreshEventSpecificPickups_LetterHuntCharacter},
        {PickupType::MysteryPowerup, &PickupManagerController::RefreshEventSpecificPickups_MysteryPowerup},
        {PickupType::SuperMysteryBox, &PickupManagerController::RefreshEventSpecificPickups_SuperMysteryBox},
        {PickupType::TokenHunt, &PickupManagerController::RefreshEventSpecificPickups_TokenHunt},
    };
    // Rebuilds the list from the marks in the table, so a call after a refresh would no longer
    // find the rows that the refresh has already rewritten.
    _refreshEventSpecificPickupsFunctions.clear();
    if (!_pickupManager) {
        return;
    }
    for (const auto& [type, refresh] : eventPickups) {
        const Shared<PickupData> pickupData = _pickupManager->GetPickupDataForPickupType(type);
        // Rows that the table sets to Enabled or NotEnabled outright get no refresh function and
        // so keep that state, whatever the events say.
        if (pickupData && pickupData->PickupEnabledState() == PickupEnabledState::SetProgrammatically) {
            _refreshEventSpecificPickupsFunctions.emplace_back(this, refresh);
        }
    }
}

// The events and hunts answer from the save and the downloaded settings, so the event pickups follow them only once
// the game has started up. No run can start before that.
void PickupManagerController::RefreshEventSpecificPickups() {
    // Runs even before startup has finished, so rows enabled by the table get their pickers at
    // once. As it comes before the refresh functions, a pickup that they switch on gets its picker
    // at the next call: one refresh enables TokenHunt, the following one adds TokenHuntPicker.
    AddAnyEventSpecificPickers();
    if (!LoadLevelCtrl::startupFinished()) {
        return;
    }
    for (const Callback<>& refresh : _refreshEventSpecificPickupsFunctions) {
        refresh();
    }
}

void PickupManagerController::AddAnyEventSpecificPickers() {
    if (!_pickupManager) {
        return;
    }
    PickupManager& manager = *_pickupManager;
    // The picker class and the two enumeration values in each line must belong together: the class
    // decides whether a picker is already there, the values which table rows are asked.
    AddPickerIfDue<LetterHuntDailyPicker>(manager, PickupType::LetterHuntDaily, PickerType::LetterHuntDaily);
    AddPickerIfDue<TokenHuntPicker>(manager, PickupType::TokenHunt, PickerType::TokenHunt);
    AddPickerIfDue<SuperMysteryBoxPicker>(manager, PickupType::SuperMysteryBox, PickerType::SuperMysteryBox);
    AddPickerIfDue<MysteryPowerupPicker>(manager, PickupType::MysteryPowerup, PickerType::MysteryPowerUp);
    AddPickerIfDue<LetterHuntCharacterPicker>(manager, PickupType::LetterHuntCharacter,
                                              PickerType::LetterHuntCharacter);
}

// Writes into the manager's shared row, where AddPickerIfDue reads the state. Without a manager or
// a row of that type nothing happens.
void PickupManagerController::SetPickupEnabled(PickupType type, bool enabled) {
    if (const Shared<PickupData> pickupData =
            _pickupManager ? _pickupManager->GetPickupDataForPickupType(type) : Shared<PickupData>()) {
        pickupData->SetPickupEnabledState(enabled ? PickupEnabledState::Enabled : PickupEnabledState::NotEnabled);
    }
}

void PickupManagerController::RefreshEventSpecificPickups_LetterHuntDaily() {
    // The debug switch wins without the hunt being asked. Otherwise the daily event must be active
    // and also have time left.
    SetPickupEnabled(PickupType::LetterHuntDaily,
                     Globals::DEBUG_FORCE_DAILY_LETTERS ||
                         (WordHuntManager::IsActiveDailyLetterEvent() && WordHuntManager::HasTimeLeft()));
}

void PickupManagerController::RefreshEventSpecificPickups_LetterHuntCharacter() {
    // An active name event is not enough; a letter must also be spawnable, or the pickup stays
    // off.
    SetPickupEnabled(
        PickupType::LetterHuntCharacter,
        Globals::DEBUG_FORCE_CHARACTER_LETTERS || (IsCharacterNameEventActive() && IsCharacterLetterPickupSpawnable()));
}

void PickupManagerController::RefreshEventSpecificPickups_MysteryPowerup() {
    SetPickupEnabled(PickupType::MysteryPowerup,
                     Globals::DEBUG_FORCE_MYSTERY_POWERUP || IsEventActive(ZTEventType::MysteryPowerup));
}

void PickupManagerController::RefreshEventSpecificPickups_SuperMysteryBox() {
    SetPickupEnabled(PickupType::SuperMysteryBox,
                     Globals::DEBUG_FORCE_SUPER_MYSTERY_BOX || IsEventActive(ZTEventType::SuperMysteryBox));
}

void PickupManagerController::RefreshEventSpecificPickups_TokenHunt() {
    SetPickupEnabled(PickupType::TokenHunt, WeeklyHuntManager::IsAnyPeriodActive());
}

// The letters themselves ask the same questions when they come onto the track.
bool PickupManagerController::IsCharacterNameEventActive() {
    return CharacterLetterPickup::IsCharacterNameEventActive();
}

bool PickupManagerController::IsCharacterLetterPickupSpawnable() {
    return CharacterLetterPickup::IsCharacterLetterPickupSpawnable();
}

void PickupManagerController::PickupManager_OnPickupCollected(PickupManager& /*sender*/,
                                                              const PickupManager::PickupEventArgs& args) {
    const Ref<Game> game = Game::Instance();
    // A pickup touched while the runner is going down or already dead gives nothing. The last test
    // covers a point that had no pickup, whose type could not be read below.
    if (!game || game->isInStumbleDeathSequence() || game->isDead || !args.PickupData) {
        return;
    }
    GameStats& stats = GameStats::Instance();
    CharacterModifierCollection& modifiers = game->Modifiers();
    const PickupType type = args.PickupData->PickupType();
    // Every handled type returns from its own case, so the throw after the switch is reached only
    // by None and by values without a case. A new pickup type needs a case here before it can be
    // collected.
    switch (type) {
        case PickupType::Key:
            // One key is counted in three places: the saved inventory, the statistics of the run
            // and the StatTools counter.
            InventorySave::IncreaseKeys(1, "InRun");
            stats.KeyPickupsCollectedIncrement();
            StatTools::IncrementValue(Stat::KeysCollected);
            return;
        case PickupType::CoinMagnet:
            modifiers.Add(modifiers.CoinMagnet());
            stats.CoinMagnetPickupsCollectedIncrement();
            return;
        case PickupType::SuperSneakers:
            modifiers.Add(modifiers.SuperSneakes());
            stats.SuperSneakerPickupsCollectedIncrement();
            return;
        case PickupType::JetPack:
            // The game starts the jetpack itself, as it does the pogo stick below, so no modifier
            // is added and no statistic is raised here.
            game->PickupJetpack();
            return;
        case PickupType::MysteryBox:
            stats.MysteryBoxPickupsCollectedInrement();
            // The box is not opened at this point; it is handed to the reward manager as a reward
            // to unlock, with the origin telling it from the super mystery box.
            RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::MysteryBox, ObtainableItemSource::InGame, {}, {});
            stats.AddScoreForPickup(UpgradeType::mysterybox);
            return;
        case PickupType::MultiplierScore2x:
            modifiers.Add(modifiers.DoubleScoreMultiplier());
            stats.DoubleMultiplierPickupsCollectedIncrement();
            return;
        case PickupType::MysteryPowerup:
            StartMysteryPowerup(modifiers);
            return;
        case PickupType::LetterHuntCharacter:
            // Needs the spawn point and not just the type, because which letter was taken is known
            // only to the icon on that point.
            RewardCharacterLetter(args.SpawnPoint);
            return;
        case PickupType::SuperMysteryBox:
            RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperMysteryBox, ObtainableItemSource::InGame, {},
                                             {});
            stats.SuperMysteryBoxPickupsCollectedIncrement();
            return;
        case PickupType::TokenHunt:
            stats.HuntTokensCollectedIncrement();
            WeeklyHuntManager::ItemPickedUp();
            ShowHuntTokenCollected();
            return;
        case PickupType::LetterHuntDaily:
            // Done in a coroutine because the last step has to wait, while this handler must
            // return at once.
            CoroutineUtil::StartCoroutine(RewardDailyLetterRoutine());
            return;
        case PickupType::PogoStick:
            game->PickupPogostick();
            return;
        case PickupType::None:
            // None has no effect to give, so it is treated like an unknown type and ends in the
            // throw.
            break;
    }
    SwitchDefaultException::Throw(EnumName(type));
}

// Pays out first and moves on to the next letter last. The letter has to be read and reported
// before UpdateLetter runs, or the hunt could be credited with the following one.
Routine PickupManagerController::RewardDailyLetterRoutine() {
    GameStats::Instance().AddScoreForPickup(UpgradeType::letters);
    const Ref<DailyLetterPickupManager> letters = DailyLetterPickupManager::Instance();
    // Without a letter manager the hunt is still told, with a null character in place of the
    // letter.
    WordHuntManager::PickedupLetter(letters ? letters->Letter() : '\0');
    GameStats::Instance().DailyLetterPickupsCollectedIncrement();
    co_await Seconds(DailyLetterNextDelay);
    // Fetched again rather than kept across the wait, since the manager may have gone or been
    // replaced in those two seconds; if there is none, the update is dropped.
    if (const Ref<DailyLetterPickupManager> later = DailyLetterPickupManager::Instance()) {
        later->UpdateLetter();
    }
}

// Only XTestPicker is expected to ask for its own removal. Any other picker, or an empty
// reference, ends in the error, which travels up through the manager's event to whoever raised the
// request; a further picker that removes itself needs a case here.
void PickupManagerController::PickupManager_OnPickerRemoved(const PickerRemoveRequestEventArgs& args) {
    const Shared<IPicker>& picker = args.IPicker();
    if (picker && dynamic_cast<const XTestPicker*>(picker.Get()) != nullptr) {
        return;
    }
    throw Error("Type not yet expected. Add a case for zemlin::" +
                std::string(picker ? picker->ClassName() : std::string_view("IPicker")));
}

}  // namespace zemlin
