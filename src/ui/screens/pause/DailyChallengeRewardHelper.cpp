/*
 * Refresh redraws the whole reward display from the word hunt's present state and keeps nothing
 * between calls. The picture follows the active day index, while the coin icon and the text follow
 * the reward for that day, and the row is laid out last.
 */
#include "ui/screens/pause/DailyChallengeRewardHelper.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "meta/hunts/WordHuntManager.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_REGISTER(DailyChallengeRewardHelper);

void DailyChallengeRewardHelper::Describe(TypeBuilder<DailyChallengeRewardHelper>& type) {
    type.Base<Component>()
        .Field("_rewardLayout", &DailyChallengeRewardHelper::_rewardLayout)
        .Field("_coinIcon", &DailyChallengeRewardHelper::_coinIcon)
        .Field("_checkMark", &DailyChallengeRewardHelper::_checkMark)
        .Field("_rewardLabel", &DailyChallengeRewardHelper::_rewardLabel)
        .Field("_3BagsReward", &DailyChallengeRewardHelper::_3BagsReward)
        .Field("_6BagsReward", &DailyChallengeRewardHelper::_6BagsReward)
        .Field("_mysteryBoxReward", &DailyChallengeRewardHelper::_mysteryBoxReward)
        .Field("_superMysteryBoxReward", &DailyChallengeRewardHelper::_superMysteryBoxReward);
}

void DailyChallengeRewardHelper::Refresh() {
    const WordHuntManager::WordHuntPayload payload = WordHuntManager::GetWordHuntPayload();
    const int day = payload.activeDayIndex;
    // The four conditions cover every index without overlap, so exactly one picture is chosen: 0
    // or 1 gives the mystery box, 2 and 3 the bags, 4 and up the super box. A change to the
    // rewards by day needs a matching change here.
    SetShown(_mysteryBoxReward, day <= 1);
    SetShown(_3BagsReward, day == 2);
    SetShown(_6BagsReward, day == 3);
    SetShown(_superMysteryBoxReward, day > 3);
    SetShown(_checkMark, payload.todayCompleted);

    const WordHuntReward reward = WordHuntManager::GetRewardForDay(day);
    const bool coins = reward.type == WordHuntReward::Type::Coins;
    SetShown(_coinIcon, coins);
    if (_rewardLabel) {
        if (coins) {
            _rewardLabel->SetText(std::to_string(reward.coins));
        } else {
            // Any box type other than Normal gets the super box text.
            _rewardLabel->SetText(Strings::Get(reward.mysteryBoxType == MysteryBoxType::Normal
                                                   ? "DAILY_CHALLENGE_MYSTERY_BOX"
                                                   : "DAILY_CHALLENGE_SUPER_MYSTERY_BOX_SHORT"));
        }
    }
    // Aligned last, after the icons and the text have changed.
    if (_rewardLayout) {
        _rewardLayout->Align(true);
    }
}

}  // namespace zemlin
