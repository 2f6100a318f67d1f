/*
 * Counts the tokens of the running hunt period and pays its prize when the target is reached.
 * ActivePeriod() looks the period up in WeeklyHuntData and also hooks the game events on first
 * use, so the one-run flag follows the runs only after something has asked for it. ItemPickedUp()
 * raises the count, saves it and, on the last token, takes the rewards from GetRewardsForPeriod()
 * to RewardManager. The prize's origin decides there between rolled boxes and the prize itself.
 * The title and board queries read the same prize data without paying.
 */
#include "meta/hunts/WeeklyHuntManager.h"

#include "analytics/Flurry.h"
#include "data/catalogues/ObtainableItemSource.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Text.h"
#include "foundation/time/CDateTime.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBox.h"
#include "meta/rewards/RewardManager.h"
#include "run/game/Game.h"
#include "save/ownership/BoardManager.h"
#include "save/stats/StatTools.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {
namespace {

using Origin = CelebrationRewardOrigin;

struct BoardPrize {
    BoardId board;
    WeeklyHuntPrize prize;
};

// A board offered as a hunt prize needs a row here, or DeterminePrize() logs an error for it, and
// its kind needs a row in PRIZE_TITLES to have a title.
constexpr BoardPrize BOARD_PRIZES[] = {
    {BoardId::chick, WeeklyHuntPrize::ChickyBoard},
    {BoardId::cherry, WeeklyHuntPrize::CherryBoard},
    {BoardId::londonBoard01, WeeklyHuntPrize::ChristmasBoard},
    {BoardId::londonBoard03, WeeklyHuntPrize::NorthpoleBoard2016},
    {BoardId::rioBoard02, WeeklyHuntPrize::RioBoard2},
    {BoardId::washingtonBoard01, WeeklyHuntPrize::EagleBoard},
};

struct PrizeTitle {
    WeeklyHuntPrize prize;
    const char* one;
    const char* several;  ///< For more than one; the same key where the count changes nothing.
};

constexpr PrizeTitle PRIZE_TITLES[] = {
    {WeeklyHuntPrize::Key, "WEEKLYHUNT_PRIZE_KEYS_TITLE_SHORT", "WEEKLYHUNT_PRIZE_KEYS_TITLE_SHORT"},
    {WeeklyHuntPrize::SuperMysteryBox, "WEEKLYHUNT_PRIZE_SUPERMYSTERYBOX_TITLE_SHORT",
     "WEEKLYHUNT_PRIZE_SUPERMYSTERYBOXES_TITLE_SHORT"},
    {WeeklyHuntPrize::Hoverboard, "WEEKLYHUNT_PRIZE_HOVERBOARD_TITLE_SHORT", "WEEKLYHUNT_PRIZE_HOVERBOARD_TITLE_SHORT"},
    {WeeklyHuntPrize::ScoreBooster, "WEEKLYHUNT_PRIZE_SCOREBOOSTER_TITLE_SHORT",
     "WEEKLYHUNT_PRIZE_SCOREBOOSTER_TITLE_SHORT"},
    {WeeklyHuntPrize::Headstart, "WEEKLYHUNT_PRIZE_HEADSTART_TITLE_SHORT", "WEEKLYHUNT_PRIZE_HEADSTART_TITLE_SHORT"},
    {WeeklyHuntPrize::ChristmasBoard, "HOVERBOARDS_LONDONBOARD01", "HOVERBOARDS_LONDONBOARD01"},
    {WeeklyHuntPrize::RioBoard2, "WEEKLYHUNT_PRIZE_RIO_SHORT", "WEEKLYHUNT_PRIZE_RIO_SHORT"},
    {WeeklyHuntPrize::NorthpoleBoard2016, "HOVERBOARDS_LONDONBOARD03", "HOVERBOARDS_LONDONBOARD03"},
    {WeeklyHuntPrize::CherryBoard, "WEEKLYHUNT_PRIZE_CHERRY_SHORT", "WEEKLYHUNT_PRIZE_CHERRY_SHORT"},
    {WeeklyHuntPrize::Coin, "WEEKLYHUNT_PRIZE_COIN_TITLE_SHORT", "WEEKLYHUNT_PRIZE_COIN_TITLE_SHORT"},
    {WeeklyHuntPrize::TokenMysteryBox, "WEEKLYHUNT_PRIZE_TOKENBOX_TITLE_SHORT",
     "WEEKLYHUNT_PRIZE_TOKENBOXES_TITLE_SHORT"},
    {WeeklyHuntPrize::ChickyBoard, "WEEKLYHUNT_PRIZE_CHICKY_BOARD", "WEEKLYHUNT_PRIZE_CHICKY_BOARD"},
    {WeeklyHuntPrize::EagleBoard, "WEEKLYHUNT_PRIZE_EAGLE_BOARD", "WEEKLYHUNT_PRIZE_EAGLE_BOARD"},
};

// Rolls each box separately, so an amount of 3 gives three rewards rather than one reward of
// three. An amount of zero or less gives an empty list.
std::vector<Shared<CelebrationReward>> Rolls(int count, MysteryBoxType box, Origin origin) {
    std::vector<Shared<CelebrationReward>> rewards;
    for (int i = 0; i < count; ++i) {
        Shared<CelebrationReward> reward = MysteryBox::Roll(box);
        // The origin of the hunt's prize replaces whatever the roll has set.
        reward->CelebrationRewardOrigin = origin;
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

// Builds the reward from type and amount, then adds the one id which that type needs. For a board
// it also unlocks the board at once, so building the reward is already part of paying it.
Shared<CelebrationReward> PrizeItself(const WeeklyHuntData::PrizeData& prize, Origin origin) {
    auto reward = CelebrationReward::Of(origin, prize.rewardType, prize.amount);
    switch (prize.rewardType) {
        case CelebrationRewardType::powerup:
            reward->upgradeType = prize.upgradeType;
            break;
        case CelebrationRewardType::token:
        case CelebrationRewardType::character:
            reward->characterId = prize.characterId;
            break;
        case CelebrationRewardType::specialBoard:
            reward->boardId = prize.boardId;
            BoardManager::UnlockBoard(prize.boardId);
            break;
        // Other types, such as coins and keys, are complete with type and amount.
        default:
            break;
    }
    return reward;
}

}  // namespace

void WeeklyHuntManager::InitIfNeeded() {
    if (_hasInited) {
        return;
    }
    // ActivePeriod() comes through here on every call; the flag keeps the handlers from being
    // added again.
    _hasInited = true;
    Game::OnGameStarted.Add(&WeeklyHuntManager::OnGameStarted);
    Game::OnMenuScreenShown.Add(&WeeklyHuntManager::OnMenuScreenShown);
}

void WeeklyHuntManager::OnGameStarted() {
    const WeeklyHuntPeriodData* period = ActivePeriod();
    // Taken once at the start of a run: a period that already holds tokens can no longer be
    // completed within this run alone.
    _canCollectAllTokensInOneRun = period && period->itemsCollected == 0;
}

// Returns a pointer into the schedule's own data, so a change to itemsCollected through it is what
// SaveNewProgress() finds there. Null when the active number is 0 or isn't in the schedule.
WeeklyHuntManager::WeeklyHuntPeriodData* WeeklyHuntManager::ActivePeriod() {
    InitIfNeeded();
    const int active = WeeklyHuntData::GetActivePeriod();
    auto& periods = WeeklyHuntData::GetHuntData();
    const auto found = periods.find(active);
    return active == 0 || found == periods.end() ? nullptr : &found->second;
}

WeeklyHuntManager::PeriodStatus WeeklyHuntManager::GetPeriodStatus(int period) {
    const WeeklyHuntPeriodData& data = WeeklyHuntData::GetHuntData().at(period);
    const DateTime now = CDateTime::UtcNow();
    // Both limits are inclusive: at the exact start or end the period is still Current.
    if (data.periodEndDate < now) {
        return PeriodStatus::Expired;
    }
    return data.periodStartDate > now ? PeriodStatus::Unstarted : PeriodStatus::Current;
}

bool WeeklyHuntManager::IsAnyPeriodActive() {
    const WeeklyHuntPeriodData* period = ActivePeriod();
    if (!period || period->itemsCollected >= period->itemsToCollect) {
        return false;
    }
    // This query also changes state. While no token is counted, one run can still complete the
    // period, so the flag that the menu screen cleared is set again.
    if (period->itemsCollected == 0) {
        _canCollectAllTokensInOneRun = true;
    }
    return true;
}

// Tests the whole span from the start of period 1 to the end of the last period, so a gap between
// two periods still counts as active. Without either of those periods there is no hunt.
bool WeeklyHuntManager::IsHuntStillActive() {
    const auto& periods = WeeklyHuntData::GetHuntData();
    const auto first = periods.find(1);
    const auto last = periods.find(WeeklyHuntData::LastPeriod());
    const DateTime now = CDateTime::UtcNow();
    if (first == periods.end() || last == periods.end() || last->second.periodEndDate < now) {
        return false;
    }
    return first->second.periodStartDate <= now;
}

WeeklyHuntManager::WeeklyHuntPeriodData WeeklyHuntManager::GetPrizeDataForPeriod(int period) {
    return WeeklyHuntData::GetHuntData().at(period == 0 ? WeeklyHuntData::LastPeriod() : period);
}

WeeklyHuntManager::PrizeData WeeklyHuntManager::GetPrizeForPeriod(int period) {
    const WeeklyHuntPeriodData& data = WeeklyHuntData::GetHuntData().at(period);
    return WeeklyHuntData::IsAlternativeHuntPrizeActiveForPeriod(period) ? data.alternativePrize : data.mainPrize;
}

bool WeeklyHuntManager::GetHiddenUntilUnlockedForPeriod(int period) {
    // The test for 0 comes first, since the schedule is looked up with at() only for a real period
    // number.
    return period != 0 && WeeklyHuntData::GetHuntData().at(period).hiddenUntilUnlocked;
}

// Chooses the prize, turns it into rewards by its origin and then marks each one with the same
// analytics source. A number outside the schedule gives no rewards, and the early return keeps it
// from the at() lookup in GetPrizeForPeriod().
std::vector<Shared<CelebrationReward>> WeeklyHuntManager::GetRewardsForPeriod(int period) {
    if (!WeeklyHuntData::GetHuntData().contains(period)) {
        return {};
    }
    const PrizeData prize = GetPrizeForPeriod(period);
    std::vector<Shared<CelebrationReward>> rewards;
    switch (prize.celebrationRewardOrigin) {
        case Origin::MysteryBox:
        case Origin::WeeklyChallengeMysteryBox:
            rewards = Rolls(prize.amount, MysteryBoxType::Normal, prize.celebrationRewardOrigin);
            break;
        case Origin::SuperMysteryBox:
        case Origin::WeeklyChallengeSuperMysteryBox:
            rewards = Rolls(prize.amount, MysteryBoxType::Super, prize.celebrationRewardOrigin);
            break;
        case Origin::WeeklyChallengeTokenMysteryBox:
            rewards = Rolls(prize.amount, MysteryBoxType::Token, Origin::WeeklyChallengeTokenMysteryBox);
            break;
        case Origin::WeeklyChallengeNormal:
        case Origin::WeeklyChallengeHiddenPrize:
            // A single reward carries the full amount here, unlike the boxes, which give one
            // reward each.
            rewards.push_back(PrizeItself(prize, prize.celebrationRewardOrigin));
            break;
        // Any other origin pays one normal box, whatever the prize's amount says.
        default:
            rewards = Rolls(1, MysteryBoxType::Normal, Origin::WeeklyChallengeNormal);
            break;
    }
    // The period's enum name in lower case tells the periods apart in analytics; the source id is
    // -1 for all of them.
    const std::string periodName = Text::ToLower(EnumName(static_cast<WeeklyHuntData::PrizePeriodId>(period)));
    for (const Shared<CelebrationReward>& reward : rewards) {
        reward->quexAnalyticsSource = ObtainableItemSource::WeeklyHunt;
        reward->quexAnalyticsSourceId = -1;
        reward->quexAnalyticsSourceMetaOrNull = periodName;
    }
    return rewards;
}

void WeeklyHuntManager::ItemPickedUp() {
    WeeklyHuntPeriodData* period = ActivePeriod();
    // Stops the count at the target. With a target of 30, the step from 29 to 30 pays below, and a
    // later token fails this test, so the prize isn't paid again.
    if (period && period->itemsCollected < period->itemsToCollect) {
        ++period->itemsCollected;
        WeeklyHuntData::SaveNewProgress(false);
        if (period->itemsCollected == period->itemsToCollect) {
            if (Navigation::IsInstanced()) {
                SlideIn slideIn;
                slideIn.type = SlideInData::SlideInType::WeeklyHunt;
                Navigation::QueueSlideIn(slideIn);
            }
            const int number = WeeklyHuntData::GetActivePeriod();
            for (const Shared<CelebrationReward>& reward : GetRewardsForPeriod(number)) {
                RewardManager::AddRewardToUnlock(reward);
                if (reward->rewardType == CelebrationRewardType::specialBoard) {
                    BoardManager::UnlockBoard(reward->boardId);
                }
            }
            const DateTime start = WeeklyHuntData::StartChallengeDateTime();
            // The Id is day-month-year:period without leading zeros; a schedule that starts on 5
            // March begins with "5-3-", and its second period ends in ":2".
            Flurry::LogEventWithAParameter("Weekly Challenge Completed", "Id",
                                           std::to_string(start.Day()) + "-" + std::to_string(start.Month()) + "-" +
                                               std::to_string(start.Year()) + ":" + std::to_string(number));
            // Still set only if the period was untouched when the run began and no menu screen
            // came between.
            if (_canCollectAllTokensInOneRun) {
                StatTools::IncrementValue(Stat::HuntsCompletedInOneRun);
            }
        }
    }
    // Raised even when no period took the token, so listeners should read the count and not add
    // one of their own.
    itemCountUpdated.Raise();
}

// The order of the tests matters. The two box origins are decided first, whatever reward type the
// prize carries; then come coins, keys and boards by reward type, and the upgrade type is
// consulted last.
WeeklyHuntPrize WeeklyHuntManager::DeterminePrize(const PrizeData& prize) {
    if (prize.celebrationRewardOrigin == Origin::WeeklyChallengeSuperMysteryBox) {
        return WeeklyHuntPrize::SuperMysteryBox;
    }
    if (prize.celebrationRewardOrigin == Origin::WeeklyChallengeTokenMysteryBox) {
        return WeeklyHuntPrize::TokenMysteryBox;
    }
    if (prize.rewardType == CelebrationRewardType::coins) {
        return WeeklyHuntPrize::Coin;
    }
    if (prize.rewardType == CelebrationRewardType::keys) {
        return WeeklyHuntPrize::Key;
    }
    if (prize.rewardType == CelebrationRewardType::specialBoard) {
        for (const BoardPrize& board : BOARD_PRIZES) {
            if (board.board == prize.boardId) {
                return board.prize;
            }
        }
        QuexDebug::LogError("Unknown BoardType");
    }
    switch (prize.upgradeType) {
        case UpgradeType::hoverboard:
            return WeeklyHuntPrize::Hoverboard;
        case UpgradeType::headstart2000:
            return WeeklyHuntPrize::Headstart;
        case UpgradeType::scorebooster:
            return WeeklyHuntPrize::ScoreBooster;
        default:
            return WeeklyHuntPrize::NotAvailable;
    }
}

// Finds the title by kind and picks its form by amount: one super box uses the "SUPERMYSTERYBOX"
// key, two use "SUPERMYSTERYBOXES". A kind without a row, such as NotAvailable, gives an empty
// string.
std::string WeeklyHuntManager::GetPrizeTitle(const PrizeData& prize) {
    const WeeklyHuntPrize kind = DeterminePrize(prize);
    for (const PrizeTitle& title : PRIZE_TITLES) {
        if (title.prize == kind) {
            return Strings::Get(prize.amount == 1 ? title.one : title.several);
        }
    }
    return {};
}

bool WeeklyHuntManager::IsBoardAwardedInCurrentPeriod(BoardId board) {
    // Without an active period the number may be 0, which GetPrizeForPeriod() can't look up.
    if (!ActivePeriod()) {
        return false;
    }
    const PrizeData prize = GetPrizeForPeriod(WeeklyHuntData::GetActivePeriod());
    return prize.rewardType == CelebrationRewardType::specialBoard && prize.boardId == board;
}

int WeeklyHuntManager::ItemsCollectedForBoardType(BoardId board) {
    const WeeklyHuntPeriodData* period = PeriodWithBoardPrize(board);
    return period ? period->itemsCollected : 0;
}

int WeeklyHuntManager::ItemsToCollectForBoardType(BoardId board) {
    const WeeklyHuntPeriodData* period = PeriodWithBoardPrize(board);
    return period ? period->itemsToCollect : 0;
}

// Compares the prize that applies now, so a board offered as the alternative counts only while the
// alternative is active. The loop binds by reference, so the address returned is that of the
// schedule's entry and not of a copy.
const WeeklyHuntManager::WeeklyHuntPeriodData* WeeklyHuntManager::PeriodWithBoardPrize(BoardId board) {
    for (const auto& [number, period] : WeeklyHuntData::GetHuntData()) {
        const PrizeData prize = GetPrizeForPeriod(number);
        if (prize.rewardType == CelebrationRewardType::specialBoard && prize.boardId == board) {
            return &period;
        }
    }
    return nullptr;
}

Duration WeeklyHuntManager::GetTimeLeftForActivePeriod() {
    const WeeklyHuntPeriodData* period = ActivePeriod();
    return period ? period->periodEndDate - CDateTime::UtcNow() : Duration();
}

DateTime WeeklyHuntManager::GetEndTimeForActivePeriod() {
    const WeeklyHuntPeriodData* period = ActivePeriod();
    // With no active period the end is the present moment, so a countdown to it has nothing left.
    return period ? period->periodEndDate : CDateTime::UtcNow();
}

// The same condition as IsAnyPeriodActive(), but without touching the one-run flag.
bool WeeklyHuntManager::CanSpawnToken() {
    const WeeklyHuntPeriodData* period = ActivePeriod();
    return period && period->itemsCollected < period->itemsToCollect;
}

}  // namespace zemlin
