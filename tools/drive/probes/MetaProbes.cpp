// What the meta game holds for the player: the current missions and the rewards that wait to be revealed.

#include <string>

#include "drive/Vocabulary.h"
#include "meta/missions/MissionsManager.h"
#include "meta/rewards/CelebrationReward.h"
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

const Teach MISSIONS(Probe{"missions", &CurrentMissions});
const Teach PENDING_REWARDS(Probe{"pending-rewards", &PendingRewards});

}  // namespace
}  // namespace zemlin::drive
