#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/abtests/ABTestData.h"
#include "analytics/abtests/TestRange.h"
#include "foundation/UsingEngine.h"
#include "foundation/math/Range.h"

namespace zemlin {

/// One A/B test as it stands for this player. The player has a fixed number from 0 to 100 for each test, drawn from
/// the save's A/B seed and the test's identifier, so it is the same on every device of that save. The older
/// downloaded settings, under "abtest_" + identifier + "_" + name, switch the test on, say who may take part, and cut
/// the range into segments, each with a payload. The settings are read again only when their "version" changes.
class ABTest {
public:
    using TestRange = zemlin::TestRange;

    static constexpr std::string_view ONLINESETTINGS_ABTEST_PREFIX = "abtest";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_VERSION_KEY = "version";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_DEFAULT_PAYLOAD_KEY = "default_payload_override";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_ACTIVE_KEY = "active";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_MIN_INSTALL_DATETIME_KEY = "min_install_datetime";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_MAX_INSTALL_DATETIME_KEY = "max_install_datetime";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_EXCLUDED_TAGS_KEY = "excluded_tags";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_SEGMENT_OFFSET_KEY = "segment_offset";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_SEGMENT_SIZE_KEY = "segment_size";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_SEGMENT_PAYLOAD_KEY = "segment_payload";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_TAG_KEY = "tag";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_INCLUDE_ANALYTICS_SAMPLING_RANGE_KEY =
        "include_analytics_sampling_key_range";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_EXCLUDE_ANALYTICS_SAMPLING_RANGE_KEY =
        "exclude_analytics_sampling_key_range";
    static constexpr std::string_view ONLINESETTINGS_ABTEST_DEBUG_ENABLE_ANALYTICS_SAMPLING_KEY_CHECK =
        "debug_enable_analytics_sampling_key_range";
    static constexpr int DEFAULT_ABTEST_VERSION = 0;
    static constexpr bool DEFAULT_ABTEST_ACTIVE = false;
    static constexpr bool DEFAULT_ABTEST_DEBUG_ENABLE_ANALYTICS_SAMPLING_KEY_CHECK = false;
    /// A stored preference that forces a payload, for testers.
    static constexpr std::string_view DEBUG_PAYLOAD_PREFIX = "debug_payload_";

    // The sampling keys of each test range. A key lies in a range when min < key <= max.
    static constexpr FloatRange TARVO_ANALYTICS_SAMPLING_KEY_TEST_RANGES[] = {{0.f, 0.05f}, {0.1f, 1.f}};
    static constexpr FloatRange QUEX_ANALYTICS_SAMPLING_KEY_TEST_RANGES[] = {{0.05f, 0.1f}};

    /// Draws the player's number from the save.
    explicit ABTest(const ABTestData::ABTestDataItem& definition);

    /// Reads the settings again, if their version changed or a debug payload is set.
    void Update(const std::vector<std::string>& tags);

    const std::string& identifier() const { return _identifier; }
    /// From 0 to 100.
    float sample() const { return _sample; }
    int segmentIndex() const { return _segmentIndex; }
    bool isForcedDisabled() const { return _isForcedDisabled; }
    bool isActive() const { return _isActive; }
    /// Meant only while the test is active.
    const std::string& payload() const { return _payload; }
    const std::string& tag() const { return _tag; }
    /// The settings may replace the built-in one.
    const std::string& defaultPayload() const { return _defaultPayload; }

    const std::string& GetPayload() const { return _payload; }
    // The payload read as that type, or else the value given.
    bool GetPayload(bool defaultValue) const;
    std::uint32_t GetPayload(std::uint32_t defaultValue) const;
    std::int32_t GetPayload(std::int32_t defaultValue) const;

    bool HasDebugPayload() const;
    std::string GetDebugPayload() const;
    void EnableDebugPayload(const std::string& payload) const;
    void DisableDebugPayload() const;

    static std::string GetOnlineSettingsKey(std::string_view identifier, std::string_view name);
    /// None if any part is not a number.
    static std::optional<std::vector<float>> ParseFloatList(std::string_view text, char separator);
    /// The first two numbers; none if there are fewer, or a part is not a number.
    static std::optional<FloatRange> ParseKeyRange(std::string_view text, char separator);
    std::span<const FloatRange> GetAnalyticsSamplingKeyTestRanges() const;
    static std::string RangesToText(std::span<const FloatRange> ranges);

private:
    /// The checks in order; each one that fails leaves the test inactive.
    bool Admits(const std::vector<std::string>& tags) const;
    bool AdmitsInstallDate() const;
    bool AdmitsSamplingKey() const;
    void ChooseSegment();
    std::string Setting(std::string_view name) const;

    void LogErr(std::string_view message) const;

    std::string _identifier;
    TestRange _analyticsSamplingKeyRange;
    float _analyticsSamplingKey;
    float _sample;
    int _version = -1;
    int _segmentIndex = -1;
    bool _isForcedDisabled;
    bool _isActive = false;
    std::string _payload;
    std::string _defaultPayload;
    std::string _tag;
};

}  // namespace zemlin
