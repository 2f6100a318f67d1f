// The rows of the support page, tab by tab, and how each value is read and written. Labels are for support staff
// and stay in English.

#include <cmath>
#include <cstdint>

#include "ads/AdCacheSlots.h"
#include "ads/AdSystemManager.h"
#include "analytics/abtests/ABTestData.h"
#include "analytics/abtests/ABTestManager.h"
#include "analytics/health/InRunAverageFPSCounter.h"
#include "analytics/health/StorageSizeLogging.h"
#include "analytics/publisher/Manager.h"
#include "cloud/CloudSave.h"
#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "debug/support/SecretPopup.h"
#include "engine/platform/SystemFacts.h"
#include "engine/render/Display.h"
#include "engine/runtime/text/Culture.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "meta/awards/AwardTierType.h"
#include "meta/awards/AwardsManager.h"
#include "net/device/DeviceFacts.h"
#include "net/device/DeviceInfo.h"
#include "net/device/DeviceUtility.h"
#include "presentation/bundles/AssetBundleManager.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/EventsSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "save/stats/Stat.h"
#include "save/stats/StatTools.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"

namespace zemlin {

namespace {

// Builds the rows of the four tabs and turns readings from the save, the online settings, the ad
// system and the device into short text. PopulateContentDictionary fills _contentDict from four
// builders, one for each tab. A builder stores functions, so a value is read when its row's
// function is called, but which rows exist is settled while the builder runs. The Get methods do
// the reading, and the small helpers below add units and the words shown when a reading is absent.
// Objects that a row's function captures must live as long as the row.
constexpr char UNKNOWN[] = "Unknown";
// A double, so that dividing whole megabytes keeps the fraction: 1536 / 1024 gives 1.5, where two
// ints would give 1.
constexpr double MEGABYTES_IN_A_GIGABYTE = 1024;
// The disk and battery readings are tested against this value, while the memory and screen density
// readings treat 0 as absent. A new reading has to be matched to the right one of the two.
constexpr int UNREAD = -1;  ///< What the device bridge answers for a reading that it lacks.

using PageContent = SecretPopup::PageContent;

// Leaves infoType at its default of Info, key2 empty and value2 without a target. Calling value2
// on such a row throws std::bad_function_call, so look at infoType before using the second pair.
PageContent Row(std::string key, std::function<std::string()> value) {
    return {.key = std::move(key), .value = std::move(value)};
}

// Sets infoType together with the second pair, which is how a reader of the row can tell that key2
// and value2 are filled. Both functions are called separately, so the two halves of a row are two
// independent readings.
PageContent DoubleRow(std::string key, std::function<std::string()> value, std::string key2,
                      std::function<std::string()> value2) {
    return {.key = std::move(key),
            .value = std::move(value),
            .infoType = SecretCellType::DoubleInfo,
            .key2 = std::move(key2),
            .value2 = std::move(value2)};
}

/// In the phone's own way of writing numbers, without grouping.
template <class T>
std::string Number(T value) {
    return Format(Culture::Current(), "{0}", value);
}

std::string DateText(DateTime date) {
    return date.ToString({}, Culture::Current());
}

std::string YesNo(bool yes) {
    return yes ? "Yes" : "No";
}

std::string TrueFalse(bool yes) {
    return yes ? "True" : "False";
}

// Only a text of length zero is replaced; a blank one passes as it is. The fallback must not be
// null, because it is converted to a std::string.
std::string OrWhenEmpty(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

// Here 0 means that there is no reading, so 0 gives "Unknown" and 512 gives "512 MB".
std::string Megabytes(int reading) {
    return reading == 0 ? UNKNOWN : Number(reading) + " MB";
}

// Takes megabytes and shows gigabytes with two decimals: 65536 gives "64.00 GB". Only UNREAD
// becomes "Unknown"; a true 0 is shown as "0.00 GB".
std::string GigabytesTotal(int totalMegabytes) {
    return totalMegabytes == UNREAD ? UNKNOWN : Format("{0:F2}", totalMegabytes / MEGABYTES_IN_A_GIGABYTE) + " GB";
}

// Used space is not read directly but worked out as total less free: 65536 and 16384 megabytes
// give 64 - 16, shown as "48.00 GB".
std::string GigabytesUsed(int totalMegabytes, int freeMegabytes) {
    // Without this test a free reading of -1 would be subtracted as if it were a size, and the row
    // would show slightly more than the whole disk as used.
    if (freeMegabytes == UNREAD) {
        return UNKNOWN;
    }
    return Format("{0:F2}", totalMegabytes / MEGABYTES_IN_A_GIGABYTE - freeMegabytes / MEGABYTES_IN_A_GIGABYTE) + " GB";
}

bool OnIos() {
    return PlatformManager::Get() == PlatformKind::iOS;
}

bool OnAndroid() {
    return PlatformManager::Get() == PlatformKind::Android;
}

std::string AwardsOfTier(AwardTierType tier) {
    return Number(AwardsManager::instance().GetNumberOfFinishedAwardsExactTier(tier));
}

}  // namespace

// Run this again when a condition that adds or drops a row may have changed, such as the old tags
// or the logged storage sizes. It replaces every vector in the map, so references to rows taken
// from contentDict() do not survive the call.
void SecretPopup::PopulateContentDictionary() {
    _contentDict.clear();
    _contentDict[TabNumber::Tab1] = InstallationRows();
    _contentDict[TabNumber::Tab2] = ServiceRows();
    _contentDict[TabNumber::Tab3] = ProgressRows();
    _contentDict[TabNumber::Tab4] = DeviceRows();
}

std::vector<PageContent> SecretPopup::InstallationRows() const {
    // The "OS" half of the build row shows the online settings in use, from GetOnlineSettings. The
    // operating system has its own row, on the fourth tab.
    return {
        Row("Version", &GetVersion),
        DoubleRow("Platform", &GetOnlineSettingsPlatform, "Debug", &GetDebugMode),
        DoubleRow(
            "Build", [] { return EnumName(Globals::BUILD_PURPOSE); }, "OS", &GetOnlineSettings),
        Row("Device type", [] { return EnumName(DeviceInfo::GetMobileDeviceType()); }),
        Row("Previous Version", &GetPreviouslyInstalledVersion),
        Row("Initial Version Installed", &GetFirstInstalledVersion),
        Row("Initial Date Installed", &GetInitialInstallDate),
        Row("Most Recent Date Updated", [] { return DateText(UserSave::lastTimeAppWasUpdatedOrInstalled()); }),
        Row("Device Timezone", &GetTimezone),
        Row("Device Time", [] { return DateText(CDateTime::Now()); }),
        Row("Server Time", [] { return DateText(UserSave::lastKnownServerTime()); }),
        Row("Installer", &GetApplicationInstaller),
        Row("Engine", [] { return SystemFacts::Current().engineVersion; }),
    };
}

std::vector<PageContent> SecretPopup::ServiceRows() const {
    std::vector<PageContent> rows = {Row("Online Save Status", &GetOnlineSaveStatus)};
    // One row for each ad slot, in the order of adCacheSlots(), placed between the save status and
    // the analytics rows. The slot's id serves as the label.
    for (const AdCacheSlotInfo* slot : AdCacheSlots::adCacheSlots()) {
        // The comparison is by address, not by id, so it leaves out that one object and would not
        // leave out a copy of it.
        if (slot != &AdCacheSlots::UNDETERMINED_SLOT) {
            // The function keeps a copy of the pointer, not of the slot. Each reading goes through
            // the pointer again, so the slot object must outlive the row.
            rows.push_back(Row(slot->id, [slot] { return GetAdCacheSlotStatus(*slot); }));
        }
    }
    rows.push_back(DoubleRow("TA", &GetTarvoAnalyticsInfo, "SA", &GetTarvoAnalyticsSample));
    rows.push_back(Row("SK", &GetAnalyticsSamplingKey));
    // The row is left out altogether when DEBUG is off, so neither the label nor the id reaches
    // the page or the copied text.
    if (Globals::DEBUG) {
        rows.push_back(Row("QID", [] { return QuexAnalyticsSave::quexAnalyticsUserId(); }));
    }
    rows.push_back(DoubleRow("QAE", &GetQuexAnalyticsEnabled, "QST", &GetQuexAnalyticsSamplingThreshold));
    rows.push_back(DoubleRow("RA", &GetRestrictionActive, "BD", &GetUserBirthday));
    rows.push_back(Row("TLID", &GetTarvoLoggerID));
    rows.push_back(Row("Pre-cached Bundles", [] { return AssetBundleManager::Instance().GetPreCachedBundles(); }));
    rows.push_back(Row("Downloaded Bundles", [] { return AssetBundleManager::Instance().GetDownloadedBundles(); }));
    rows.push_back(Row("ABT", &GetABTestStatus));
    rows.push_back(DoubleRow("MPI", &GetMigratedPlayerInfo, "MPP", &GetMigratedPlayerPrefsVersion));
    return rows;
}

std::vector<PageContent> SecretPopup::ProgressRows() const {
    std::vector<PageContent> rows = {Row("Facebook ID", &GetFacebookID)};
    if (OnIos()) {
        rows.push_back(Row("GID", &GetGameCenterID));
    }
    // The one row that reads the popup's own state, which is why it captures this. It picks up a
    // later change of _advertisingIdentifier without a rebuild, and shows "N/A" until the first
    // one. A copy of this function must not be called once the popup is destroyed.
    rows.push_back(Row("AID", [this] { return GetAdvertisingID(); }));
    rows.push_back(Row("TTAG", &GetTarvoTag));
    // The test runs while the rows are built, but the tags are read again when the row is shown.
    // Old tags that appear later need a new call of PopulateContentDictionary to get a row.
    if (!SaveManager::GetOldTarvoTags().empty()) {
        rows.push_back(Row("Old TTAGs", &GetOldTarvoTags));
    }
    rows.push_back(DoubleRow(
        "Current Coins", [] { return Number(InventorySave::coins()); }, "Current Keys",
        [] { return Number(InventorySave::keys()); }));
    rows.push_back(DoubleRow(
        "Runs", [] { return Number(PlayerSave::completedRunCount()); }, "Words in a Row",
        [] { return Number(EventsSave::wordHuntWordsInRow()); }));
    rows.push_back(DoubleRow(
        "Double Coins", [] { return YesNo(UserSave::hasDoubleCoinsUpgrade()); }, "Jackpots Won",
        [] { return Number(StatTools::GetValue(Stat::TotalJackpotsWon)); }));
    rows.push_back(DoubleRow(
        "Diamond Tier", [] { return AwardsOfTier(AwardTierType::Diamond); }, "Gold Tier",
        [] { return AwardsOfTier(AwardTierType::Gold); }));
    rows.push_back(DoubleRow(
        "Silver Tier", [] { return AwardsOfTier(AwardTierType::Silver); }, "Bronze Tier",
        [] { return AwardsOfTier(AwardTierType::Bronze); }));
    rows.push_back(DoubleRow("Characters", &GetAmountOfOwnedCharacters, "Hoverboards", &GetAmountOfOwnedHoverboards));
    rows.push_back(Row("Mission Sets", [] { return Number(PlayerSave::missionSetCompletedCount()); }));
    return rows;
}

std::vector<PageContent> SecretPopup::DeviceRows() const {
    // The functions below capture this object by reference and run after the method has returned.
    // They therefore rely on Current() giving a reference to an object that lives at least as long
    // as the rows.
    const SystemFacts& facts = SystemFacts::Current();
    std::vector<PageContent> rows = {
        Row("Device Model", [&facts] { return facts.deviceModel; }),
        Row("Device Name", [&facts] { return facts.deviceName; }),
        Row("Operating System", [&facts] { return facts.operatingSystem; }),
        DoubleRow("Device Locale", &DeviceUtility::GetLocale, "Language", [&facts] { return facts.language; }),
        DoubleRow(
            "Active Locale",
            [] {
                // Either pointer may be null, for instance with no language chosen, so both are
                // tested before the locale is read. The row then shows an empty value.
                const auto* language = Strings::language();
                return language && language->locale ? language->locale->combined : std::string();
            },
            "UF Locale", &DeviceUtility::GetUnfilteredLocale),
    };
    if (Globals::DEBUG) {
        rows.push_back(Row("QDID", &GetQuexAnalyticsHashedDeviceId));
    }
    rows.push_back(Row("Environment Details", [] { return EnumName(DeviceInfo::Instance().performanceLevel()); }));
    rows.push_back(DoubleRow(
        "ResType", [] { return std::string(DeviceInfo::Instance().isHighres ? "High" : "Low"); }, "Resolution",
        [] { return Number(Display::Width()) + "x" + Number(Display::Height()); }));
    rows.push_back(DoubleRow("D.RAM Used", &GetUsedDeviceMemory, "D.RAM Total",
                             [&facts] { return Number(facts.memoryMegabytes) + " MB"; }));
    rows.push_back(DoubleRow("A.MEM Used", &GetApplicationMemoryUsage, "A.MEM Limit", &GetApplicationMemoryLimit));
    // Elsewhere, as on a desktop build, the disk rows are absent instead of showing "Unknown". The
    // SD card row below is narrower still and appears on Android only.
    if (OnIos() || OnAndroid()) {
        rows.push_back(DoubleRow("Disk Used", &GetUsedDiskSpace, "Disk Total", &GetTotalDiskSpace));
    }
    if (OnAndroid()) {
        rows.push_back(DoubleRow("SD Used", &GetUsedSDCardSpace, "SD Total", &GetTotalSDCardSpace));
    }
    // The sizes are offered only if this flag is already set when the rows are built. A page built
    // earlier in the session gains the two rows at its next rebuild.
    if (StorageSizeLogging::HasFlurryLoggedInSession()) {
        rows.push_back(DoubleRow(
            "Data Size", [] { return Number(StorageSizeLogging::DataSize()); }, "Cache Size",
            [] { return Number(StorageSizeLogging::CacheSize()); }));
        rows.push_back(Row("AssetBundle Size", [] { return Number(StorageSizeLogging::AssetBundlesSize()); }));
    }
    rows.push_back(Row("CPU", [&facts] { return facts.processorType; }));
    rows.push_back(Row("GPU", [&facts] { return facts.gpuName; }));
    rows.push_back(Row("Graphics API", [&facts] { return facts.graphicsApi; }));
    rows.push_back(Row("Screen DPI", &GetScreenDPI));
    rows.push_back(Row("Battery Level", &GetBatteryLevel));
    rows.push_back(Row("Battery Temperature", &GetBatteryTemperature));
    if (Globals::DEBUG_SHOW_PERFORMANCE_INFO) {
        rows.push_back(Row("GPU score", [] { return Number(DeviceInfo::Instance().gpuScore); }));
        rows.push_back(Row("GPU category", [] { return EnumName(DeviceInfo::Instance().gpuCategory); }));
        rows.push_back(Row("FPS", [] { return Number(InRunAverageFPSCounter::runAverageFPS()); }));
        rows.push_back(Row("Run Length", [] { return Number(InRunAverageFPSCounter::runLength()); }));
    }
    return rows;
}

// The bracketed part depends on the platform: a number on Android, as in "2.4.0 (1234)", and a
// string used as it comes on iOS. On other platforms the version stands alone.
std::string SecretPopup::GetVersion() {
    const std::string version = DeviceUtility::GetBundleVersion();
    if (OnAndroid()) {
        return version + " (" + Number(DeviceUtility::GetAndroidVersionCode()) + ")";
    }
    if (OnIos()) {
        return version + " (" + DeviceUtility::GetiOSBuildNumber() + ")";
    }
    return version;
}

std::string SecretPopup::GetOnlineSettingsPlatform() {
    std::string platform = Info::OnlineSettings::GetCurrentPlatform();
    // Handled apart because raising the first letter, as done below for the other names, would
    // give "Ios".
    if (platform == "ios") {
        return "iOS";
    }
    // An empty name has no first character to replace, so it is returned unchanged. Otherwise only
    // the first character changes: "android" becomes "Android".
    if (!platform.empty()) {
        platform[0] = Text::ToUpper(platform.substr(0, 1))[0];
    }
    return platform;
}

std::string SecretPopup::GetDebugMode() {
    return Globals::DEBUG ? "ON" : "Off";
}

std::string SecretPopup::GetOnlineSettings() {
    // Both conditions are needed: a named set is ignored while the switch is off, and the switch
    // without a name still reports "Live".
    if (Globals::DEBUG_USE_ONLINESETTINGS_SET && !Globals::ONLINESETTINGS_SET.empty()) {
        return std::string(Globals::ONLINESETTINGS_SET);
    }
    return "Live";
}

std::string SecretPopup::GetPreviouslyInstalledVersion() {
    return OrWhenEmpty(UserSave::previouslySeenBundleVersion(), "None");
}

std::string SecretPopup::GetFirstInstalledVersion() {
    return OrWhenEmpty(UserSave::firstInstalledVersion(), "Earlier than 1.73.0");
}

std::string SecretPopup::GetInitialInstallDate() {
    const DateTime installed = UserSave::firstInstallDate();
    // DateTime::Min() is the mark for an install date that was never recorded, and showing it as a
    // date would mislead support staff.
    return installed == DateTime::Min() ? "Earlier than January 2015" : DateText(installed);
}

std::string SecretPopup::FormatTimezone(double offsetHours) {
    // The format pads to two digits and writes a minus by itself but no plus, so the plus is added
    // only above zero: 2 gives "GMT+02:00", -5 gives "GMT-05:00" and 0 gets no sign.
    const std::string hours = Format("{0:00}", offsetHours);
    return (offsetHours > 0 ? "GMT+" : "GMT") + hours + ":00";
}

std::string SecretPopup::GetTimezone() {
    return FormatTimezone(TimeUtility::GetCurrentTimeZoneUTCOffset(CDateTime::Now()).InHours());
}

std::string SecretPopup::GetApplicationInstaller() {
    const SystemFacts& facts = SystemFacts::Current();
    // The name is bracketed only when there is one, so an install without an installer name shows
    // the mode without empty brackets.
    return facts.installerName.empty() ? facts.installMode : facts.installMode + " (" + facts.installerName + ")";
}

std::string SecretPopup::GetOnlineSaveStatus() {
    const CloudSaveState state = CloudSave::state();
    std::string text = EnumName(state);
    // errorState() is read only in the Error state, so the detail after the colon never appears
    // beside another state.
    if (state == CloudSaveState::Error) {
        text += ": " + EnumName(CloudSave::errorState());
    }
    return text;
}

std::string SecretPopup::GetAdCacheSlotStatus(const AdCacheSlotInfo& slot) {
    std::string status = "not cached";
    // The order of the tests decides the word, as the first match wins. A slot that is unavailable
    // shows "n/a" whatever else holds, a cached one shows "ready" even if it is also caching, and
    // "not cached" remains when no test matches.
    if (!AdSystemManager::GetAvailabilityForCacheSlot(slot.id)) {
        status = "n/a";
    } else if (AdSystemManager::IsCachedDebug(slot)) {
        status = "ready";
    } else if (AdSystemManager::HasPriorityListWrapped(slot.id)) {
        status = "pending";
    } else if (AdSystemManager::IsCachingDebug(slot)) {
        status = "caching";
    }
    // The star marks the slot that was last played among those of the same ad type. It is printed
    // directly before "lp:", as in "ready    *lp: (ab12)    cp: none    nsp: xy".
    const std::string lastPlayed = AdSystemManager::GetLastPlayedCacheSlotID(slot.adType) == slot.id ? "*" : "";
    return Format("{0}    {1}lp: {2}    cp: {3}    nsp: {4}", status, lastPlayed,
                  TruncateProviderTier(AdSystemManager::GetLastShowedProviderForCacheSlot(slot)),
                  TruncateProviderTier(AdSystemManager::GetCurrentProviderTierForCacheSlot(slot)),
                  TruncateProviderTier(AdSystemManager::GetHighestPriorityCachedProviderTierForSlot(slot)));
}

std::string SecretPopup::TruncateProviderTier(const std::string& tier) {
    constexpr std::string_view SAVED = AdSystemManager::LAST_SHOWED_PROVIDER_SAVED_SUFFIX;
    // Names under two characters are answered here because the tag needs the first two. The word
    // "none" is caught as well, or it would be shortened to "no".
    if (tier.size() < 2 || tier == "none") {
        return "none";
    }
    std::string name = tier;
    std::string pattern = "{0}";
    // The mark is cut off before the name is split at its underscores, so that none of it ends up
    // in the tag. The brackets in the pattern carry the same information in the short form.
    if (name.ends_with(SAVED)) {
        name.resize(name.size() - SAVED.size());
        pattern = "({0})";
    }
    if (name.size() < 2) {
        return "none";  // Nothing left to shorten once the mark of a saved tier is gone.
    }
    std::string tag;
    const std::size_t split = name.find('_');
    // Takes up to two characters from the part between the first and second underscore: "abcd_123"
    // gives "ab12", "abcd_7_x" gives "ab7" and "abcd" stays "ab". With no second underscore, find
    // returns npos and the count becomes very large, which substr limits to the end of the name.
    if (split != std::string::npos) {
        const std::string second = name.substr(split + 1, name.find('_', split + 1) - split - 1);
        tag = second.size() == 1 ? second : second.substr(0, 2);
    }
    return Format(pattern, name.substr(0, 2) + tag);
}

std::string SecretPopup::GetTarvoAnalyticsInfo() {
    return YesNo(Analytics::Manager::isPartOfSample());
}

std::string SecretPopup::GetTarvoAnalyticsSample() {
    // The float default makes this a float reading. The number is printed as stored with a percent
    // sign added, without scaling: 2.5 shows as "2.5%".
    const float sample = Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_ANALYTICS_SAMPLE_SIZE_KEY,
                                                                   DEFAULT_ANALYTICS_SAMPLE_SIZE);
    return Number(sample) + "%";
}

std::string SecretPopup::GetAnalyticsSamplingKey() {
    // Always six decimals, so that keys line up and compare easily: 0.25 shows as "0.250000".
    return Format("{0:0.000000}", AnalyticsSave::analyticsSamplingKey());
}

std::string SecretPopup::GetQuexAnalyticsEnabled() {
    return TrueFalse(Info::OnlineSettings::instance().GetValue("quex_analytics_enabled", false));
}

std::string SecretPopup::GetQuexAnalyticsSamplingThreshold() {
    return Number(Info::OnlineSettings::instance().GetValue("quex_analytics_sampling_threshold", 0.0f));
}

std::string SecretPopup::GetRestrictionActive() {
    return YesNo(AgeRestriction::isRestricted());
}

std::string SecretPopup::GetUserBirthday() {
    // Month and two-digit year only; the day is left out of the page and of the copied text.
    return AgeRestriction::GetUserBirthday().ToString("MM/yy");
}

std::string SecretPopup::GetTarvoLoggerID() {
    // The value is AnalyticsSave's flurryUserId, which is the name to search for when following
    // the "TLID" row.
    return OrWhenEmpty(AnalyticsSave::flurryUserId(), "None");
}

std::string SecretPopup::GetABTestStatus() {
    std::string status;
    // Joins the active tests as "identifier:payload", with the comma added only once something has
    // been written: "a:1, b:2". Inactive tests leave no trace in the text.
    for (const ABTestData::ABTestDataItem& test : ABTestData::testData()) {
        if (ABTestManager::IsActive(test.identifier)) {
            status +=
                (status.empty() ? "" : ", ") + test.identifier + ":" + ABTestManager::GetPayloadString(test.identifier);
        }
    }
    // An empty result has two meanings, and the text keeps them apart: the manager is ready but no
    // test is active, or it has not been initialized yet.
    if (status.empty()) {
        return ABTestManager::isInitialized() ? "None" : "Not initialized";
    }
    return status;
}

std::string SecretPopup::GetMigratedPlayerInfo() {
    return TrueFalse(UserSave::hasMigratedPlayerInfo());
}

std::string SecretPopup::GetMigratedPlayerPrefsVersion() {
    return Number(UserSave::migratedPlayerPrefsVersion());
}

std::string SecretPopup::GetFacebookID() {
    const Ref<SocialManager> social = SocialManager::instance();
    if (social && social->facebookIsLoggedIn()) {
        // Being logged in is not enough; the profile must exist and have both a name and an id. A
        // session whose profile is still incomplete therefore gives the same answer as no login.
        if (const Shared<FacebookProfile>& profile = social->facebookProfile();
            profile && !profile->fullName.empty() && !profile->id.empty()) {
            return profile->fullName + " (id: " + profile->id + ")";
        }
    }
    return "Not logged in to Facebook";
}

std::string SecretPopup::IdAsBytes(const std::string& id) {
    std::string text;
    for (const char byte : id) {
        // The cast to unsigned char keeps bytes above 127 positive where char is signed: 0xC3
        // gives 195, not -61. The cast to int makes it print as a number, not a character. "AB"
        // gives "65 66 ", with the last space kept.
        text += Number(static_cast<int>(static_cast<unsigned char>(byte))) + " ";
    }
    return text;
}

std::string SecretPopup::GetGameCenterID() {
    const Ref<SocialManager> social = SocialManager::instance();
    if (!social || !social->gamecenterIsLoggedIn()) {
        return "Not logged in.";
    }
    const Shared<GameCenterProfile>& profile = social->gamecenterProfile();
    // A login without a profile passes an empty id, which gives an empty value, unlike the "Not
    // logged in." above.
    return IdAsBytes(profile ? profile->id : std::string());
}

std::string SecretPopup::GetTarvoTag() {
    return OrWhenEmpty(SaveManager::GetTarvoTag(), "Not set");
}

std::string SecretPopup::GetOldTarvoTags() {
    return SaveManager::GetOldTarvoTags();
}

std::string SecretPopup::GetAmountOfOwnedCharacters() {
    int owned = 0;
    // Counts by walking the catalogue's order, so an owned character that is not listed there is
    // not counted. The hoverboards below are counted in the same way.
    for (const CharacterId character : Characters::characterOrder()) {
        owned += CharacterManager::IsCharacterOwned(character) ? 1 : 0;
    }
    return Number(owned);
}

std::string SecretPopup::GetAmountOfOwnedHoverboards() {
    int owned = 0;
    for (const BoardId board : Boards::boardOrder()) {
        owned += BoardManager::IsBoardOwned(board) ? 1 : 0;
    }
    return Number(owned);
}

std::string SecretPopup::GetQuexAnalyticsHashedDeviceId() {
    // The analytics sessions name the device by the player's id alone, so there is no hash of it to show.
    return "NA";
}

std::string SecretPopup::GetUsedDeviceMemory() {
    const int free = DeviceUtility::GetDeviceFreeMemory();
    // Total less free, in megabytes: 4096 with 1024 free gives "3072 MB". A free reading of 0 is
    // taken as absent, since otherwise the row would claim that all memory is in use.
    return free == 0 ? UNKNOWN : Number(SystemFacts::Current().memoryMegabytes - free) + " MB";
}

std::string SecretPopup::GetApplicationMemoryUsage() {
    return Megabytes(DeviceUtility::GetCurrentMemoryUsage());
}

std::string SecretPopup::GetApplicationMemoryLimit() {
    return Megabytes(DeviceUtility::GetMemoryUsageLimit());
}

std::string SecretPopup::GetTotalDiskSpace() {
    return GigabytesTotal(DeviceUtility::GetTotalDiskSpace());
}

std::string SecretPopup::GetUsedDiskSpace() {
    return GigabytesUsed(DeviceUtility::GetTotalDiskSpace(), DeviceUtility::GetFreeDiskSpace());
}

std::string SecretPopup::GetTotalSDCardSpace() {
    return GigabytesTotal(DeviceUtility::GetTotalSDCardSpace());
}

std::string SecretPopup::GetUsedSDCardSpace() {
    return GigabytesUsed(DeviceUtility::GetTotalSDCardSpace(), DeviceUtility::GetFreeSDCardSpace());
}

std::string SecretPopup::GetScreenDPI() {
    const float dpi = ScreenDpi();
    // Compares with 0, not with UNREAD, as a density of 0 cannot be a real one.
    return dpi == 0 ? UNKNOWN : Number(dpi) + " DPI";
}

std::string SecretPopup::GetBatteryLevel() {
    const int level = DeviceUtility::GetBatteryLevel();
    // Only -1 is treated as absent, so an empty battery still shows as "0%".
    return level == UNREAD ? UNKNOWN : Number(level) + "%";
}

std::string SecretPopup::GetBatteryTemperature() {
    const float temperature = DeviceUtility::GetBatteryTemperature();
    // A range test instead of the equality used for the level: every value from -1 down gives
    // "Unknown". Higher ones are rounded to one decimal, so 31.46 shows as "31.5 C".
    return temperature <= UNREAD ? UNKNOWN : Format("{0:F1} C", temperature);
}

}  // namespace zemlin
