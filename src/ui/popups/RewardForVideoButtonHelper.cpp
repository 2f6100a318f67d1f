/*
 * Turns a fixed table of offers into complete button payloads and hands them out by reference.
 * `Build` copies a row's texts and ids, adds colours from the shared palette and ties
 * availability, payout and amount to callbacks that ask the managers when they are called. The
 * payloads are built together at the first request and then kept, so the getters differ only in
 * the table row they pick.
 */
#include "ui/popups/RewardForVideoButtonHelper.h"

#include <array>

#include "ads/AdLocations.h"
#include "ads/CoinsForVideoManager.h"
#include "data/cooldowns/CooldownManager.h"
#include "engine/runtime/FirstUse.h"
#include "ui/colors/ColorData.h"
#include "ui/popups/consumables/SellConsumablesHelper.h"

namespace zemlin {
namespace {

// One row of the table. `cooldownId` names the cooldown whose charge the offer needs and uses;
// `upgrade` decides the amount for rows that do not pay coins.
struct Offer {
    const char* icon;
    const char* title;
    const char* description;
    const char* cooldownId;
    const AdLocationInfo* location;
    CelebrationRewardType reward;
    UpgradeType upgrade;
    UnlockItemSource source;
    const char* flurryName;
};

// The coins' amount is rolled rather than read, so its row leaves the power-up unset.
const std::array<Offer, 4> OFFERS{{
    {"coin_pack_4", "COINS_FOR_AD_BUTTON_POPUP_TITLE", "COINS_FOR_AD_BUTTON_DESCRIPTION", "coins",
     &AdLocations::FREE_COINS_FREE_VIDEOS, CelebrationRewardType::coins, UpgradeType::_notset,
     UnlockItemSource::FreeCoins, "Coins"},
    {"icon_upgrades_scorebooster", "FREE_STUFF_VIDEO_REWARD_SCORE_BOOSTER_TITLE",
     "FREE_STUFF_VIDEO_REWARD_SCORE_BOOSTER_DESCRIPTION", "score_booster", &AdLocations::SCOREBOOSTER_FREE_VIDEOS,
     CelebrationRewardType::powerup, UpgradeType::scorebooster, UnlockItemSource::FreeScoreBooster, "Score Booster"},
    {"icon_upgrades_hoverboard", "FREE_STUFF_VIDEO_REWARD_HOVERBOARD_TITLE",
     "FREE_STUFF_VIDEO_REWARD_HOVERBOARD_FORMAT", "hoverboard", &AdLocations::HOVERBOARD_FREE_VIDEOS,
     CelebrationRewardType::powerup, UpgradeType::hoverboard, UnlockItemSource::FreeHoverboards, "Hoverboards"},
    {"icon_upgrades_headstart2000", "FREE_STUFF_VIDEO_REWARD_HEADSTART_TITLE",
     "FREE_STUFF_VIDEO_REWARD_HEADSTART_DESCRIPTION", "headstart", &AdLocations::HEADSTART_FREE_VIDEOS,
     CelebrationRewardType::powerup, UpgradeType::headstart2000, UnlockItemSource::FreeHeadstart, "Headstart"},
}};

// Keeps the palette's red, green and blue and replaces only the opacity: 0x99 is 153 of 255, or 60
// %, and 0x66 is 102 of 255, or 40 %.
Color32 WithAlpha(const Color& color, std::uint8_t alpha) {
    Color32 result = Color32::From(color);
    result.a = alpha;
    return result;
}

VideoButtonPayload Build(const Offer& offer) {
    // The colours are copied into the payload, so a later change to the palette does not reach
    // offers already built.
    const Ref<ColorData> colors = ColorData::instance();
    VideoButtonPayload payload;
    payload.iconName = offer.icon;
    payload.title = offer.title;
    payload.description = offer.description;
    payload.adLocation = offer.location;
    payload.rewardType = offer.reward;
    payload.upgradeType = offer.upgrade;
    payload.unlockItemSource = offer.source;
    payload.flurryName = offer.flurryName;
    payload.firstColor = Color32::From(colors->peacock);
    payload.firstColorDark = Color32::From(colors->royale);
    payload.firstHighlightColor = WithAlpha(colors->sky, 0x99);
    payload.secondColor = Color32::From(colors->dutch);
    payload.secondColorDark = Color32::From(colors->safran);
    payload.secondHighlightColor = WithAlpha(colors->sun, 0x66);
    payload.titleColor = Color32::From(colors->sun);
    payload.descriptionColor = Color32::From(colors->white);
    // Both callbacks capture their own copy of the id, as they outlive this call.
    const std::string cooldown = offer.cooldownId;
    payload.isAvailable = Unowned([cooldown] { return CooldownManager::HasCharge(cooldown); });
    payload.onVideoWatched = Unowned([cooldown] { CooldownManager::Consume(cooldown); });
    // The amount is stored as a function, not a number, so each binding asks for it afresh. Coins
    // need no power-up; the other rows capture theirs.
    if (offer.reward == CelebrationRewardType::coins) {
        payload.getRewardAmount = &CoinsForVideoManager::GetRewardAmount;
    } else {
        const UpgradeType upgrade = offer.upgrade;
        payload.getRewardAmount = Unowned([upgrade] { return SellConsumablesHelper::VideoRewardAmountFor(upgrade); });
    }
    return payload;
}

struct Payloads {
    void Initialize() {
        for (std::size_t row = 0; row < OFFERS.size(); ++row) {
            offers[row] = Build(OFFERS[row]);
        }
    }

    // Must hold as many entries as `OFFERS`, because the loop above runs over the table's size and
    // writes here unchecked.
    std::array<VideoButtonPayload, 4> offers;
};

// `constinit` rules out dynamic initialization at program start, when the palette that `Build`
// reads may not exist yet.
constinit FirstUse<Payloads> payloads;

// The index is the row in `OFFERS` and is not checked. Reordering the table means changing the
// four getters below with it.
const VideoButtonPayload& Get(std::size_t index) {
    return payloads->offers[index];
}

}  // namespace

const VideoButtonPayload& RewardForVideoButtonHelper::coinsForVideo() {
    return Get(0);
}

const VideoButtonPayload& RewardForVideoButtonHelper::scoreBoosterForVideo() {
    return Get(1);
}

const VideoButtonPayload& RewardForVideoButtonHelper::hoverboardForVideo() {
    return Get(2);
}

const VideoButtonPayload& RewardForVideoButtonHelper::headstartForVideo() {
    return Get(3);
}

}  // namespace zemlin
