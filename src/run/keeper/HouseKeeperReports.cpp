// The keeper's reports of the player's inventory, ownership and settings: once a UTC day each.

#include "analytics/Flurry.h"
#include "analytics/health/StorageSizeLogging.h"
#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/options/Settings.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/text/Format.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/text/Utils.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "meta/awards/AwardsManager.h"
#include "net/device/DeviceInfo.h"
#include "net/device/DeviceUtility.h"
#include "net/device/notifications/Notifications.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "run/keeper/HouseKeeper.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "social/SocialManager.h"

namespace zemlin {

namespace {

// The names stand in the order of the values that ReportCharactersOwned formats, so the two must
// change together, or a count lands under the wrong name.
constexpr const char* CHARACTERS_OWNED_KEYS = "total;regular;limited;token;facebook";
// Paired by position with the three counts that ReportBoardsOwned formats.
constexpr const char* BOARDS_OWNED_KEYS = "total;regular;limited";
constexpr const char* ALL_BUNDLES_DOWNLOADED_KEY = "All Bundles Downloaded?";
constexpr const char* OUTFIT_SEPARATOR = "_Theme";
constexpr const char* NEVER_INSTALLED = "na";
constexpr int MILLISECONDS_PER_SECOND = 1000;

/// The coins are reported in steps that grow with the amount: up to `upTo` in steps of `step`.
struct CoinRange {
    int upTo;
    // At most ten steps may lead from 0 to `upTo`, since RoundUpToTargetValue tries no more:
    // 10'000 / 1'000 is just ten, 3'000'000 / 500'000 is six.
    int step;
};
// clang-format off
constexpr CoinRange COIN_RANGES[] = {
    {10'000, 1'000},
    {100'000, 10'000},
    {1'000'000, 100'000},
    {3'000'000, 500'000},
};
// clang-format on

std::string CoinsReport(int coins) {
    // The ranges must stand in rising order, as the first one that holds the amount sets the step.
    // 45'000 coins pass over the first range and give "40000 - 50000" from the second. A limit
    // still belongs to its own range.
    for (const auto& [upTo, step] : COIN_RANGES) {
        if (coins <= upTo) {
            return HouseKeeper::RoundUpToTargetValue(coins, step);
        }
    }
    // More than the last limit is one open bracket: 3'000'001 coins give "3000000+".
    return ToText(std::end(COIN_RANGES)[-1].upTo) + "+";
}

// Derived from the locale set on the device, so it can differ from the country the player is in.
std::string CountryOfDevice() {
    return Utils::GetContryCodeFromLocale(DeviceUtility::GetLocale());
}

bool ReportsNotificationState() {
    const PlatformKind platform = PlatformManager::Get();
    // A Kindle is ruled out by its own test, whatever platform it counts as.
    return !PlatformManager::IsEditor() && !DeviceUtility::isKindleDevice() &&
           (platform == PlatformKind::Android || platform == PlatformKind::iOS);
}

std::string ActiveCharacter() {
    // The outfit's index follows the separator directly, so index 2 ends the text in "_Theme2".
    return EnumName(PlayerSave::currentCharacterId()) + OUTFIT_SEPARATOR + ToText(PlayerSave::currentOutfitIndex());
}

std::string ActiveBoard() {
    const BoardId board = PlayerSave::currentBoardId();
    std::string text = EnumName(board);
    // A board without custom themes yields null here and is reported by its bare name.
    if (const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board)) {
        for (const HoverboardThemes::HoverboardTheme& theme : *themes) {
            // Several themes can be active at once; each adds its name, in the order of the list.
            if (BoardManager::IsThemeActive(board, theme.identifier)) {
                text += "_" + EnumName(theme.identifier);
            }
        }
    }
    return text;
}

void Report(const char* eventName, const char* parameter, const std::string& value) {
    Flurry::LogEventWithAParameter(eventName, parameter, value);
}

}  // namespace

// Sends the daily set in one go. The last play date is both the gate at the top and the input of
// the days-passed report, so it may be overwritten only at the very end.
void HouseKeeper::PostFlurryEventsOnceADay() {
    if (IsDateToday(UserSave::lastPlayDate())) {
        return;
    }
    const Ref<INotifications> notifications = Notifications::instance();
    // The instance may be missing; then this one event is left out and the rest still go.
    if (ReportsNotificationState() && notifications) {
        Report(Flurry::EVENT_NOTIFICATIONS_STATE, Flurry::EVENT_ARGKEY_NOTIFICATIONS_ENABLED,
               ToText(notifications->areNotificationsEnabled()));
    }
    Report(Flurry::EVENT_REMINDERS_STATE, Flurry::EVENT_ARGKEY_NOTIFICATIONS_ENABLED,
           ToText(Settings::optionReminder()));
    Report(Flurry::EVENT_AMOUNT_OF_COINS, Flurry::EVENT_ARGKEY_AMOUNT, CoinsReport(InventorySave::coins()));
    // With `true`, amounts up to the first limit are reported exactly, and larger ones as a
    // bracket.
    Report(Flurry::EVENT_AMOUNT_OF_KEYS, Flurry::EVENT_ARGKEY_AMOUNT,
           GetBracketForValue(InventorySave::keys(), _dailyKeysBrackets, true));
    Report(Flurry::EVENT_ACTIVE_CHARACTER, Flurry::EVENT_ARGKEY_ID, ActiveCharacter());
    Report(Flurry::EVENT_ACTIVE_BOARD, Flurry::EVENT_ARGKEY_ID, ActiveBoard());
    Report(Flurry::EVENT_FACEBOOK_STATUS, Flurry::EVENT_ARGKEY_STATUS,
           SocialManager::instance()->facebookIsLoggedIn() ? "online" : "offline");
    Report(Flurry::EVENT_DEVICE_PERFORMANCE, Flurry::EVENT_ARGKEY_PERFOMRNACE_LEVEL,
           DeviceInfo::Instance().performanceLevel() == DeviceInfo::PerformanceLevel::High
               ? Flurry::EVENT_ARGKEY_PERFORMANCE_LEVEL_HIGH
               : Flurry::EVENT_ARGKEY_PERFORMANCE_LEVEL_LOW);
    ReportCharactersOwned();
    ReportBoardsOwned();
    Report(Flurry::EVENT_AMOUNT_OF_CONSUMABLE_HOVERBOARDS, Flurry::EVENT_ARGKEY_AMOUNT,
           GetBracketForValue(InventorySave::GetAmount(UpgradeType::hoverboard), _consumableHoverboardBrackets, true));
    Report(Flurry::EVENT_AMOUNT_OF_HEADSTARTS, Flurry::EVENT_ARGKEY_AMOUNT,
           GetBracketForValue(InventorySave::GetAmount(UpgradeType::headstart2000), _headstartBrackets, true));

    const AwardsManager& awards = AwardsManager::instance();
    Report(Flurry::EVENT_AMOUNT_OF_DIAMOND_AWARDS_FINISHED, Flurry::EVENT_ARGKEY_AWARDS_DIAMOND_COMPLETED,
           ToText(awards.GetNumberOfFinishedAwardsExactTier(AwardTierType::Diamond)));
    Report(Flurry::EVENT_AMOUNT_OF_GOLD_AWARDS_FINISHED, Flurry::EVENT_ARGKEY_AWARDS_GOLD_COMPLETED,
           ToText(awards.GetNumberOfFinishedAwardsExactTier(AwardTierType::Gold)));
    Report(Flurry::EVENT_AMOUNT_OF_SILVER_AWARDS_FINISHED, Flurry::EVENT_ARGKEY_AWARDS_SILVER_COMPLETED,
           ToText(awards.GetNumberOfFinishedAwardsExactTier(AwardTierType::Silver)));

    Report(Flurry::EVENT_AMOUNT_OF_SCOREBOOSTERS, Flurry::EVENT_ARGKEY_AMOUNT,
           GetBracketForValue(InventorySave::GetAmount(UpgradeType::scorebooster), _scoreBoosterBrackets, true));
    const DateTime installed = UserSave::firstInstallDate();
    // The earliest date stands for an install date that was never recorded; converting it would
    // report a meaningless time.
    Report(Flurry::EVENT_FIRST_INSTALL_DATE, Flurry::EVENT_ARGKEY_UNIX_TIME_IN_MILLIS,
           installed == DateTime::Min() ? NEVER_INSTALLED
                                        : ToText(TimeUtility::ToUnixTime(installed) * MILLISECONDS_PER_SECOND));
    Report(Flurry::EVENT_DAILY_BUNDLEIDENTIFIER, Flurry::EVENT_ARGKEY_DAILT_BUNDLEIDENTIFIER,
           DeviceUtility::GetBundleIdentifier());
    Report(Flurry::EVENT_DEVICE_LOCALE, Flurry::EVENT_ARGKEY_DEVICE_LOCALE, DeviceUtility::GetLocale());
    // With `false`, a score within the first bracket is reported as a range from 0 and not
    // exactly.
    Report(Flurry::EVENT_DAILY_HIGHSCORE_REPORT, Flurry::EVENT_ARGKEY_VALUE,
           GetBracketForValue(PlayerSave::highScore(), _dailyHighscoreBrackets, false));
    StorageSizeLogging::RegisterStorageUsage();
    // Reads the last play date, so it has to run before the date is set below. Zero days send no
    // event.
    if (const int days = GetNumberOfDaysSinceLastPlay(); days > 0) {
        Report(Flurry::EVENT_DAYS_PASSED_SINCE_LAST_PLAY, Flurry::EVENT_ARGKEY_RESULT, ToText(days));
    }
    // Closes the gate for the rest of the UTC day. Set any earlier, it would make the days since
    // the last play come out as 0.
    UserSave::SetLastPlayDate(CDateTime::UtcNow());
}

// Sorts each owned character into exactly one of four groups and adds them up for the total.
// Outfits are counted in the same pass but go out as an event of their own.
void HouseKeeper::ReportCharactersOwned() {
    const bool loggedIn = SocialManager::instance()->facebookIsLoggedIn();
    int regular = 0;
    int limited = 0;
    int token = 0;
    int facebook = 0;
    int outfits = 0;
    const auto& catalogue = Characters::characterData();
    for (const CharacterId character : Characters::characterOrder()) {
        const auto found = catalogue.find(character);
        // A character in the order but not in the catalogue has no model to sort by, so it is not
        // counted.
        if (found != catalogue.end() && CharacterManager::IsCharacterOwned(character)) {
            const Characters::Model& model = found->second;
            // This test comes first, so a character with online settings counts as limited even if
            // it is unlocked by tokens or Facebook.
            if (model.hasOnlineSettings) {
                ++limited;
            } else if (model.unlockType == PurchaseData::UnlockType::Tokens) {
                ++token;
            } else if (model.unlockType == PurchaseData::UnlockType::Facebook) {
                // While logged out, an owned Facebook character counts in no group, and so is
                // missing from the total too.
                facebook += loggedIn ? 1 : 0;
            } else {
                ++regular;
            }
        }
        if (const std::optional<std::vector<Outfit>> list = Outfits::TryGetOutfitsForCharacter(character)) {
            // Outfits are numbered from 1, so a list of three is asked for 1, 2 and 3. They are
            // counted whether or not the character itself is owned.
            for (int outfitIndex = 1; outfitIndex <= static_cast<int>(list->size()); ++outfitIndex) {
                outfits += CharacterManager::IsOutfitUnlocked(character, outfitIndex) ? 1 : 0;
            }
        }
    }
    const int total = regular + limited + token + facebook;
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_CHARACTERS_OWNED, CHARACTERS_OWNED_KEYS,
                                          Format("{0};{1};{2};{3};{4}", total, regular, limited, token, facebook));
    Report(Flurry::EVENT_CHARACTER_OUTFITS_OWNED, Flurry::EVENT_ARGKEY_AMOUNT, ToText(outfits));
}

void HouseKeeper::ReportBoardsOwned() {
    int regular = 0;
    int limited = 0;
    const auto& catalogue = Boards::boardData();
    for (const BoardId board : Boards::boardOrder()) {
        const auto found = catalogue.find(board);
        // Skips boards that the catalogue lacks before `found` is dereferenced below.
        if (found == catalogue.end() || !BoardManager::IsBoardOwned(board)) {
            continue;
        }
        // The conditional picks the counter itself, not a copy of it, so the increment reaches
        // `limited` or `regular`.
        ++(found->second.hasOnlineTimeLimit ? limited : regular);
    }
    int abilities = 0;
    // Walks the themes of every board in the map, including boards that the player does not own.
    for (const auto& [board, themes] : HoverboardThemes::hoverboardCustomThemes()) {
        for (const HoverboardThemes::HoverboardTheme& theme : themes) {
            abilities += BoardManager::IsThemeOwned(board, theme.identifier) ? 1 : 0;
        }
    }
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_HOVERBOARDS_OWNED, BOARDS_OWNED_KEYS,
                                          Format("{0};{1};{2}", regular + limited, regular, limited));
    Report(Flurry::EVENT_HOVERBOARD_ABILITIES_OWNED, Flurry::EVENT_ARGKEY_AMOUNT, ToText(abilities));
}

void HouseKeeper::OnOnlineSettingsDownloadedWithResult(bool result) {
    // Has its own date, apart from the last play date. The first result of the UTC day is the one
    // reported, whether it succeeded or failed; later ones are dropped.
    if (IsDateToday(UserSave::lastDailyOnlineLog())) {
        return;
    }
    Report(Flurry::EVENT_DAILY_ONLINE_STATUS,
           result ? Flurry::EVENT_ARGKEY_ONLINE_COUNTRY : Flurry::EVENT_ARGKEY_OFFLINE_COUNTRY, CountryOfDevice());
    UserSave::SetLastDailyOnlineLog(CDateTime::UtcNow());
}

void HouseKeeper::RegisterAllBundlesDownloaded() {
    if (PlatformManager::IsEditor()) {
        return;
    }
    if (!IsDateToday(UserSave::lastQuitDate())) {
        const bool downloaded = UserSave::allAssetBundlesDownloaded();
        // Two names and two values, each pair joined by a semicolon in the same order: the
        // download state first, the country second.
        Flurry::LogEventWithSeveralParameters(
            Flurry::EVENT_ASSET_BUNDLES_ALL_DOWNLOADED,
            std::string(ALL_BUNDLES_DOWNLOADED_KEY) + ";" +
                Format(Flurry::EVENT_ARGKEY_ALL_ASSET_BUNDLES_DOWNLOADED_COUNTRY, downloaded),
            ToText(downloaded) + ";" + CountryOfDevice());
    }
    // Set on every call and not only after a report, so the date follows the latest quit.
    UserSave::SetLastQuitDate(CDateTime::UtcNow());
}

// The limits must rise. With limits 5, 10 and 20, a value of 7 gives "6-10", 20 gives "11-20" and
// 21 gives "20+"; 3 gives "3" or "0-5", depending on the flag.
std::string HouseKeeper::GetBracketForValue(int value, std::span<const int> bracket, bool withDetailedFirstBracket) {
    // Without limits there is nothing to group by, and front() on an empty span would be
    // undefined.
    if (bracket.empty()) {
        return ToText(value);
    }
    if (value <= bracket.front()) {
        return withDetailedFirstBracket ? ToText(value) : "0-" + ToText(bracket.front());
    }
    for (std::size_t index = 1; index < bracket.size(); ++index) {
        if (bracket[index] >= value) {
            return ToText(bracket[index - 1] + 1) + "-" + ToText(bracket[index]);
        }
    }
    return ToText(bracket.back()) + "+";
}

// Finds the step that holds the total, its upper end included: 2000 in steps of 1000 gives "1000 -
// 2000", 2001 gives "2000 - 3000".
std::string HouseKeeper::RoundUpToTargetValue(int total, int factor) {
    constexpr int MOST_STEPS = 10;
    for (int step = 0; step < MOST_STEPS; ++step) {
        const int lower = step * factor;
        const int upper = lower + factor;
        if (upper >= total) {
            return ToText(lower) + " - " + ToText(upper);
        }
    }
    // Reached when the total exceeds ten times the factor; the text is then empty.
    return {};
}

// Compares UTC calendar days, so the day changes at midnight UTC and not at the player's own
// midnight.
bool HouseKeeper::IsDateToday(DateTime lastDate) {
    // A record read from text holds its dates in local time.
    return lastDate.ToUtc().Midnight() == CDateTime::UtcNow().Midnight();
}

int HouseKeeper::GetNumberOfDaysSinceLastPlay() {
    const DateTime now = CDateTime::UtcNow();
    const DateTime last = UserSave::lastPlayDate().ToUtc();
    // A first start has no last play to count from, only the earliest date there is.
    if (UserSave::lastPlayDate() == DateTime::Min() || now.Midnight() <= last.Midnight()) {
        return 0;
    }
    // Counts elapsed time, not calendar days: from 23:00 to 01:00 the date changes, but the result
    // is still 0.
    return static_cast<int>((now - last).InDays());
}

}  // namespace zemlin
