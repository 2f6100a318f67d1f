#pragma once

#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The age gate. Where it applies, the player gives a birth month, and one who is old enough is then asked to consent
/// to behavioural ads. Both answers live in the save. The online settings can change the minimum age, switch the gate
/// off with a negative one, or have everybody asked again. The country is read once, at first use. Main thread only.
class AgeRestriction {
public:
    static constexpr std::string_view ONLINESETTINGS_AGE_RESTRICTION_THRESHOLD_KEY = "age_restriction_threshold";
    static constexpr std::string_view ONLINESETTINGS_AGE_RESTRICTION_VERSION_KEY = "age_restriction_version";
    static constexpr std::string_view ONLINESETTINGS_AGE_RESTRICTION_GLOBAL_DEFAULT_KEY =
        "age_restriction_global_default";
    static constexpr int AGE_RESTRICTION_GLOBAL_THRESHOLD_DEFAULT = 13;
    static constexpr int AGE_RESTRICTION_VERSION_DEFAULT = 0;

    /// When an answer ends the waiting, or another save changes `isRestricted`. Never for a settings download.
    static Event<>& restrictionChanged();

    /// Whether the gate applies on this device.
    static bool countryCodeRestricted();
    /// No social network and no personalised ads.
    static bool isRestricted();
    /// Ads, events and offers hold back while a question is open.
    static bool waitForAgeRestriction();
    /// The age question is due.
    static bool shouldDisplayPopup();
    static bool shouldShowBehaviouralAdsConsentPopup();

    /// Known to be under age.
    static bool IsAgeRestricted();
    static bool IsConsentGiven();
    /// The current version of the age question has been answered, with a date that exists.
    static bool HasValidData();
    /// The first of the month; the zero date without a valid answer.
    static DateTime GetUserBirthday();
    /// Needs a valid answer. The player counts as born on the last day of the month.
    static int GetUserAge();
    static int GetAgeThreshold();

    /// The day is not kept.
    static void RegisterUserBirthday(DateTime birthday);
    static void RegisterConsent(bool given);

private:
    static void LogBirthdayChanged();
    static void FireRestrictionChangedEvent();
};

}  // namespace zemlin
