// What the meta game holds for the player: the current missions, the rewards that wait to be revealed, the running
// event, and the pickups that events and hunts put on the track.

#include <string>

#include "drive/Vocabulary.h"
#include "meta/events/IEventManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/missions/MissionsManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "powerups/pickups/PickupType.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "save/store/SaveManager.h"

namespace zemlin::drive {
namespace {

/// The missions of the current set, in their slots: kind, progress of goal, and `done` once complete, such as
/// `Jump 20/20 done,SuperSneakers 1/2,EarnCoinSingleRun 0/200`. A single-run mission shows the run's progress while a
/// run is on. `none` before the game has loaded its save.
Reading CurrentMissions() {
    if (!SaveManager::hasInited()) {
        return Reading("none");
    }
    std::string text;
    for (const MissionInfo& info : MissionsManager::Instance().GetMissionInfo()) {
        text += text.empty() ? "" : ",";
        text += EnumName(info.mission.type) + " " + std::to_string(info.progress) + "/" +
                std::to_string(info.mission.goal) + (info.complete ? " done" : "");
    }
    return Reading(text);
}

/// The rewards queued to be revealed, in the order of the queue, each as where it came from, what it is and how much:
/// `DailyLetters MysteryBox coins 1000`. `none` when nothing waits.
Reading PendingRewards() {
    if (!SaveManager::hasInited()) {
        return Reading("none");
    }
    std::string text;
    for (const Shared<CelebrationReward>& reward : InventorySave::pendingRewards()) {
        text += text.empty() ? "" : ",";
        text += EnumName(reward->quexAnalyticsSource) + " " + EnumName(reward->CelebrationRewardOrigin) + " " +
                EnumName(reward->rewardType) + " " + std::to_string(reward->amount);
    }
    return Reading(text.empty() ? std::string("none") : text);
}

/// The pickups that this life of the run has spawned on the track, by kind, such as `CoinMagnet:2,SuperMysteryBox:1`,
/// or `none`: what an event or a hunt adds to the track shows here.
Reading SpawnedPickups() {
    std::string text;
    for (const PickupType type : EnumValues<PickupType>()) {
        const int count = type == PickupType::None ? 0 : GameStats::Instance().GetPickupCountSpawnedLastRun(type);
        if (count > 0) {
            text += (text.empty() ? "" : ",") + EnumName(type) + ":" + std::to_string(count);
        }
    }
    return Reading(text.empty() ? std::string("none") : text);
}

/// The kind of the limited-time event that is running for this player, such as `CharacterDay`, or `none`.
Reading ActiveEvent() {
    if (!SaveManager::hasInited()) {
        return Reading("none");
    }
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    return Reading(event ? EnumName(event->GetEventType()) : std::string("none"));
}

/// `pickups-spawned.TYPE`: how many pickups of that kind this life of the run has spawned, in any case of the name.
Reading SpawnedPickupsOf(const std::string& name) {
    const std::optional<PickupType> type = TryParseEnum<PickupType>(name, true);
    if (!type || *type == PickupType::None) {
        throw ScriptFailure("There is no pickup '" + name + "'.");
    }
    return Reading(GameStats::Instance().GetPickupCountSpawnedLastRun(*type));
}

const Teach MISSIONS(Probe{"missions", &CurrentMissions});
const Teach PENDING_REWARDS(Probe{"pending-rewards", &PendingRewards});
const Teach EVENT(Probe{"event", &ActiveEvent});
const Teach SPAWNED(Probe{"pickups-spawned", &SpawnedPickups});
const Teach SPAWNED_OF(ProbeFamily{"pickups-spawned.", &SpawnedPickupsOf});

}  // namespace
}  // namespace zemlin::drive
