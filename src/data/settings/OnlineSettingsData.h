/*
 * Declares the settings record together with the value each setting has until a reply gives
 * another. The member initialisers are those defaults, so a freshly made record is complete and
 * usable before anything has been downloaded. Settings without a sensible default are optional and
 * start out absent. Several texts pack small lists or number pairs, and some of them repeat what
 * neighbouring members say, so they have to be changed together.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/settings/SocialLinkOverrideInfo.h"
#include "data/texts/UserTip.h"
#include "engine/platform/Configuration.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The newer kind of downloaded settings: one record that the backend's settings service fills. A member that a reply
/// leaves out keeps its default, also when an earlier reply gave it. Texts in the players' languages are kept by
/// combined locale code, and read through `Info::Localization::LocalizedOnlineSettings`.
struct OnlineSettingsData {
    using LocalizedTexts = OrderedMap<std::string, std::string>;
    using LocalizedTips = OrderedMap<std::string, std::vector<UserTip>>;
    using SocialLinkOverrides = OrderedMap<std::string, SocialLinkOverrideInfo>;

    // Members that start from one of these three constants call `Get` whenever a record is
    // constructed.
    static constexpr ConfigValue TOPRUN_BASE_URL{"tournaments.url", "https://tournaments.zemlin.example/api/v3"};
    static constexpr ConfigValue FB_ADCHOICE_LINK{"ads.facebookAdChoicesLink",
                                                  "https://facebook.zemlin.example/adchoices"};
    static constexpr ConfigValue QUEX_ANALYTICS_ENDPOINT{"analytics.url", "https://analytics.zemlin.example"};
    /// Every country and territory, in the order of their English names.
    static const std::string_view DEFAULT_COUNTRY_CODES;

    // A new member must be listed there too, or the description doesn't know of it.
    static void Describe(TypeBuilder<OnlineSettingsData>& type);

    float mysteryBoxDoubleRewardChance = 100.f;
    bool mysteryBoxDoubleRewardAllowKeys = true;
    int chartboostDelaySeconds = 20;
    std::string saveMeLocales = "all";
    std::string bundlesEnabledLocales = "all";
    std::string bundlesDisabledLocales;
    int toprunScorematchAmount = 0;
    int toprunRefreshInterval = 600;
    bool tapjoyPreloadVideos = true;
    int toprunGracePeriod = 0;
    std::string toprunBaseUrl = TOPRUN_BASE_URL.Get();
    bool tarvoAnalyticsEnabled = true;
    float tarvoAnalyticsSample = 2.f;
    std::string fbAdchoiceLink = FB_ADCHOICE_LINK.Get();
    int interstitialGameOverTotalShowSlots = 2;
    int interstitialGameOverActiveShowSlot = 1;
    // Absent, not empty, until a reply gives it, so a reader can tell "no news" from a blank text.
    std::optional<std::string> latestVersionAndroidMinOsVersion;
    std::optional<std::string> latestVersion;
    std::optional<LocalizedTexts> latestVersionChangelog;
    int cacheTimeoutLimitInterstitial = 30;
    int ageRestrictionThreshold = 13;
    int ageRestrictionVersion = 0;
    int toprunStrangerAmount = 20;
    bool allowLoadScreenUserTips = false;
    std::optional<LocalizedTexts> loadScreenTitle;
    std::optional<LocalizedTips> userTips;
    bool interstitialLocationGameoverAfterCountupEnabled = true;
    int interstitialLocationGameoverAfterCountupTimeLimit = 0;
    int abtestTwokeysVersion = 3;
    bool abtestTwokeysActive = true;
    std::string abtestTwokeysTag = "twokeys";
    // Three parallel lists, matched by position: offset, size, payload. The third entry starts at
    // 2, is 24 long and so covers 2 to 25 with "B"; the next starts at 26. Together the five cover
    // 0 to 99 without gaps, and only 0 gets "A". All three need the same number of entries.
    std::string abtestTwokeysSegmentOffset = "0;1;2;26;50";
    std::string abtestTwokeysSegmentSize = "1;1;24;24;50";
    std::string abtestTwokeysSegmentPayload = "A;B;B;B;B";
    int abtestMainscreenButtonsVersion = 1;
    bool abtestMainscreenButtonsActive = true;
    std::string abtestMainscreenButtonsTag = "mainscreenbuttons";
    // Read the same way: "B2" covers 20 to 56 and "C2" 57 to 93. The sizes add up to 94, so 94 to
    // 99 belong to no segment.
    std::string abtestMainscreenButtonsSegmentOffset = "0;5;10;15;20;57";
    std::string abtestMainscreenButtonsSegmentSize = "5;5;5;5;37;37";
    std::string abtestMainscreenButtonsSegmentPayload = "A;B;C;D;B2;C2";
    std::string quexAnalyticsEndpointBaseurl = QUEX_ANALYTICS_ENDPOINT.Get();
    int quexAnalyticsMaxGamesWithoutFlush = 1;
    bool quexAnalyticsEnabled = true;
    float quexAnalyticsSamplingThreshold = 0.05f;
    std::string eventType = "MysteryPowerup";
    // The start lies at the end of time and the end at its beginning, so no moment falls between
    // them. A reply has to send both to open the window; one alone leaves it empty.
    DateTime eventStart = DateTime::Max();
    DateTime eventEnd = DateTime::Min();
    std::string eventValue = "moscowCharacter01";
    std::string eventPopupTitleFirst = "MYSTERY";
    std::string eventPopupTitleSecond = "MONDAY";
    std::string eventPopupDescriptionFirst = "Super Mysterizer";
    std::string eventPopupDescriptionSecond = "Pick up surprises in the Zemlin";
    std::string videoadsProviderlist = "adcolony,vungleclips,tapjoyvideoads,supersonicvideoads,chartboostvideoads";
    // Each of these five pairs appears again in `defaultVideoList`, written with "_": "3;50" there
    // is "supersonic:3_50". That list also has an entry for flurry, which has no member of its
    // own.
    std::string adcolonyVideoPriority = "1;100";
    std::string vungleVideoPriority = "2;100";
    std::string supersonicVideoPriority = "3;50";
    std::string chartboostVideoPriority = "4;100";
    std::string tapjoyVideoPriority = "5;100";
    std::string defaultVideoList =
        "adcolony:1_100,vungle:2_100,supersonic:3_50,chartboost:4_100,tapjoy:5_100,flurry:7_100";
    int interstitialsLimitPerHour = 10;
    int interstitialsLimitPerDay = 40;
    int interstitialProvidersListVersion = 26;
    std::string interstitialGroups = "default";
    // The conversion is spelled out because a `string_view` doesn't turn into a `string` by
    // itself. Each record gets its own copy of the list.
    std::string interstitialGroupsDefaultCountryCodes = std::string(DEFAULT_COUNTRY_CODES);
    int interstitialGroupsDefaultChartboostPriority = 2;
    int interstitialGroupsDefaultChartboostWeight = 100;
    int interstitialGroupsDefaultSupersonicPriority = 3;
    int interstitialGroupsDefaultSupersonicWeight = 100;
    int interstitialGroupsDefaultFacebookPriority = 4;
    int interstitialGroupsDefaultFacebookWeight = 100;
    // This network and the next have weight 0, and neither is in `defaultInterstitialList`. The
    // three with weight 100 are, with the same priorities: 2, 3 and 4.
    int interstitialGroupsDefaultInmobiPriority = 5;
    int interstitialGroupsDefaultInmobiWeight = 0;
    int interstitialGroupsDefaultMdotmPriority = 6;
    int interstitialGroupsDefaultMdotmWeight = 0;
    std::string defaultInterstitialList = "chartboost:2_100,supersonic:3_100,facebook:4_100";
    // All six placement switches start as false, so a placement is on only if a reply says so.
    bool adLocationHomeVideosEnabled = false;
    bool adLocationEarnCoinsVideosEnabled = false;
    bool adLocationDoubleUpVideosEnabled = false;
    bool adLocationVizudOvuvivoVideosEnabled = false;
    bool adLocationHomeInterstitialsEnabled = false;
    bool adLocationGameOverInterstitialsEnabled = false;
    // 28800 seconds are 8 hours (8 × 3600), the same as the cooldown for skipping a mission below.
    int consumableVideoCooldownSeconds = 28800;
    int consumableVideoViewLimit = 2;
    int consumableVideoRewardHoverboard = 3;
    int missionSkipWithVideoCooldownSeconds = 28800;
    // While this is absent, a lookup by link id finds nothing, just as for an id that isn't in the
    // map.
    std::optional<SocialLinkOverrides> socialLinkOverrides;
};

}  // namespace zemlin
