/*
 * Ties each member of the settings record to the name it goes by in the data, and holds the one
 * default too long to sit beside its member. `Describe` hands a `TypeBuilder` pairs of a name and
 * a pointer to a member, which is all that code working through the description learns about the
 * record. No value is read, checked or limited here. The defaults stay with the members in the
 * header, so changing one needs no change here, while adding a member does.
 */
#include "data/settings/OnlineSettingsData.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

// The pieces are joined into one text by the compiler. Each piece but the last therefore ends in
// ";": without it, "CM" at the end of the first and "CA" at the start of the second would merge
// into "CMCA". The last code has no separator after it, so a new one at the end needs a ";" in
// front. The codes themselves aren't in alphabetical order ("CH" follows "SE"), which rules out a
// binary search. The view refers to a literal and is set at compile time, so even a record built
// during static initialisation finds it filled.
const std::string_view OnlineSettingsData::DEFAULT_COUNTRY_CODES =
    "AF;AL;DZ;AS;AD;AO;AI;AQ;AG;AR;AM;AW;AU;AT;AZ;BS;BH;BD;BB;BY;BE;BZ;BJ;BM;BT;BO;BA;BW;BV;BR;IO;BN;BG;BF;BI;CV;KH;CM;"
    "CA;KY;CF;TD;CL;CN;CX;CC;CO;KM;CG;CD;CK;CR;HR;CU;CY;CZ;CI;DK;DJ;DM;DO;TP;EC;EG;SV;GQ;ER;EE;SZ;ET;FK;FO;FJ;FI;FR;FX;"
    "GF;PF;TF;GA;GM;GE;DE;GH;GI;GR;GL;GD;GP;GU;GT;GN;GW;GY;HT;HM;VA;HN;HK;HU;IS;IN;ID;IR;IQ;IE;IL;IT;JM;JP;JO;KZ;KE;KI;"
    "KP;KR;KW;KG;LA;LV;LB;LS;LR;LY;LI;LT;LU;MO;MG;MW;MY;MV;ML;MT;MH;MQ;MR;MU;YT;MX;FM;MD;MC;MN;MS;MA;MZ;MM;NA;NR;NP;NL;"
    "AN;NC;NZ;NI;NE;NG;NU;NF;MK;MP;NO;OM;PK;PW;PS;PA;PG;PY;PE;PH;PN;PL;PT;PR;QA;RO;RU;RW;RE;SH;KN;LC;PM;VC;WS;SM;ST;SA;"
    "SN;CS;SC;SL;SG;SK;SI;SB;SO;ZA;GS;ES;LK;SD;SR;SJ;SE;CH;SY;TW;TJ;TZ;TH;TL;TG;TK;TO;TT;TN;TM;TC;TV;TR;UG;UA;AE;GB;US;"
    "UM;UY;UZ;VU;VE;VN;VG;VI;WF;EH;YE;ZM;ZW";

// The compiler checks only half of each pair. A pointer to a member that doesn't exist fails to
// build, but a misspelt name compiles and simply matches nothing, and so does a right name beside
// the wrong member if the types allow it. Take care with the near twins, such as the priority and
// weight lines or the video and interstitial switches. The name is what the data is matched by:
// when a member is renamed in C++ alone, its text here has to stay as it was.
void OnlineSettingsData::Describe(TypeBuilder<OnlineSettingsData>& type) {
    // The calls are chained into a single expression, so a new line goes before the final
    // semicolon. They follow the order in which the header declares the members, and every
    // non-static member has its line; comparing the two lists side by side shows one that was
    // forgotten. Plain values, optional ones and nested ones all go through the same `Field` call.
    // The nested ones are `userTips`, a list of `UserTip` for each locale, and
    // `socialLinkOverrides`, a `SocialLinkOverrideInfo` for each link id, so a new member's type
    // must be one that the builder can handle as well.
    type.Field("mysteryBoxDoubleRewardChance", &OnlineSettingsData::mysteryBoxDoubleRewardChance)
        .Field("mysteryBoxDoubleRewardAllowKeys", &OnlineSettingsData::mysteryBoxDoubleRewardAllowKeys)
        .Field("chartboostDelaySeconds", &OnlineSettingsData::chartboostDelaySeconds)
        .Field("saveMeLocales", &OnlineSettingsData::saveMeLocales)
        .Field("bundlesEnabledLocales", &OnlineSettingsData::bundlesEnabledLocales)
        .Field("bundlesDisabledLocales", &OnlineSettingsData::bundlesDisabledLocales)
        .Field("toprunScorematchAmount", &OnlineSettingsData::toprunScorematchAmount)
        .Field("toprunRefreshInterval", &OnlineSettingsData::toprunRefreshInterval)
        .Field("tapjoyPreloadVideos", &OnlineSettingsData::tapjoyPreloadVideos)
        .Field("toprunGracePeriod", &OnlineSettingsData::toprunGracePeriod)
        .Field("toprunBaseUrl", &OnlineSettingsData::toprunBaseUrl)
        .Field("tarvoAnalyticsEnabled", &OnlineSettingsData::tarvoAnalyticsEnabled)
        .Field("tarvoAnalyticsSample", &OnlineSettingsData::tarvoAnalyticsSample)
        .Field("fbAdchoiceLink", &OnlineSettingsData::fbAdchoiceLink)
        .Field("interstitialGameOverTotalShowSlots", &OnlineSettingsData::interstitialGameOverTotalShowSlots)
        .Field("interstitialGameOverActiveShowSlot", &OnlineSettingsData::interstitialGameOverActiveShowSlot)
        .Field("latestVersionAndroidMinOsVersion", &OnlineSettingsData::latestVersionAndroidMinOsVersion)
        .Field("latestVersion", &OnlineSettingsData::latestVersion)
        .Field("latestVersionChangelog", &OnlineSettingsData::latestVersionChangelog)
        .Field("cacheTimeoutLimitInterstitial", &OnlineSettingsData::cacheTimeoutLimitInterstitial)
        .Field("ageRestrictionThreshold", &OnlineSettingsData::ageRestrictionThreshold)
        .Field("ageRestrictionVersion", &OnlineSettingsData::ageRestrictionVersion)
        .Field("toprunStrangerAmount", &OnlineSettingsData::toprunStrangerAmount)
        .Field("allowLoadScreenUserTips", &OnlineSettingsData::allowLoadScreenUserTips)
        .Field("loadScreenTitle", &OnlineSettingsData::loadScreenTitle)
        .Field("userTips", &OnlineSettingsData::userTips)
        .Field("interstitialLocationGameoverAfterCountupEnabled",
               &OnlineSettingsData::interstitialLocationGameoverAfterCountupEnabled)
        .Field("interstitialLocationGameoverAfterCountupTimeLimit",
               &OnlineSettingsData::interstitialLocationGameoverAfterCountupTimeLimit)
        .Field("abtestTwokeysVersion", &OnlineSettingsData::abtestTwokeysVersion)
        .Field("abtestTwokeysActive", &OnlineSettingsData::abtestTwokeysActive)
        .Field("abtestTwokeysTag", &OnlineSettingsData::abtestTwokeysTag)
        .Field("abtestTwokeysSegmentOffset", &OnlineSettingsData::abtestTwokeysSegmentOffset)
        .Field("abtestTwokeysSegmentSize", &OnlineSettingsData::abtestTwokeysSegmentSize)
        .Field("abtestTwokeysSegmentPayload", &OnlineSettingsData::abtestTwokeysSegmentPayload)
        .Field("abtestMainscreenButtonsVersion", &OnlineSettingsData::abtestMainscreenButtonsVersion)
        .Field("abtestMainscreenButtonsActive", &OnlineSettingsData::abtestMainscreenButtonsActive)
        .Field("abtestMainscreenButtonsTag", &OnlineSettingsData::abtestMainscreenButtonsTag)
        .Field("abtestMainscreenButtonsSegmentOffset", &OnlineSettingsData::abtestMainscreenButtonsSegmentOffset)
        .Field("abtestMainscreenButtonsSegmentSize", &OnlineSettingsData::abtestMainscreenButtonsSegmentSize)
        .Field("abtestMainscreenButtonsSegmentPayload", &OnlineSettingsData::abtestMainscreenButtonsSegmentPayload)
        .Field("quexAnalyticsEndpointBaseurl", &OnlineSettingsData::quexAnalyticsEndpointBaseurl)
        .Field("quexAnalyticsMaxGamesWithoutFlush", &OnlineSettingsData::quexAnalyticsMaxGamesWithoutFlush)
        .Field("quexAnalyticsEnabled", &OnlineSettingsData::quexAnalyticsEnabled)
        .Field("quexAnalyticsSamplingThreshold", &OnlineSettingsData::quexAnalyticsSamplingThreshold)
        .Field("eventType", &OnlineSettingsData::eventType)
        .Field("eventStart", &OnlineSettingsData::eventStart)
        .Field("eventEnd", &OnlineSettingsData::eventEnd)
        .Field("eventValue", &OnlineSettingsData::eventValue)
        .Field("eventPopupTitleFirst", &OnlineSettingsData::eventPopupTitleFirst)
        .Field("eventPopupTitleSecond", &OnlineSettingsData::eventPopupTitleSecond)
        .Field("eventPopupDescriptionFirst", &OnlineSettingsData::eventPopupDescriptionFirst)
        .Field("eventPopupDescriptionSecond", &OnlineSettingsData::eventPopupDescriptionSecond)
        .Field("videoadsProviderlist", &OnlineSettingsData::videoadsProviderlist)
        .Field("adcolonyVideoPriority", &OnlineSettingsData::adcolonyVideoPriority)
        .Field("vungleVideoPriority", &OnlineSettingsData::vungleVideoPriority)
        .Field("supersonicVideoPriority", &OnlineSettingsData::supersonicVideoPriority)
        .Field("chartboostVideoPriority", &OnlineSettingsData::chartboostVideoPriority)
        .Field("tapjoyVideoPriority", &OnlineSettingsData::tapjoyVideoPriority)
        .Field("defaultVideoList", &OnlineSettingsData::defaultVideoList)
        .Field("interstitialsLimitPerHour", &OnlineSettingsData::interstitialsLimitPerHour)
        .Field("interstitialsLimitPerDay", &OnlineSettingsData::interstitialsLimitPerDay)
        .Field("interstitialProvidersListVersion", &OnlineSettingsData::interstitialProvidersListVersion)
        .Field("interstitialGroups", &OnlineSettingsData::interstitialGroups)
        .Field("interstitialGroupsDefaultCountryCodes", &OnlineSettingsData::interstitialGroupsDefaultCountryCodes)
        .Field("interstitialGroupsDefaultChartboostPriority",
               &OnlineSettingsData::interstitialGroupsDefaultChartboostPriority)
        .Field("interstitialGroupsDefaultChartboostWeight",
               &OnlineSettingsData::interstitialGroupsDefaultChartboostWeight)
        .Field("interstitialGroupsDefaultSupersonicPriority",
               &OnlineSettingsData::interstitialGroupsDefaultSupersonicPriority)
        .Field("interstitialGroupsDefaultSupersonicWeight",
               &OnlineSettingsData::interstitialGroupsDefaultSupersonicWeight)
        .Field("interstitialGroupsDefaultFacebookPriority",
               &OnlineSettingsData::interstitialGroupsDefaultFacebookPriority)
        .Field("interstitialGroupsDefaultFacebookWeight", &OnlineSettingsData::interstitialGroupsDefaultFacebookWeight)
        .Field("interstitialGroupsDefaultInmobiPriority", &OnlineSettingsData::interstitialGroupsDefaultInmobiPriority)
        .Field("interstitialGroupsDefaultInmobiWeight", &OnlineSettingsData::interstitialGroupsDefaultInmobiWeight)
        .Field("interstitialGroupsDefaultMdotmPriority", &OnlineSettingsData::interstitialGroupsDefaultMdotmPriority)
        .Field("interstitialGroupsDefaultMdotmWeight", &OnlineSettingsData::interstitialGroupsDefaultMdotmWeight)
        .Field("defaultInterstitialList", &OnlineSettingsData::defaultInterstitialList)
        .Field("adLocationHomeVideosEnabled", &OnlineSettingsData::adLocationHomeVideosEnabled)
        .Field("adLocationEarnCoinsVideosEnabled", &OnlineSettingsData::adLocationEarnCoinsVideosEnabled)
        .Field("adLocationDoubleUpVideosEnabled", &OnlineSettingsData::adLocationDoubleUpVideosEnabled)
        .Field("adLocationVizudOvuvivoVideosEnabled", &OnlineSettingsData::adLocationVizudOvuvivoVideosEnabled)
        .Field("adLocationHomeInterstitialsEnabled", &OnlineSettingsData::adLocationHomeInterstitialsEnabled)
        .Field("adLocationGameOverInterstitialsEnabled", &OnlineSettingsData::adLocationGameOverInterstitialsEnabled)
        .Field("consumableVideoCooldownSeconds", &OnlineSettingsData::consumableVideoCooldownSeconds)
        .Field("consumableVideoViewLimit", &OnlineSettingsData::consumableVideoViewLimit)
        .Field("consumableVideoRewardHoverboard", &OnlineSettingsData::consumableVideoRewardHoverboard)
        .Field("missionSkipWithVideoCooldownSeconds", &OnlineSettingsData::missionSkipWithVideoCooldownSeconds)
        .Field("socialLinkOverrides", &OnlineSettingsData::socialLinkOverrides);
}

}  // namespace zemlin
