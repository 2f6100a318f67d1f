#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/earning/EarnCoinsId.h"
#include "engine/platform/Configuration.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The ways to earn coins on the free-stuff screen: social-network pages that pay once for a visit, the rewarded
/// video, the connect-to-Facebook offer and the weekly Facebook gift. What has been taken is in the save, by the
/// application version at which it was taken. The newer downloaded settings can hide a page, or add pages of their
/// own (`SocialLinkOverrideInfo`). Main thread only.
class EarnCoinsData {
public:
    using Id = EarnCoinsId;
    ENGINE_NESTED_ENUM(Type, OpenURL = 0, VideoAd = 1, ClaimReward = 2);
    ENGINE_NESTED_ENUM(Repeatability, Once = 0, OncePerVersion = 1, Forever = 2);

    struct EarnCurrencyProfile {
        int GetAmountOfCoins() const { return defaultAmountOfCoins; }

        Id id = Id::FacebookTarvo;
        Type type = Type::OpenURL;
        Repeatability repeatability = Repeatability::Once;
        int defaultAmountOfCoins = 0;  ///< Paid by an `OpenURL` offer.
        std::string customIdentifier;  ///< For a `CustomLink`: its key in the settings.
        std::string title;
        std::string buttonString;  ///< Shown in place of the amount.
        std::string url;
    };

    static constexpr int SOCIAL_PROFILE_COINS = 300;

    // The pages of the social profiles.
    static constexpr ConfigValue TWITTER_TARVO_URL{"earning.twitterTarvo", "https://twitter.zemlin.example/tarvo"};
    static constexpr ConfigValue YOUTUBE_TARVO_URL{"earning.youtubeTarvo", "http://youtube.zemlin.example/tarvo"};
    static constexpr ConfigValue FACEBOOK_TARVO_URL{"earning.facebookTarvo", "http://facebook.zemlin.example/tarvo"};
    static constexpr ConfigValue TWITTER_QUEX_URL{"earning.twitterQuex", "https://twitter.zemlin.example/quex"};
    static constexpr ConfigValue YOUTUBE_QUEX_URL{"earning.youtubeQuex", "http://youtube.zemlin.example/quex"};
    static constexpr ConfigValue FACEBOOK_QUEX_URL{"earning.facebookQuex",
                                                   "http://facebook.zemlin.example/zemlintrekkers"};

    /// The pages that pay once, in the screen's order.
    static std::span<const EarnCurrencyProfile> socialProfiles();
    static const EarnCurrencyProfile& facebookGift();
    /// The video, the Facebook login and the weekly gift.
    static std::span<const EarnCurrencyProfile> profiles();

    /// Where rewarded videos can be shown at all.
    static bool isVideoAddsSupported();
    static bool ShouldShowInGUI(const EarnCurrencyProfile& profile);
    /// Of `profiles`. An index out of range is not shown.
    static bool ShouldShowInGUI(int index);
    static int GetNumberOfDisplayedNonOfferEarners();

    /// Does what a tap on the offer does, and remembers that it was taken. An offer that is no longer shown does
    /// nothing.
    static void Trigger(const EarnCurrencyProfile& profile);
    static void Trigger(int index);

    static std::vector<EarnCurrencyProfile> GetOnlineSettingsLinks() { return {}; }

    /// The offer's identifier (for a custom link its key) and the coins paid.
    static inline constinit Event<std::string, int> OnRewardURLOpened;
};

}  // namespace zemlin
