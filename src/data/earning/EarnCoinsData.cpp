/*
 * Builds the fixed lists of coin offers and runs a tap on one of them. Trigger first asks
 * ShouldShowInGUI, then pays or claims, then records the offer as taken, and opens a popup, video
 * or page last. The record it writes is what IsUsedUp reads, both to hide a finished offer and to
 * refuse a second payment, so payment has to come before the record. Custom links go through the
 * same path but are known by their customIdentifier instead of their id.
 */
#include "data/earning/EarnCoinsData.h"

#include <algorithm>

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/VideoAdPrizeManager.h"
#include "analytics/Flurry.h"
#include "data/earning/FacebookRewardsInfo.h"
#include "data/links/LinkForPlayer.h"
#include "data/settings/OnlineSettingsManager.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Text.h"
#include "foundation/application/PlatformManager.h"
#include "meta/rewards/RewardManager.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "save/gifts/FacebookWeeklyGiftManager.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"

namespace zemlin {

namespace {

using Profile = EarnCoinsData::EarnCurrencyProfile;
using Id = EarnCoinsData::Id;
using Type = EarnCoinsData::Type;
using Repeatability = EarnCoinsData::Repeatability;

// The address is read once, when the profile is built, and the profile keeps that text. The fields
// not named here stay at their defaults, so a social profile has no title or button text.
Profile SocialProfile(Id id, const ConfigValue& url) {
    return {.id = id,
            .type = Type::OpenURL,
            .repeatability = Repeatability::Once,
            .defaultAmountOfCoins = EarnCoinsData::SOCIAL_PROFILE_COINS,
            .url = url.Get()};
}

// The lists are const after construction, so the spans and references handed out below are not
// invalidated by a list that grows.
struct Offers {
    Offers()
        : socialProfiles{SocialProfile(Id::TwitterTarvo, EarnCoinsData::TWITTER_TARVO_URL),
                         SocialProfile(Id::YoutubeTarvo, EarnCoinsData::YOUTUBE_TARVO_URL),
                         SocialProfile(Id::FacebookTarvo, EarnCoinsData::FACEBOOK_TARVO_URL),
                         SocialProfile(Id::TwitterQuex, EarnCoinsData::TWITTER_QUEX_URL),
                         SocialProfile(Id::YoutubeQuex, EarnCoinsData::YOUTUBE_QUEX_URL),
                         SocialProfile(Id::FacebookQuex, EarnCoinsData::FACEBOOK_QUEX_URL)},
          facebookGift{
              .id = Id::FacebookWeeklyGift, .type = Type::ClaimReward, .repeatability = Repeatability::Forever},
          profiles{
              {.id = Id::VideoAdCycle, .type = Type::VideoAd, .repeatability = Repeatability::Forever},
              {.id = Id::FacebookLogin,
               .type = Type::OpenURL,
               .repeatability = Repeatability::Once,
               .defaultAmountOfCoins =
                   FacebookRewardsInfo::facebookRewardPack().at(FacebookRewardsInfo::FacebookRewardType::Coins)},
              facebookGift,
          } {}

    const std::vector<Profile> socialProfiles;
    // Must stay declared before profiles, which copies it. Members are initialised in the order of
    // declaration, whatever order the constructor lists them in.
    const Profile facebookGift;
    const std::vector<Profile> profiles;
};

// The holder itself is constant-initialised, so it takes no part in the order in which other
// files' static objects are constructed.
constinit FirstUse<Offers> offers;

bool IsBuiltInSocialLink(Id id) {
    // Relies on the numbers of the ids: the six pages are 0 to 5, so Review (6) and CustomLink
    // (12) fall outside. A new page with a number above 5 would not be covered.
    return static_cast<int>(id) >= static_cast<int>(Id::FacebookTarvo) &&
           static_cast<int>(id) <= static_cast<int>(Id::YoutubeQuex);
}

/// The custom identifier of a custom link, else the name of its id.
std::string IdentifierOf(const Profile& profile) {
    return profile.id == Id::CustomLink ? profile.customIdentifier : std::string(EnumName(profile.id));
}

/// The newer settings switch the offer of that identifier off.
bool IsDisabledOnline(const std::string& identifier) {
    const auto& overrides = OnlineSettingsManager::data()->socialLinkOverrides;
    // Without any overrides no offer is switched off.
    if (!overrides) {
        return false;
    }
    const auto found = overrides->find(identifier);
    // A missing entry leaves the offer on; it takes an entry with enabled set to false to hide it.
    return found != overrides->end() && !found->second.enabled;
}

/// The version at which the offer was taken, if it was.
const std::string* RecordedVersion(const Profile& profile) {
    // All custom links share one id, so they are recorded by key in a map of their own. Under the
    // id alone, taking one link would use up all of them.
    if (profile.id == Id::CustomLink) {
        const auto& taken = UserSave::earnCurrencyCustomSocialLinkData();
        const auto found = taken.find(profile.customIdentifier);
        return found == taken.end() ? nullptr : &found->second;
    }
    const auto& taken = UserSave::earnCurrencyData();
    const auto found = taken.find(profile.id);
    // The pointer leads to the entry in the save's map, not to a copy, so it is for use at once
    // and not for keeping across a change to that map. Null means never taken.
    return found == taken.end() ? nullptr : &found->second;
}

/// Taken as often as it may be: once, or once in this version of the game.
bool IsUsedUp(const Profile& profile) {
    if (profile.repeatability == Repeatability::Forever) {
        return false;
    }
    const std::string* version = RecordedVersion(profile);
    // For Once any record is enough, whatever its version. For OncePerVersion the record must
    // match the running version: an offer taken in version A is used up in A and open again in B.
    return version && (profile.repeatability == Repeatability::Once || *version == DeviceUtility::GetBundleVersion());
}

// Overwrites an earlier version, so a OncePerVersion offer taken again counts as used up for the
// present version.
void RecordTaken(const Profile& profile) {
    const std::string version = DeviceUtility::GetBundleVersion();
    if (profile.id == Id::CustomLink) {
        UserSave::earnCurrencyCustomSocialLinkData()[profile.customIdentifier] = version;
    } else {
        UserSave::earnCurrencyData()[profile.id] = version;
    }
}

// Only queues the box and marks the gift as claimed; Trigger pushes the popup afterwards, when the
// reward is already waiting. The gift may be repeated Forever, so its availability comes from
// FacebookWeeklyGiftManager and not from the record of taken offers.
void ClaimWeeklyGift(const Profile& profile) {
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperMysteryBox, ObtainableItemSource::SocialMedia,
                                     Flurry::EVENT_ARGKEY_CURRENCY_SOURCE_FACEBOOK_GIFT,
                                     Text::ToLower(EnumName(profile.id)));
    FacebookWeeklyGiftManager::GiftWasClaimed();
}

/// The offer stays listed after it paid while another rule lists it (the login's, until its own reward is paid), so
/// the record of the offer taken, which the trigger writes, is what keeps it from paying twice.
void PayForLink(const Profile& profile, const std::string& identifier) {
    // Has to run before RecordTaken, or a first tap would already look used up. For the login
    // offer the first tap pays 5000 and is recorded; on a second tap, with its own reward still
    // unpaid, the offer is still listed but IsUsedUp is true and nothing is added. An offer of 0
    // coins pays nothing, yet Trigger still records it and opens its page.
    if (profile.GetAmountOfCoins() <= 0 || IsUsedUp(profile)) {
        return;
    }
    InventorySave::IncreaseCoins(profile.GetAmountOfCoins(), Flurry::EVENT_ARGKEY_CURRENCY_SOURCE_OPEN_URL);
    SaveManager::Save();
    // Raised last, so listeners find the coins already added.
    EarnCoinsData::OnRewardURLOpened.Raise(identifier, profile.GetAmountOfCoins());
}

void ShowVideo() {
    // With no video cached, a tap shows nothing and gives nothing. The reward is given in the
    // callback handed to Show, not here.
    if (AdSystemManager::IsCached(AdLocations::EARN_COINS_VIDEOS)) {
        AdSystemManager::Show(AdLocations::EARN_COINS_VIDEOS,
                              [] { VideoAdPrizeManager::instance().GiveReward(UnlockItemSource::VideoAdPrizeEarn); });
    }
}

}  // namespace

std::span<const Profile> EarnCoinsData::socialProfiles() {
    return offers->socialProfiles;
}

const Profile& EarnCoinsData::facebookGift() {
    return offers->facebookGift;
}

std::span<const Profile> EarnCoinsData::profiles() {
    return offers->profiles;
}

bool EarnCoinsData::isVideoAddsSupported() {
    switch (PlatformManager::Get()) {
        case PlatformKind::Android:
        case PlatformKind::iOS:
        case PlatformKind::MacEditor:
        case PlatformKind::WindowsEditor:
            return true;
        default:
            return false;
    }
}

// The order of the checks matters. A page switched off online is hidden even if it was never
// taken, and the login and the weekly gift return by their own rules before repeatability is
// looked at.
bool EarnCoinsData::ShouldShowInGUI(const Profile& profile) {
    if (IsBuiltInSocialLink(profile.id) && IsDisabledOnline(std::string(EnumName(profile.id)))) {
        return false;
    }
    // Judged by the paid-out flag and not by the record of the tap, so the offer stays listed
    // until FacebookRewardsInfo has paid.
    if (profile.id == Id::FacebookLogin) {
        return !UserSave::hasPaidOutFacebookReward();
    }
    if (profile.id == Id::FacebookWeeklyGift) {
        return FacebookWeeklyGiftManager::IsGiftAvailable();
    }
    if (profile.id == Id::CustomLink && IsDisabledOnline(profile.customIdentifier)) {
        return false;
    }
    if (profile.repeatability == Repeatability::Forever) {
        // Of the repeatable offers that get this far, only the video depends on the platform.
        // Whether one is loaded is asked later, in ShowVideo.
        return profile.id != Id::VideoAdCycle || isVideoAddsSupported();
    }
    return !IsUsedUp(profile);
}

bool EarnCoinsData::ShouldShowInGUI(int index) {
    // The index counts within profiles, not socialProfiles: 0 is the video, 1 the login and 2 the
    // weekly gift.
    const std::span<const Profile> all = profiles();
    return index >= 0 && index < static_cast<int>(all.size()) && ShouldShowInGUI(all[index]);
}

int EarnCoinsData::GetNumberOfDisplayedNonOfferEarners() {
    return static_cast<int>(std::ranges::count_if(profiles(), [](const Profile& p) { return ShouldShowInGUI(p); }));
}

void EarnCoinsData::Trigger(const Profile& profile) {
    // Asked again at the tap because a button may still be on screen after its offer was used up
    // or switched off.
    if (!ShouldShowInGUI(profile)) {
        QuexDebug::LogError("An already trigerred coin earner button has been pressed!");
        return;
    }
    const std::string identifier = IdentifierOf(profile);
    Flurry::LogEventWithAParameter(Flurry::EVENT_EARNCOINS_ITEM_CLICKED, Flurry::EVENT_ARGKEY_ID, identifier);
    // The id is tested first, so no other offer starts a login.
    if (profile.id == Id::FacebookLogin && SocialManager::instance()->FacebookLogin()) {
        Navigation::FacebookLogIn(true);
    }
    // This first switch changes what the player owns; the second one, after the record is written,
    // only deals with what is shown or opened.
    switch (profile.type) {
        case Type::ClaimReward:
            if (profile.id == Id::FacebookWeeklyGift) {
                ClaimWeeklyGift(profile);
            }
            break;
        case Type::VideoAd:
            break;
        case Type::OpenURL:
            PayForLink(profile, identifier);
            break;
        default:
            QuexDebug::LogError("Unhandled earner type: " + std::string(EnumName(profile.type)));
    }
    // Forever offers leave no record. This has to stay after the first switch, since PayForLink
    // reads the record to decide whether to pay.
    if (profile.repeatability == Repeatability::Once || profile.repeatability == Repeatability::OncePerVersion) {
        RecordTaken(profile);
    }
    switch (profile.type) {
        case Type::ClaimReward:
            if (profile.id == Id::FacebookWeeklyGift) {
                Navigation::PushCelebrationPopup();
            }
            break;
        case Type::VideoAd:
            ShowVideo();
            break;
        case Type::OpenURL:
            if (!profile.url.empty()) {  // The Facebook login has nothing to open.
                OpenLinkForPlayer(profile.url);
            }
            break;
        default:
            // An unknown type was already logged by the first switch.
            break;
    }
}

void EarnCoinsData::Trigger(int index) {
    const std::span<const Profile> all = profiles();
    // Unlike ShouldShowInGUI, which just answers false, a bad index is logged here.
    if (index < 0 || index >= static_cast<int>(all.size())) {
        QuexDebug::LogErrorFormat("[EarnCoinsData] No earner at index {0}", index);
        return;
    }
    Trigger(all[index]);
}

}  // namespace zemlin
