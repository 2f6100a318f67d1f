/*
 * Stamps events with their place in a session and collects what the device says of itself. Values
 * come through static hooks: the base constructor first fills the empty device hooks with
 * defaults, then reads the session hooks, and derived constructors call the device hooks after
 * that. Making an event therefore has an effect, since it draws the next event number, and making
 * a session start event moves on to a new session. A device record can also be made without
 * stamps, for its JSON alone.
 */
#include "analytics/events/SessionEvents.h"

#include <cstring>

#include "engine/platform/SystemFacts.h"
#include "engine/platform/codecs/Digest.h"
#include "engine/render/Display.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/text/Unicode.h"
#include "net/device/DeviceFacts.h"
#include "net/device/Native.h"
#include "storage/json/JsonApi.h"
#include "storage/json/JsonAttributes.h"

namespace zemlin {

ENGINE_REGISTER(BaseSessionEvent);
ENGINE_REGISTER(SessionStartedEvent);
ENGINE_REGISTER(AppEntersForegroundEvent);
ENGINE_REGISTER(AppLeavesForegroundEvent);
ENGINE_REGISTER(DeviceAccountEvent);
ENGINE_REGISTER(AccountCreatedEvent);
ENGINE_REGISTER(ClientUpdatedEvent);
ENGINE_REGISTER(DeviceInfoEvent);

namespace {

constexpr const char* NAMESPACE = "Quex.Components.Analytics";

// The hook is taken by reference so that the assignment reaches the static member. The function's
// type is a template parameter because both lambdas and function pointers are passed.
template <class Hook, class Function>
void SetIfEmpty(Hook& hook, Function function) {
    // A hook that was set beforehand wins, and running this again changes nothing. That matters
    // because each event's constructor comes through here.
    if (!hook) {
        hook = function;
    }
}

}  // namespace

void BaseSessionEvent::Describe(TypeBuilder<BaseSessionEvent>& type) {
    type.Namespace(NAMESPACE)
        .Base<AnalyticsEvent>()
        .Field("_sessionID", &BaseSessionEvent::_sessionID, SerializeField(), SerializedAsAttribute{"session_no"})
        .Field("_sessionDelta", &BaseSessionEvent::_sessionDelta, SerializeField(),
               SerializedAsAttribute{"session_delta"})
        .Field("_sessionEventID", &BaseSessionEvent::_sessionEventID, SerializeField(),
               SerializedAsAttribute{"event_no"});
}

// Covers the device hooks only. The session id, session delta and event number hooks get no
// default and have to be installed before a stamped event is made.
void BaseSessionEvent::InstallClassDefaults() {
    SetIfEmpty(GetDeviceID, &GetDeviceIDDefault);
    // The lambda reads the facts when the hook is called, not when it is installed.
    SetIfEmpty(GetOperatingSystem, [] { return SystemFacts::Current().operatingSystem; });
    SetIfEmpty(GetDeviceModel, [] { return SystemFacts::Current().deviceModel; });
    SetIfEmpty(GetISOThreeLetterLanguageCode, &Native::Locale::GetISOThreeLetterLanguageCode);
}

std::string BaseSessionEvent::GetDeviceIDDefault() {
    return HashDeviceIdentifier(SystemFacts::Current().deviceId);
}

std::string BaseSessionEvent::HashDeviceIdentifier(const std::string& identifier) {
    // Hashing an empty identifier would give every such device the same plausible id. An empty
    // result lets callers record no id at all.
    if (identifier.empty()) {
        return {};
    }
    const std::u16string units = Unicode::ToUtf16(identifier);
    Bytes littleEndian;
    littleEndian.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        // Low byte first, whatever the byte order of the machine: "A" (0x0041) becomes 41 00.
        // Changing the order or the encoding would give every device a new id.
        littleEndian.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        littleEndian.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    // A digest of 32 bytes makes 44 characters: 30 bytes give 40, and the last 2 give 4 more with
    // padding. That is exactly DEVICE_ID_SIZE_LIMIT.
    return EncodeBase64(Digest::Of(DigestKind::Sha256, littleEndian));
}

BaseSessionEvent::BaseSessionEvent(bool initializeValues) : AnalyticsEvent(initializeValues) {
    // Stands outside the condition because DeviceInfoEvent calls the device hooks even when it is
    // made without stamps.
    InstallClassDefaults();
    if (initializeValues) {
        _sessionID = GetSessionID();
        // Drawn even if the event is later thrown away, which leaves a gap in the numbering.
        // Without initializeValues nothing is drawn and the stamps stay 0.
        _sessionEventID = GetIncrementedSessionEventNumber();
        _sessionDelta = GetSessionDelta();
    }
}

BaseSessionEvent::BaseSessionEvent(bool initializeValues, DateTime eventTime, std::int32_t sessionDelta)
    : AnalyticsEvent(initializeValues, eventTime) {
    InstallClassDefaults();
    if (initializeValues) {
        _sessionID = GetSessionID();
        _sessionEventID = GetIncrementedSessionEventNumber();
        // The caller's delta goes with the earlier event time, but the number is still the next
        // one. After event 7, an event dated before it gets 8, so order by number and order by
        // time can differ.
        _sessionDelta = sessionDelta;
    }
}

void SessionStartedEvent::Describe(TypeBuilder<SessionStartedEvent>& type) {
    // Rests on AnalyticsEvent, so a session start has no session_delta or event_no. The key
    // session_no matches the one in BaseSessionEvent, which lets the two be joined.
    type.Namespace(NAMESPACE).Base<AnalyticsEvent>().Field("_sessionID", &SessionStartedEvent::_sessionID,
                                                           SerializeField(), SerializedAsAttribute{"session_no"});
}

// Make one per session, and before the session's other events, which read the current id.
SessionStartedEvent::SessionStartedEvent() : _sessionID(GetIncrementedSessionID()) {}

void DeviceAccountEvent::Describe(TypeBuilder<DeviceAccountEvent>& type) {
    type.Namespace(NAMESPACE)
        .Base<BaseSessionEvent>()
        .Field("_deviceID", &DeviceAccountEvent::_deviceID, SerializeField(), SerializedAsAttribute{"device_id"},
               SerializedSizeLimitAttribute{DEVICE_ID_SIZE_LIMIT})
        .Field("_samplingKey", &DeviceAccountEvent::_samplingKey, SerializeField(),
               SerializedAsAttribute{"sampling_key"});
}

DeviceAccountEvent::DeviceAccountEvent() : _samplingKey(GetSamplingKey()) {
    // Leaves the id unset rather than empty when the device has none.
    if (std::string id = GetDeviceID(); !id.empty()) {
        _deviceID = std::move(id);
    }
}

void DeviceInfoEvent::Describe(TypeBuilder<DeviceInfoEvent>& type) {
    type.Namespace(NAMESPACE)
        .Base<BaseSessionEvent>()
        .Field("DeviceOS", &DeviceInfoEvent::DeviceOS, SerializedAsAttribute{"platform"},
               SerializedSizeLimitAttribute{36})
        .Field("Device", &DeviceInfoEvent::Device, SerializedAsAttribute{"device"}, SerializedSizeLimitAttribute{72})
        .Field("DeviceID", &DeviceInfoEvent::DeviceID, SerializedAsAttribute{"device_id"},
               SerializedSizeLimitAttribute{DeviceAccountEvent::DEVICE_ID_SIZE_LIMIT})
        .Field("Language", &DeviceInfoEvent::Language, SerializedAsAttribute{"os_language"},
               SerializedSizeLimitAttribute{3})
        .Field("ScreenHeight", &DeviceInfoEvent::ScreenHeight, SerializedAsAttribute{"screen_height"})
        .Field("ScreenWidth", &DeviceInfoEvent::ScreenWidth, SerializedAsAttribute{"screen_width"})
        .Field("ScreenPPI", &DeviceInfoEvent::ScreenPPI, SerializedAsAttribute{"screen_ppi"})
        .Field("Gpu", &DeviceInfoEvent::Gpu, SerializedAsAttribute{"gpu"}, SerializedSizeLimitAttribute{40})
        .Field("CpuTreads", &DeviceInfoEvent::CpuTreads, SerializedAsAttribute{"cpu_threads"})
        .Field("CpuFrequencey", &DeviceInfoEvent::CpuFrequencey, SerializedAsAttribute{"cpu_frequency"})
        .Field("SystemMemory", &DeviceInfoEvent::SystemMemory, SerializedAsAttribute{"system_memory"});
}

namespace {

std::optional<std::string> TextOrNone(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

}  // namespace

DeviceInfoEvent::DeviceInfoEvent(bool initializeParentValues) : BaseSessionEvent(initializeParentValues) {
    const SystemFacts& facts = SystemFacts::Current();
    // Goes through the hook instead of reading the facts directly, so a replacement hook takes
    // effect here as well.
    DeviceOS = TextOrNone(GetOperatingSystem());
    Device = TextOrNone(GetDeviceModel());
    DeviceID = TextOrNone(GetDeviceID());
    Language = TextOrNone(GetISOThreeLetterLanguageCode());
    ScreenHeight = Display::Height();
    ScreenWidth = Display::Width();
    // The cast drops any fraction instead of rounding.
    ScreenPPI = static_cast<std::int32_t>(ScreenDpi());
    Gpu = TrimmedGpuName(facts.gpuName);
    CpuTreads = facts.processorCount;
    CpuFrequencey = facts.processorFrequency;
    SystemMemory = facts.memoryMegabytes;
}

std::string DeviceInfoEvent::GetDeviceInfoJson() {
    // Passing false keeps this call from using up an event number. If serializing yields nothing,
    // the result is an empty string.
    return JsonApi::Serialize(DeviceInfoEvent(false)).value_or("");
}

std::string DeviceInfoEvent::TrimmedGpuName(const std::string& name) {
    // Lower case comes first because the pattern is in lower case. The mark has to go before the
    // filter below, which would strip just the brackets and leave "adrenotm530".
    std::string trimmed = Text::Replace(Text::ToLower(name), "(tm)", "");
    // Compares with ASCII ranges, so the result doesn't depend on the locale. Spaces, hyphens and
    // non-ASCII bytes all go: "GPU-X 12" ends as "gpux12".
    std::erase_if(trimmed, [](char c) { return !((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')); });
    return trimmed;
}

}  // namespace zemlin
