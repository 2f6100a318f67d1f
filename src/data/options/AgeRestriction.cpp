/*
 * Decides whether the age gate applies on this device and what the player still has to answer. One
 * AgeGate, created at first use, holds the country, the cached verdict for it and the change
 * event, while the answers themselves are read from the save on each call. A finished settings
 * download recomputes the verdict. A data refresh is bracketed by two handlers that compare the
 * restriction before and after. New answers are saved first, and only then logged and announced.
 */
#include "data/options/AgeRestriction.h"

#include <algorithm>

#include "analytics/Flurry.h"
#include "analytics/publisher/Manager.h"
#include "analytics/sdk/FlurryAnalytics.h"
#include "data/settings/OnlineSettings.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Format.h"
#include "foundation/text/Utils.h"
#include "foundation/time/CDateTime.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/AdsSave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"

namespace zemlin {

namespace {

constexpr int MONTHS_IN_YEAR = 12;

constexpr struct {
    std::string_view country;
    int minimumAge;
} DEFAULT_COUNTRY_CODE_RESTRICTIONS[] = {
    {"au", 15}, {"at", 14}, {"be", 16}, {"br", 18}, {"bg", 16}, {"hr", 16}, {"cy", 16}, {"cz", 13}, {"dk", 13},
    {"ee", 16}, {"fi", 13}, {"fr", 16}, {"de", 16}, {"gr", 15}, {"hu", 16}, {"ie", 13}, {"it", 16}, {"lv", 13},
    {"lt", 16}, {"lu", 16}, {"mt", 16}, {"nl", 16}, {"no", 13}, {"pl", 13}, {"pt", 16}, {"ro", 16}, {"sk", 16},
    {"si", 16}, {"za", 18}, {"es", 13}, {"se", 13}, {"gb", 13}, {"us", 13},
};

struct AgeGate : Object {
    void Initialize();
    // Runs at start and after each settings download. It only updates the flag and raises no
    // event.
    void TestCountry() { countryCodeRestricted = IsCountryRestricted(); }
    void OnWillRefresh(RefreshType flags);
    void OnHasRefreshed(RefreshType flags);

    bool IsCountryRestricted() const;
    std::optional<int> ListedAge() const;

    std::string CACHED_COUNTRY_CODE;
    bool countryCodeRestricted = false;
    // The value of isRestricted just before a data refresh, for OnHasRefreshed to compare with.
    bool _appRefreshWasRestricted = false;
    Event<> restrictionChanged;
};

constinit FirstUse<AgeGate> gate;

// Called even where the gate's fields are not needed, so that the refresh handlers are in place
// before an answer is read or written.
void EnsureStarted() {
    *gate;
}

Info::OnlineSettings& Online() {
    return Info::OnlineSettings::instance();
}

int QuestionVersion() {
    return Online().GetValue(AgeRestriction::ONLINESETTINGS_AGE_RESTRICTION_VERSION_KEY,
                             AgeRestriction::AGE_RESTRICTION_VERSION_DEFAULT);
}

void AgeGate::Initialize() {
    CACHED_COUNTRY_CODE = Utils::GetContryCodeFromLocale(DeviceUtility::GetLocale());
    TestCountry();
    Online().AddOnFinishedDownloadingOnlineSettingsHandler({this, &AgeGate::TestCountry});
    AppRefreshHandler::willRefresh.Add(this, &AgeGate::OnWillRefresh);
    AppRefreshHandler::hasRefreshed.Add(this, &AgeGate::OnHasRefreshed);
}

void AgeGate::OnWillRefresh(RefreshType flags) {
    if (AppRefreshHandler::HasFlag(flags, RefreshType::Data)) {
        // Has to be taken before the refresh, because isRestricted reads the save and the old
        // answers may be gone afterwards.
        _appRefreshWasRestricted = AgeRestriction::isRestricted();
    }
}

void AgeGate::OnHasRefreshed(RefreshType flags) {
    if (AppRefreshHandler::HasFlag(flags, RefreshType::Data) &&
        AgeRestriction::isRestricted() != _appRefreshWasRestricted) {
        restrictionChanged.Raise();
    }
}

// The first source that has a value decides: the online threshold, then the country table, then
// the online global default. A negative age means no gate. For "au", listed with 15, an online
// threshold of -1 switches the gate off. A threshold of 0 keeps it on: nobody is under age, but
// both questions are still asked.
bool AgeGate::IsCountryRestricted() const {
    if (Online().HasValue(AgeRestriction::ONLINESETTINGS_AGE_RESTRICTION_THRESHOLD_KEY)) {
        return Online().GetValue(AgeRestriction::ONLINESETTINGS_AGE_RESTRICTION_THRESHOLD_KEY, 0) >= 0;
    }
    if (const std::optional<int> age = ListedAge()) {
        return *age >= 0;
    }
    // The fallback of 0 turns the gate on for a country that is not listed when the settings say
    // nothing; GetAgeThreshold then gives 13.
    return Online().GetValue(AgeRestriction::ONLINESETTINGS_AGE_RESTRICTION_GLOBAL_DEFAULT_KEY, 0) >= 0;
}

std::optional<int> AgeGate::ListedAge() const {
    for (const auto& [country, minimumAge] : DEFAULT_COUNTRY_CODE_RESTRICTIONS) {
        // An exact comparison, so a code in upper case would count as not listed.
        if (country == CACHED_COUNTRY_CODE) {
            return minimumAge;
        }
    }
    return std::nullopt;
}

}  // namespace

Event<>& AgeRestriction::restrictionChanged() {
    return gate->restrictionChanged;
}

bool AgeRestriction::countryCodeRestricted() {
    return gate->countryCodeRestricted;
}

bool AgeRestriction::isRestricted() {
    // A player who has not answered the age question is not known to be under age, but still
    // counts as restricted while consent is missing.
    return countryCodeRestricted() && (IsAgeRestricted() || !IsConsentGiven());
}

bool AgeRestriction::waitForAgeRestriction() {
    return shouldDisplayPopup() || shouldShowBehaviouralAdsConsentPopup();
}

bool AgeRestriction::shouldDisplayPopup() {
    return countryCodeRestricted() && !HasValidData();
}

bool AgeRestriction::shouldShowBehaviouralAdsConsentPopup() {
    // Also true while the age question is open, since IsAgeRestricted is false without a valid
    // answer.
    return countryCodeRestricted() && !IsAgeRestricted() && !IsConsentGiven();
}

bool AgeRestriction::IsAgeRestricted() {
    // The order matters: GetUserAge builds a date from the saved month and year, which must be
    // valid.
    return HasValidData() && GetUserAge() < GetAgeThreshold();
}

bool AgeRestriction::IsConsentGiven() {
    EnsureStarted();
    return AdsSave::behavioralAdsAllowed();
}

bool AgeRestriction::HasValidData() {
    EnsureStarted();
    const int month = UserSave::ageRestrictionInputMonth();
    const int year = UserSave::ageRestrictionInputYear();
    const bool isDate = month >= 1 && month <= MONTHS_IN_YEAR && year >= 1 && year <= DateTime::Max().Year();
    // Raising the online version above the saved one makes the answer stale and the question due
    // again; lowering it keeps the answer.
    return isDate && UserSave::ageRestrictionInputVersion() >= QuestionVersion();
}

DateTime AgeRestriction::GetUserBirthday() {
    if (!HasValidData()) {
        return DateTime::Min();
    }
    return {UserSave::ageRestrictionInputYear(), UserSave::ageRestrictionInputMonth(), 1};
}

int AgeRestriction::GetUserAge() {
    EnsureStarted();
    const int month = UserSave::ageRestrictionInputMonth();
    const int year = UserSave::ageRestrictionInputYear();
    const DateTime birthday(year, month, DateTime::MonthLength(year, month));
    const DateTime today = CDateTime::Today();
    const int years = today.Year() - year;
    // Moves today back to the birth year and compares. Born in May 2010, the player counts from 31
    // May: on 20 May 2023 years is 13, and 31 May 2010 is later than 20 May 2010, so the age is
    // 12. On 31 May the dates are equal and it is 13. A birth date in the future gives 0.
    const bool isStillToCome = birthday > today.PlusMonths(-years * MONTHS_IN_YEAR);
    return std::max(0, isStillToCome ? years - 1 : years);
}

// Takes its sources in the same order as IsCountryRestricted. The two have to stay in step, or the
// gate could apply with a threshold from another source.
int AgeRestriction::GetAgeThreshold() {
    const std::optional<int> listedAge = gate->ListedAge();
    if (Online().HasValue(ONLINESETTINGS_AGE_RESTRICTION_THRESHOLD_KEY)) {
        return Online().GetValue(ONLINESETTINGS_AGE_RESTRICTION_THRESHOLD_KEY,
                                 listedAge.value_or(AGE_RESTRICTION_GLOBAL_THRESHOLD_DEFAULT));
    }
    if (listedAge) {
        return *listedAge;
    }
    return Online().GetValue(ONLINESETTINGS_AGE_RESTRICTION_GLOBAL_DEFAULT_KEY,
                             AGE_RESTRICTION_GLOBAL_THRESHOLD_DEFAULT);
}

void AgeRestriction::RegisterUserBirthday(DateTime birthday) {
    EnsureStarted();
    // The version is saved along with the date, because HasValidData needs both. All three are
    // written before the calls below, which read them back from the save.
    UserSave::SetAgeRestrictionInputVersion(QuestionVersion());
    UserSave::SetAgeRestrictionInputMonth(birthday.Month());
    UserSave::SetAgeRestrictionInputYear(birthday.Year());
    LogBirthdayChanged();
    FireRestrictionChangedEvent();
}

void AgeRestriction::RegisterConsent(bool given) {
    EnsureStarted();
    AdsSave::SetBehavioralAdsAllowed(given);
    FireRestrictionChangedEvent();
}

void AgeRestriction::LogBirthdayChanged() {
    const DateTime birthday = GetUserBirthday();
    // The zero date stands for an invalid answer, for which GetUserAge must not be called.
    if (birthday == DateTime::Min()) {
        return;
    }
    FlurryAnalytics::SetAge(GetUserAge());
    Analytics::Manager::LogEvent(Analytics::EventType::PlayerBirthdayEntered);
    // The event carries only the year and its half: June gives h1, July h2.
    const char* half = birthday.Month() <= MONTHS_IN_YEAR / 2 ? "h1" : "h2";
    Flurry::LogEventWithAParameter(Flurry::EVENT_PLAYER_BIRTHDAY, Flurry::EVENT_ARGKEY_PLAYER_BIRTHDAY,
                                   Format(Flurry::EVENT_ARGKEY_PLAYER_BIRTHDAY_VALUE, birthday.Year(), half));
}

void AgeRestriction::FireRestrictionChangedEvent() {
    // If the player is old enough and has not consented, the consent question is still open, so
    // listeners are not told yet.
    if (IsAgeRestricted() || IsConsentGiven()) {
        restrictionChanged().Raise();
    }
}

}  // namespace zemlin
