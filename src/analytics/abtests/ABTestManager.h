#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class ABTest;

/// The A/B tests by identifier, and the tags that this player has been given by them.
///
/// Game code asks for a test's payload. A player who enters a segment with a tag keeps the tag for good (it is in the
/// save), and it is announced once, for analytics. The tests are read again after each download of the older settings,
/// and made anew when another save is loaded. Once a UTC day the active ones are reported. Main thread only.
class ABTestManager {
public:
    /// Only the first call counts. Start-up makes it.
    static void Initialize();
    static bool isInitialized();

    static bool IsActive(std::string_view identifier);
    /// Empty unless the test is active.
    static std::string GetTag(std::string_view identifier);
    /// The settings may replace a test's built-in default.
    static std::string GetDefaultPayload(std::string_view identifier);
    static std::string GetPayloadString(std::string_view identifier);
    // The payload read as that type. An inactive test, or a payload of another type, gives the default payload; a
    // default that the settings replaced with one of another type gives the built-in default.
    static bool GetPayloadBool(std::string_view identifier);
    static std::uint32_t GetPayloadUInt(std::string_view identifier);
    static std::int32_t GetPayloadInt(std::string_view identifier);

    /// A visit of a store screen, by the screen's name.
    static void CountPages(std::string_view screenName);
    /// Reports the visits since the last report, if there were any.
    static void SendPageCountFlurry();

    // For testers: a payload that holds until it is disabled, and makes the test active.
    static bool HasDebugPayload(std::string_view identifier);
    static std::string GetDebugPayload(std::string_view identifier);
    static void EnableDebugPayload(std::string_view identifier, const std::string& value);
    static void DisableDebugPayload(std::string_view identifier);

    /// The text read as a date falls on today's local date.
    static bool IsDateToday(std::string_view text);

    /// Null before `Initialize`, and for an identifier that is no built-in test.
    static const ABTest* Find(std::string_view identifier);

    static inline constinit Event<std::string /*tag*/, int /*segmentIndex*/> onTagAdded;
    static inline constinit Event<std::string /*identifier*/, std::string /*payload*/> onRegisterDailyReport;
};

}  // namespace zemlin
