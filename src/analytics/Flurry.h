#pragma once

#include <string>
#include <string_view>

#include "analytics/FlurryVocabulary.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The game's events for the outside analytics service, which every area of the game sends from here.
///
/// An event is a name from `FlurryVocabulary` with at most a handful of text parameters. They go to the service's
/// plug-in, `FlurryAnalytics`, which drops them while no session has started: nothing is queued or retried here. The
/// service knows the player only by a hash of a random id that the device keeps in its preferences and backs up in the
/// synced save, so that a player keeps one id across devices. Main thread only.
class Flurry : public FlurryVocabulary {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    /// A range of friend counts that is reported in steps of `step`, both ends included.
    struct FriendBracket {
        int first;
        int last;
        int step;
    };
    // clang-format off
    static constexpr FriendBracket FRIEND_BRACKETS[] = {
        {-1, 10, 1},
        {11, 30, 5},
        {31, 100, 10},
        {101, 1000, 100},
        {1001, 999999, 1000},
    };
    // clang-format on

    /// Between the entries of a list of keys or of values.
    static constexpr char PARAMETER_SPLITTERS[] = ";";

    static constexpr const char* PLAYER_PREFS_FLURRY_USER_ID_KEY = "FLURRY_USER_ID_KEY";
    /// Before an event's name, in the save's map of days on which a once-a-day event went out.
    static constexpr const char* HAS_LOGGED_DAILY_EVENT_SOCIAL_PREFIX = "socflurdaily";

    /// A diagnostic text whenever the user id is reconciled with its backup.
    static inline constinit Event<const std::string&> onCloudSaveSend;

    /// Sets the user id and opens a session. Again on each return to the foreground, which within 10 s the service
    /// joins to the session before.
    static void StartSession(const std::string& apiKey);
    static void EndSession();
    /// Tells the service the hash of the current user id.
    static void SetUserId();
    /// 64 upper-case hexadecimal digits.
    static std::string GetFlurryUserIdHash();

    /// The raw id, a GUID in lower case; made and stored on first read.
    static std::string flurryUserId();
    static void SetFlurryUserId(const std::string& value);
    static bool wasInitialized();
    /// Takes the id from the synced save if that has another one, or else backs this one up there.
    static void HandleFlurryUserIDBackup();

    // These send nothing while the build's debug switch for it is on.
    static void LogEvent(const std::string& eventName);
    static void LogEventWithAParameter(const std::string& eventName, const std::string& key, const std::string& value);
    static void LogEventWithSeveralParameters(const std::string& eventName, const Parameters& parameters);
    /// Both lists are separated by ";" and pair by position; what the longer one has beyond the shorter is dropped.
    static void LogEventWithSeveralParameters(const std::string& eventName, const std::string& keys,
                                              const std::string& values);
    static void LogTimedEvent(const std::string& eventName);
    static void EndTimedEvent(const std::string& eventName);

    /// Throws `ArgumentError` for a key that comes twice.
    static Parameters ToDictionary(std::string_view keys, std::string_view values);

    // The first logins of a player, each sent once to a player, on any device.
    static void LogGameCenterLogin();
    static void LogFacebookLogin(const std::string& loginSource);

    // A popup's answer; nothing for a popup without a name.
    static void LogOkPressedOnPopup(const std::string& eventName);
    static void LogClosePressedOnPopup(const std::string& eventName);

    /// "7" for seven friends, "11-15" for twelve.
    static std::string ConvertFriendCountToBracket(int count);

    /// True once a local day for each event. Only the day of the year counts, so a year later to the day is the same.
    static bool ShouldLogDailyEvent(const std::string& eventName);

    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view /*message*/, const Object* /*context*/ = nullptr) {}
    static void Log(std::string_view /*message*/, const Object* /*context*/ = nullptr) {}
};

}  // namespace zemlin
