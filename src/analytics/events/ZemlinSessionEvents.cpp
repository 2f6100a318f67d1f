/*
 * Puts the game's own layer over the general session events: it adds balances, account details, a
 * fuller device record, and records for development sessions, tests and samples. A Describe here
 * names a base and lists only what this layer adds, so the stamps and device ids described further
 * up are inherited. Two constructors do real work: one gathers the device values through the
 * inherited hooks, the other copies its arguments into a sample record. Key names and size limits
 * are set here, apart from the members they belong to.
 */
#include "analytics/events/ZemlinSessionEvents.h"

#include "engine/platform/SystemFacts.h"
#include "engine/render/Display.h"
#include "net/device/DeviceFacts.h"
#include "net/device/DeviceInfo.h"
#include "net/device/DeviceUtility.h"
#include "storage/json/JsonAttributes.h"

namespace zemlin {

ENGINE_REGISTER(ZemlinBaseSessionEvent);
ENGINE_REGISTER(ZemlinSessionStartedEvent);
ENGINE_REGISTER(ZemlinAppEntersForegroundEvent);
ENGINE_REGISTER(ZemlinAppLeavesForegroundEvent);
ENGINE_REGISTER(ZemlinAccountCreatedEvent);
ENGINE_REGISTER(ZemlinClientUpdatedEvent);
// Qualified because zemlin has a DeviceInfoEvent of its own, a separate type with fewer fields.
ENGINE_REGISTER(Integration::DeviceInfoEvent);
ENGINE_REGISTER(DevSessionStartedEvent);
ENGINE_REGISTER(JoinedABTestEvent);
ENGINE_REGISTER(JoinedSampleEvent);

namespace {

constexpr const char* NAMESPACE = "Quex.Components.Analytics.Integration";

// Turns empty text into an unset value, so that "unknown" isn't recorded as an empty string.
std::optional<std::string> TextOrNone(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

// The two account events descend from different bases, AccountCreatedEvent and ClientUpdatedEvent,
// so the fields they share are described by this template instead of a common base. T has to
// provide both members and the size limit under these names.
template <class T>
void DescribeAccountEvent(TypeBuilder<T>& type) {
    type.Field("TarvoUserID", &T::TarvoUserID, SerializedAsAttribute{"uid_tarvo"},
               SerializedSizeLimitAttribute{T::TARVO_USER_ID_SIZE_LIMIT})
        .Field("FirstStartupAt", &T::FirstStartupAt, SerializedAsAttribute{"first_startup_at"});
}

}  // namespace

void ZemlinBaseSessionEvent::Describe(TypeBuilder<ZemlinBaseSessionEvent>& type) {
    // Adds no field. It gives the game's events a common base under this namespace, while the
    // stamps come from BaseSessionEvent.
    type.Namespace(NAMESPACE).Base<BaseSessionEvent>();
}

void ZemlinSessionStartedEvent::Describe(TypeBuilder<ZemlinSessionStartedEvent>& type) {
    // The session number comes from SessionStartedEvent, along with the rule that making the event
    // opens a session. The three values here are the only additions.
    type.Namespace(NAMESPACE)
        .Base<SessionStartedEvent>()
        .Field("HighScore", &ZemlinSessionStartedEvent::HighScore, SerializedAsAttribute{"highscore"})
        .Field("CoinBalance", &ZemlinSessionStartedEvent::CoinBalance, SerializedAsAttribute{"coin_balance"})
        .Field("KeyBalance", &ZemlinSessionStartedEvent::KeyBalance, SerializedAsAttribute{"key_balance"});
}

void ZemlinAppEntersForegroundEvent::Describe(TypeBuilder<ZemlinAppEntersForegroundEvent>& type) {
    type.Namespace(NAMESPACE).Base<AppEntersForegroundEvent>();
}

void ZemlinAppLeavesForegroundEvent::Describe(TypeBuilder<ZemlinAppLeavesForegroundEvent>& type) {
    // Entering the foreground builds on AppEntersForegroundEvent, while leaving builds on
    // ZemlinBaseSessionEvent. Both chains end in BaseSessionEvent, so both records carry
    // session_no, session_delta and event_no.
    type.Namespace(NAMESPACE).Base<ZemlinBaseSessionEvent>();
}

void ZemlinAccountCreatedEvent::Describe(TypeBuilder<ZemlinAccountCreatedEvent>& type) {
    type.Namespace(NAMESPACE).Base<AccountCreatedEvent>();
    // Adds the shared account fields after the namespace and base are set. The device id and
    // sampling key are not listed, because DeviceAccountEvent already describes them.
    DescribeAccountEvent(type);
}

void ZemlinClientUpdatedEvent::Describe(TypeBuilder<ZemlinClientUpdatedEvent>& type) {
    type.Namespace(NAMESPACE).Base<ClientUpdatedEvent>();
    DescribeAccountEvent(type);
}

namespace Integration {

void DeviceInfoEvent::Describe(TypeBuilder<DeviceInfoEvent>& type) {
    using Event = DeviceInfoEvent;
    // The eleven values shared with zemlin::DeviceInfoEvent keep the same keys and limits, so both
    // records can be read alike; change them in both places. This one adds platform_config,
    // performance_level, gpu_score and online_settings_locale.
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("DeviceOS", &Event::DeviceOS, SerializedAsAttribute{"platform"}, SerializedSizeLimitAttribute{36})
        .Field("DevicePlatformConfig", &Event::DevicePlatformConfig, SerializedAsAttribute{"platform_config"},
               SerializedSizeLimitAttribute{20, true})
        .Field("Device", &Event::Device, SerializedAsAttribute{"device"}, SerializedSizeLimitAttribute{72})
        .Field("DeviceID", &Event::DeviceID, SerializedAsAttribute{"device_id"},
               SerializedSizeLimitAttribute{DeviceAccountEvent::DEVICE_ID_SIZE_LIMIT})
        .Field("Language", &Event::Language, SerializedAsAttribute{"os_language"}, SerializedSizeLimitAttribute{3})
        .Field("PerformanceLevel", &Event::PerformanceLevel, SerializedAsAttribute{"performance_level"})
        .Field("ScreenHeight", &Event::ScreenHeight, SerializedAsAttribute{"screen_height"})
        .Field("ScreenWidth", &Event::ScreenWidth, SerializedAsAttribute{"screen_width"})
        .Field("ScreenPPI", &Event::ScreenPPI, SerializedAsAttribute{"screen_ppi"})
        .Field("Gpu", &Event::Gpu, SerializedAsAttribute{"gpu"}, SerializedSizeLimitAttribute{40})
        .Field("GpuScore", &Event::GpuScore, SerializedAsAttribute{"gpu_score"})
        .Field("CpuTreads", &Event::CpuTreads, SerializedAsAttribute{"cpu_threads"})
        .Field("CpuFrequencey", &Event::CpuFrequencey, SerializedAsAttribute{"cpu_frequency"})
        .Field("SystemMemory", &Event::SystemMemory, SerializedAsAttribute{"system_memory"})
        .Field("OnlineSettingsLocale", &Event::OnlineSettingsLocale, SerializedAsAttribute{"online_settings_locale"},
               SerializedSizeLimitAttribute{6});
}

// Takes no flag for leaving out the stamps, unlike zemlin::DeviceInfoEvent. CloudSaveEvent derives
// from this class, so the device values are gathered anew for each cloud save event.
DeviceInfoEvent::DeviceInfoEvent() {
    const SystemFacts& facts = SystemFacts::Current();
    const zemlin::DeviceInfo& device = zemlin::DeviceInfo::Instance();
    // The hooks are static members of BaseSessionEvent, whose constructor has already given the
    // unset ones their defaults. Calling them before any event was made would miss that step.
    DeviceOS = TextOrNone(GetOperatingSystem());
    Device = TextOrNone(GetDeviceModel());
    DeviceID = TextOrNone(GetDeviceID());
    Language = TextOrNone(GetISOThreeLetterLanguageCode());
    // Recorded as the enumerator's number, so the order of the performance levels is part of the
    // data.
    PerformanceLevel = static_cast<std::int32_t>(device.performanceLevel());
    ScreenHeight = Display::Height();
    ScreenWidth = Display::Width();
    // Drops the fraction, as the other device record does, so the two agree for the same screen.
    ScreenPPI = static_cast<std::int32_t>(ScreenDpi());
    // Needs the full qualification: inside this namespace a bare DeviceInfoEvent means this class.
    // Sharing the helper keeps GPU names identical in both records.
    Gpu = zemlin::DeviceInfoEvent::TrimmedGpuName(facts.gpuName);
    GpuScore = device.gpuScore;
    CpuTreads = facts.processorCount;
    CpuFrequencey = facts.processorFrequency;
    SystemMemory = facts.memoryMegabytes;
    // Comes from a different call than Language and has its own limit, 6 against 3, so neither can
    // stand in for the other.
    OnlineSettingsLocale = DeviceUtility::GetLocale();
}

}  // namespace Integration

void DevSessionStartedEvent::Describe(TypeBuilder<DevSessionStartedEvent>& type) {
    // Of the four fields only Branch has a size limit, and it passes true as its second argument.
    // OnlineSettings is described without any limit.
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("OnlineSettings", &DevSessionStartedEvent::OnlineSettings, SerializedAsAttribute{"online_settings"})
        .Field("Branch", &DevSessionStartedEvent::Branch, SerializedAsAttribute{"svn_branch"},
               SerializedSizeLimitAttribute{256, true})
        .Field("Revision", &DevSessionStartedEvent::Revision, SerializedAsAttribute{"svn_revision"})
        .Field("Modifications", &DevSessionStartedEvent::Modifications, SerializedAsAttribute{"local_modifications"});
}

void JoinedABTestEvent::Describe(TypeBuilder<JoinedABTestEvent>& type) {
    // The tag may have up to 16 characters, which matters when a new test is named. SegmentIndex
    // identifies the player's group by number alone.
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("Tag", &JoinedABTestEvent::Tag, SerializedAsAttribute{"test_tag"}, SerializedSizeLimitAttribute{16})
        .Field("SegmentIndex", &JoinedABTestEvent::SegmentIndex, SerializedAsAttribute{"segment_index"});
}

void JoinedSampleEvent::Describe(TypeBuilder<JoinedSampleEvent>& type) {
    using Event = JoinedSampleEvent;
    // Keys and members don't always match in spelling: HighScore is written as "highscore", in one
    // word, the same key that the session start event uses.
    type.Namespace(NAMESPACE)
        .Base<ZemlinBaseSessionEvent>()
        .Field("Source", &Event::Source, SerializedAsAttribute{"source"})
        .Field("SourceId", &Event::SourceId, SerializedAsAttribute{"source_id"})
        .Field("AggregatedDataCompleteness", &Event::AggregatedDataCompleteness,
               SerializedAsAttribute{"aggregated_data_completeness"}, SerializedSizeLimitAttribute{8})
        .Field("DaysPlayed", &Event::DaysPlayed, SerializedAsAttribute{"days_played"})
        .Field("SessionCount", &Event::SessionCount, SerializedAsAttribute{"session_count"})
        .Field("KeysBalance", &Event::KeysBalance, SerializedAsAttribute{"keys_balance"})
        .Field("KeysReceived", &Event::KeysReceived, SerializedAsAttribute{"keys_received"})
        .Field("CoinsBalance", &Event::CoinsBalance, SerializedAsAttribute{"coins_balance"})
        .Field("CoinsReceived", &Event::CoinsReceived, SerializedAsAttribute{"coins_received"})
        .Field("MissingKeysCount", &Event::MissingKeysCount, SerializedAsAttribute{"missing_keys_count"})
        .Field("MissingCoinsCount", &Event::MissingCoinsCount, SerializedAsAttribute{"missing_coins_count"})
        .Field("HighScore", &Event::HighScore, SerializedAsAttribute{"highscore"});
}

// The last nine parameters are all std::int32_t, so swapping two of them, such as keysBalance and
// coinsBalance, compiles without complaint. Their order follows the order of the fields in
// Describe, which helps when checking a call.
JoinedSampleEvent::JoinedSampleEvent(JoinedSampleSource source, std::int64_t sourceId,
                                     std::string aggregatedDataCompleteness, std::int32_t daysPlayed,
                                     std::int32_t sessionCount, std::int32_t keysBalance, std::int32_t keysReceived,
                                     std::int32_t coinsBalance, std::int32_t coinsReceived,
                                     std::int32_t missingKeysCount, std::int32_t missingCoinsCount,
                                     std::int32_t highscore)
    : Source(static_cast<std::int32_t>(source)),
      SourceId(sourceId),
      AggregatedDataCompleteness(std::move(aggregatedDataCompleteness)),
      DaysPlayed(daysPlayed),
      SessionCount(sessionCount),
      KeysBalance(keysBalance),
      KeysReceived(keysReceived),
      CoinsBalance(coinsBalance),
      CoinsReceived(coinsReceived),
      MissingKeysCount(missingKeysCount),
      MissingCoinsCount(missingCoinsCount),
      HighScore(highscore) {}

}  // namespace zemlin
