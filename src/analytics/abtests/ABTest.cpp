/*
 * Decides whether the player takes part in one test and which payload applies. The constructor
 * fixes the player's sample and sampling key; Update then reads the online settings, passes the
 * player through the install date, tag and sampling key checks in Admits, and lets ChooseSegment
 * match the sample to a segment. The outcome stays in the members, from which the GetPayload
 * overloads parse the value. A debug payload in the device's preferences goes before all of this.
 */
#include "analytics/abtests/ABTest.h"

#include <algorithm>

#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/random/QuexRandom.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/UserSave.h"
#include "storage/integrity/Checksum.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

constexpr char LIST_SEPARATOR = ';';
constexpr char RANGE_SEPARATOR = '-';

/// From 0 to 100, the same for one seed and identifier on every device.
float SampleFor(std::string_view identifier) {
    // Hashing the identifier with the seed gives one player unrelated samples in different tests,
    // so being early in one says nothing about the next.
    const Bytes digest = Checksum::ComputeSHA256(AnalyticsSave::abTestPlayerSeed() + std::string(identifier));
    // The first four bytes are joined highest first, whatever the processor's byte order: 01 02 03
    // 04 gives 0x01020304. Changing this would move players between segments.
    const std::uint32_t seed = std::uint32_t(digest[0]) << 24 | std::uint32_t(digest[1]) << 16 |
                               std::uint32_t(digest[2]) << 8 | std::uint32_t(digest[3]);
    QuexRandom random(MakeShared<MTRandomGen>(seed, 0));
    return random.NextFloat() * 100;
}

/// Invariant floats, without the group separators that the number reader would skip.
std::optional<float> ParseFloat(std::string_view text) {
    if (Text::Contains(text, ",")) {
        return std::nullopt;
    }
    return TryParseNumber<float>(text);
}

std::optional<DateTime> ParseDate(std::string_view text) {
    // An empty or unreadable date gives no value, which AdmitsInstallDate takes as no limit on
    // that side.
    if (text.empty()) {
        return std::nullopt;
    }
    return DateTime::TryParse(Text::Trimmed(text), Culture::Invariant());
}

Info::OnlineSettings& Online() {
    return Info::OnlineSettings::instance();
}

}  // namespace

// The sampling key and seed are read from the save here and not again, so both must be in place
// before a test is built.
ABTest::ABTest(const ABTestData::ABTestDataItem& definition)
    : _identifier(definition.identifier),
      _analyticsSamplingKeyRange(definition.testRange),
      _analyticsSamplingKey(AnalyticsSave::analyticsSamplingKey()),
      _sample(SampleFor(definition.identifier)),
      _isForcedDisabled(definition.forceDisable),
      _defaultPayload(definition.defaultPayload) {}

void ABTest::Update(const std::vector<std::string>& tags) {
    // An override skips every check, the active flag included.
    if (HasDebugPayload()) {
        _isActive = true;
        _payload = GetDebugPayload();
        _version = -1;  // So that removing the override reads the settings again.
        return;
    }
    const int version =
        Online().GetValue(GetOnlineSettingsKey(_identifier, ONLINESETTINGS_ABTEST_VERSION_KEY), DEFAULT_ABTEST_VERSION);
    // The result is worked out once per version. New settings or tags have no effect here until
    // the version changes too.
    if (version == _version) {
        return;
    }
    _version = version;
    // An empty setting keeps the default payload already held.
    if (const std::string override = Setting(ONLINESETTINGS_ABTEST_DEFAULT_PAYLOAD_KEY); !override.empty()) {
        _defaultPayload = override;
    }
    _isActive =
        Online().GetValue(GetOnlineSettingsKey(_identifier, ONLINESETTINGS_ABTEST_ACTIVE_KEY), DEFAULT_ABTEST_ACTIVE);
    // Leaving here or below does not clear the payload, tag or segment of an earlier version, so
    // _isActive has to be read along with them.
    if (!_isActive) {
        return;
    }
    if (!Admits(tags)) {
        _isActive = false;
        return;
    }
    ChooseSegment();
}

bool ABTest::Admits(const std::vector<std::string>& tags) const {
    if (!AdmitsInstallDate()) {
        return false;
    }
    if (const std::string excluded = Setting(ONLINESETTINGS_ABTEST_EXCLUDED_TAGS_KEY); !excluded.empty()) {
        for (const std::string& tag : Text::Split(excluded, LIST_SEPARATOR)) {
            // One shared tag is enough to refuse. The setting's tags are trimmed but the player's
            // are compared as they come, so " a; b" matches only "a" and "b".
            if (std::ranges::find(tags, Text::Trim(tag)) != tags.end()) {
                return false;
            }
        }
    }
    return AdmitsSamplingKey();
}

bool ABTest::AdmitsInstallDate() const {
    const DateTime installed = UserSave::firstInstallDate();
    if (const auto earliest = ParseDate(Setting(ONLINESETTINGS_ABTEST_MIN_INSTALL_DATETIME_KEY));
        earliest && installed < *earliest) {
        return false;
    }
    if (const auto latest = ParseDate(Setting(ONLINESETTINGS_ABTEST_MAX_INSTALL_DATETIME_KEY));
        latest && installed > *latest) {
        return false;
    }
    return true;
}

bool ABTest::AdmitsSamplingKey() const {
    const float key = _analyticsSamplingKey;
    // A release build always checks the test's ranges; a debug build does so only when the setting
    // asks for it.
    const bool checkTestRange =
        !Globals::DEBUG ||
        Online().GetValue(
            GetOnlineSettingsKey(_identifier, ONLINESETTINGS_ABTEST_DEBUG_ENABLE_ANALYTICS_SAMPLING_KEY_CHECK),
            DEFAULT_ABTEST_DEBUG_ENABLE_ANALYTICS_SAMPLING_KEY_CHECK);
    // A test whose range kind has no ranges is refused here, since none of an empty list contains
    // the key.
    if (checkTestRange && std::ranges::none_of(GetAnalyticsSamplingKeyTestRanges(), [key](const FloatRange& range) {
            return range.IsValueWithinRange(key);
        })) {
        return false;
    }
    const auto excluded =
        ParseKeyRange(Setting(ONLINESETTINGS_ABTEST_EXCLUDE_ANALYTICS_SAMPLING_RANGE_KEY), RANGE_SEPARATOR);
    // Exclusion goes before inclusion. With 10-20 excluded and 0-50 included, key 15 is refused,
    // 30 admitted and 60 refused. An unset or unreadable range restricts nothing.
    if (excluded && excluded->IsValueWithinRange(key)) {
        return false;
    }
    const auto included =
        ParseKeyRange(Setting(ONLINESETTINGS_ABTEST_INCLUDE_ANALYTICS_SAMPLING_RANGE_KEY), RANGE_SEPARATOR);
    return !included || included->IsValueWithinRange(key);
}

void ABTest::ChooseSegment() {
    const auto offsets = ParseFloatList(Setting(ONLINESETTINGS_ABTEST_SEGMENT_OFFSET_KEY), LIST_SEPARATOR);
    const auto sizes = ParseFloatList(Setting(ONLINESETTINGS_ABTEST_SEGMENT_SIZE_KEY), LIST_SEPARATOR);
    // Cleared first, so that every exit but the one with a payload leaves the player out.
    _isActive = false;
    if (!offsets || !sizes) {
        return;
    }
    // Offsets and sizes pair up by position, and surplus entries of the longer list are ignored.
    for (std::size_t i = 0; i < std::min(offsets->size(), sizes->size()); ++i) {
        const float start = (*offsets)[i];
        // With offsets "0;50" and sizes "25;25", sample 60 fails 0 to 25 and fits 50 to 75, so
        // segment 1 is chosen. Where segments overlap, the first wins.
        if (!(start < _sample && _sample < start + (*sizes)[i])) {
            continue;
        }
        _payload.clear();
        _segmentIndex = static_cast<int>(i);
        const std::string payloads = Setting(ONLINESETTINGS_ABTEST_SEGMENT_PAYLOAD_KEY);
        // An empty setting must count as no entries, not as one empty entry that would activate
        // segment 0.
        const std::vector<std::string> entries =
            payloads.empty() ? std::vector<std::string>() : Text::Split(payloads, LIST_SEPARATOR);
        if (entries.size() <= i) {
            return;  // A segment without a payload takes no part.
        }
        _payload = entries[i];
        // Without a tag setting the identifier serves as the tag.
        _tag = Text::Trim(
            Online().GetValue(GetOnlineSettingsKey(_identifier, ONLINESETTINGS_ABTEST_TAG_KEY), _identifier));
        _isActive = true;
        return;
    }
}

std::string ABTest::Setting(std::string_view name) const {
    return Online().GetValue(GetOnlineSettingsKey(_identifier, name), "");
}

// The type of the default picks the overload: true reads a bool, 5 a signed and 5u an unsigned
// number. A payload that does not parse gives the default.
bool ABTest::GetPayload(bool defaultValue) const {
    return TryParseBool(_payload).value_or(defaultValue);
}

std::uint32_t ABTest::GetPayload(std::uint32_t defaultValue) const {
    return TryParseNumber<std::uint32_t>(_payload).value_or(defaultValue);
}

std::int32_t ABTest::GetPayload(std::int32_t defaultValue) const {
    return TryParseNumber<std::int32_t>(_payload).value_or(defaultValue);
}

bool ABTest::HasDebugPayload() const {
    // Tests for the key and not for its text, so an empty override still counts.
    return Preferences::Has(std::string(DEBUG_PAYLOAD_PREFIX) + _identifier);
}

std::string ABTest::GetDebugPayload() const {
    return Preferences::Text(std::string(DEBUG_PAYLOAD_PREFIX) + _identifier);
}

// Writes the preference only; the test changes at the next Update.
void ABTest::EnableDebugPayload(const std::string& payload) const {
    Preferences::SetText(std::string(DEBUG_PAYLOAD_PREFIX) + _identifier, payload);
}

void ABTest::DisableDebugPayload() const {
    Preferences::Delete(std::string(DEBUG_PAYLOAD_PREFIX) + _identifier);
}

std::string ABTest::GetOnlineSettingsKey(std::string_view identifier, std::string_view name) {
    return Format("{0}_{1}_{2}", ONLINESETTINGS_ABTEST_PREFIX, identifier, name);
}

std::optional<std::vector<float>> ABTest::ParseFloatList(std::string_view text, char separator) {
    std::vector<float> numbers;
    for (const std::string& part : Text::Split(text, separator)) {
        const std::optional<float> number = ParseFloat(part);
        if (!number) {
            // One bad number voids the whole list, because skipping it would shift later segments
            // against their payloads.
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<FloatRange> ABTest::ParseKeyRange(std::string_view text, char separator) {
    const std::vector<std::string> parts = Text::Split(text, separator);
    // "10-20" gives 10 to 20, and parts after the second are ignored. With '-' as separator a
    // bound cannot be negative, as its sign would be split off.
    if (parts.size() < 2) {
        return std::nullopt;
    }
    const std::optional<float> min = ParseFloat(parts[0]);
    const std::optional<float> max = ParseFloat(parts[1]);
    if (!min || !max) {
        return std::nullopt;
    }
    return FloatRange{*min, *max};
}

std::span<const FloatRange> ABTest::GetAnalyticsSamplingKeyTestRanges() const {
    switch (_analyticsSamplingKeyRange) {
        case TestRange::Tarvo:
            return TARVO_ANALYTICS_SAMPLING_KEY_TEST_RANGES;
        case TestRange::Quex:
            return QUEX_ANALYTICS_SAMPLING_KEY_TEST_RANGES;
        default:
            return {};
    }
}

std::string ABTest::RangesToText(std::span<const FloatRange> ranges) {
    std::vector<std::string> texts;
    for (const FloatRange& range : ranges) {
        texts.push_back(range.ToString());
    }
    return Text::Join(texts, ", ");
}

void ABTest::LogErr(std::string_view message) const {
    QuexDebug::LogError("[ABTest:" + _identifier + "] " + std::string(message));
}

}  // namespace zemlin
