// Rewards for the celebration: queuing one as a producer would, opening the popup, and where it has got to.

#include <chrono>
#include <string>

#include "data/texts/Strings.h"
#include "drive/Vocabulary.h"
#include "engine/platform/Console.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "meta/awards/AwardsData.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBox.h"
#include "meta/rewards/RewardManager.h"
#include "meta/tournaments/TopRunRewardHelper.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/TopRunSave.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/celebration/CelebrationPopup.h"

namespace zemlin::drive {
namespace {

/// Fills in what a plain prize is of from the fourth part of its argument: an award's tier, the power-up, the board,
/// or the character of a character or its tokens. Returns false when that part names nothing of the kind.
bool TakeWhat(CelebrationReward& reward, const std::string& what) {
    switch (reward.rewardType) {
        case CelebrationRewardType::powerup:
            if (const auto upgrade = TryParseEnum<UpgradeType>(what, true)) {
                reward.upgradeType = *upgrade;
                return *upgrade != UpgradeType::_notset;
            }
            return false;
        case CelebrationRewardType::specialBoard:
            if (const auto board = TryParseEnum<BoardId>(what, true)) {
                reward.boardId = *board;
                return true;
            }
            return false;
        case CelebrationRewardType::token:
        case CelebrationRewardType::character:
            if (const auto character = TryParseEnum<CharacterId>(what, true)) {
                reward.characterId = *character;
                return true;
            }
            return false;
        default:
            if (const auto tier = TryParseEnum<AwardTierType>(what, true)) {
                reward.awardTierType = *tier;
                return true;
            }
            return false;
    }
}

/// The name event's super box as the event queues it once the player's runner's name is spelt: rolled, with the
/// name's letters and the count of names done.
Shared<CelebrationReward> CharacterEventBox() {
    const Shared<CelebrationReward> reward = MysteryBox::Roll(MysteryBoxType::Super);
    if (!reward) {
        throw ScriptFailure("The super box rolled no prize.");
    }
    const std::string name = EventManagerBase::CharacterName(PlayerSave::currentCharacterId());
    reward->CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterEventSuperMysteryBox;
    reward->characterEventCompleted = 1;
    reward->description = Unicode::FromUtf16(CharacterNameEventManager::FilterCharacterName(Text::ToUpper(name)));
    reward->quexAnalyticsSource = ObtainableItemSource::CharacterLetters;
    reward->quexAnalyticsSourceId = -1;
    return reward;
}

/// A tournament result as the results button collects it: stored as the pending result, then built from the save.
/// A result always has a score, since a player who scored nothing gets none.
Shared<CelebrationReward> TopRunResult(int rank, int score, int week) {
    if (rank < 1 || score < 1 || week < 0) {
        throw ScriptFailure("A tournament result is TopRun:topRun:RANK[:SCORE:WEEK], with a rank and a score from 1.");
    }
    TopRunSave::SetPendingTopRunResultsRank(rank - 1);
    TopRunSave::SetPendingTopRunResultsScore(score);
    TopRunSave::SetPendingTopRunResultsWeek(week);
    return TopRunRewardHelper::GetPendingReward();
}

/// `ORIGIN` queues a box of that origin, rolled as the game rolls one; `ORIGIN:TYPE:AMOUNT` queues a plain prize,
/// such as `WeeklyChallengeNormal:coins:500`, and `ORIGIN:TYPE:AMOUNT:WHAT` one of a kind: an award's tier, as the
/// awards screen collects it (`Award:keys:5:Gold`: an award pays keys alone, under the title of the first award), the
/// power-up (`WeeklyChallengeNormal:powerup:1:hoverboard`), the board (`BoardUnlock:specialBoard:1:cherry`) or the
/// character (`CharacterUnlock:character:1:tricky`). A power-up or a board prize needs it: the game gives none without.
/// `TopRun:topRun:RANK[:SCORE:WEEK]` queues a tournament result of that one-based rank, by default with a score of
/// 24,680 in week 12.
void QueueReward(const std::string& argument) {
    const std::vector<std::string> parts = Text::Split(argument, ':');
    const std::optional<CelebrationRewardOrigin> origin =
        parts.empty() ? std::nullopt : TryParseEnum<CelebrationRewardOrigin>(parts[0], true);
    if (!origin || *origin == CelebrationRewardOrigin::Notset) {
        throw ScriptFailure("There is no reward origin '" + argument + "'.");
    }
    if (parts.size() == 1 && *origin == CelebrationRewardOrigin::CharacterEventSuperMysteryBox) {
        RewardManager::AddRewardToUnlock(CharacterEventBox());
        return;
    }
    if (parts.size() == 1) {
        const int waiting = RewardManager::rewardsToUnlockCount();
        RewardManager::AddRewardToUnlock(*origin, ObtainableItemSource::None, "", std::nullopt);
        if (RewardManager::rewardsToUnlockCount() == waiting) {
            throw ScriptFailure("No box is rolled for '" + argument + "': name its prize, ORIGIN:TYPE:AMOUNT.");
        }
        return;
    }
    if (*origin == CelebrationRewardOrigin::TopRun) {
        const bool given = parts.size() == 5;
        const std::optional<int> rank = parts.size() >= 3 ? TryParseNumber<int>(parts[2]) : std::nullopt;
        const std::optional<int> score = given ? TryParseNumber<int>(parts[3]) : 24'680;
        const std::optional<int> week = given ? TryParseNumber<int>(parts[4]) : 12;
        if ((parts.size() != 3 && !given) || parts[1] != "topRun" || !rank || !score || !week) {
            throw ScriptFailure("A tournament result is TopRun:topRun:RANK[:SCORE:WEEK], not '" + argument + "'.");
        }
        RewardManager::AddRewardToUnlock(TopRunResult(*rank, *score, *week));
        return;
    }
    const bool plain = parts.size() == 3 || parts.size() == 4;
    const std::optional<CelebrationRewardType> type =
        plain ? TryParseEnum<CelebrationRewardType>(parts[1], true) : std::nullopt;
    const std::optional<int> amount = plain ? TryParseNumber<int>(parts[2]) : std::nullopt;
    if (!type || !amount) {
        throw ScriptFailure("A prize is ORIGIN:TYPE:AMOUNT or ORIGIN:TYPE:AMOUNT:WHAT, not '" + argument + "'.");
    }
    auto reward = MakeShared<CelebrationReward>();
    reward->CelebrationRewardOrigin = *origin;
    reward->rewardType = *type;
    reward->amount = *amount;
    if (parts.size() == 4 && !TakeWhat(*reward, parts[3])) {
        throw ScriptFailure("'" + parts[3] + "' is no " + EnumName(*type) + " prize's kind, in '" + argument + "'.");
    }
    const bool needsWhat = *type == CelebrationRewardType::powerup || *type == CelebrationRewardType::specialBoard;
    if (parts.size() == 3 && needsWhat) {
        const char* example = *type == CelebrationRewardType::powerup ? ":hoverboard" : ":cherry";
        throw ScriptFailure("A " + std::string(EnumName(*type)) +
                            " prize names its kind after one more colon, as in '" + argument + example + "'.");
    }
    if (*origin == CelebrationRewardOrigin::Award) {
        if (*type != CelebrationRewardType::keys) {
            throw ScriptFailure("An award pays keys alone, not '" + argument + "'.");
        }
        reward->awardTitle = Strings::Get(AwardsData::GetAwardStaticDataItem(0).title);
        reward->quexAnalyticsSource = ObtainableItemSource::Award;
        reward->quexAnalyticsSourceId = -1;
    }
    RewardManager::AddRewardToUnlock(reward);
}

/// Opens the celebration as the game does once rewards wait, and logs how long the call took. Outside game over it
/// reveals only the reward queued last; `all` reveals every one that waits, as it does over the game-over screen.
void Celebrate(const std::string& which) {
    if (!Navigation::IsInstanced()) {
        throw ScriptFailure("There is no interface yet.");
    }
    if (which == "all") {
        RewardManager::canShowMultipleQueuedCelebrations = true;
    } else if (!which.empty()) {
        throw ScriptFailure("`do celebrate` takes `all` or nothing, not '" + which + "'.");
    }
    const auto start = std::chrono::steady_clock::now();
    Navigation::PushCelebrationPopup();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    Console::Message(Format("[drive] The celebration took {0:0.0} ms to open.", took.count()));
}

Ref<CelebrationPopup> ShownCelebration() {
    const Ref<SceneObject> object = Navigation::GetScreenFromCache(UIScreens::CELEBRATION_POPUP);
    const Ref<CelebrationPopup> popup = object ? object->Get<CelebrationPopup>() : nullptr;
    return popup && popup->isActive() ? popup : nullptr;
}

const char* PhaseOf(const CelebrationPopup& popup) {
    return popup.isWaitingForInput() ? "continue" : popup.celebrationHasStarted() ? "reveal" : "open";
}

/// `none` while the celebration is not up; else the reward in front, counted from 1, of the batch, and what it
/// waits for: `1/2 open`, `1/2 reveal` or `1/2 continue`.
Reading CelebrationState() {
    const Ref<CelebrationPopup> popup = ShownCelebration();
    if (!popup) {
        return Reading("none");
    }
    return Reading(Format("{0}/{1} {2}", popup->currentReward() + 1, popup->rewardsToUnlock().size(), PhaseOf(*popup)));
}

/// The same without the count: `open`, `reveal`, `continue` or `none`.
Reading CelebrationPhase() {
    const Ref<CelebrationPopup> popup = ShownCelebration();
    return Reading(popup ? PhaseOf(*popup) : "none");
}

const Teach REWARD(Deed{"reward", &QueueReward});
const Teach CELEBRATE(Deed{"celebrate", &Celebrate});
const Teach CELEBRATION(Probe{"celebration", &CelebrationState});
const Teach CELEBRATION_PHASE(Probe{"celebration-phase", &CelebrationPhase});

}  // namespace
}  // namespace zemlin::drive
