/*
 * Stamps events with an id, a user, a game version and a time, and maps these four fields to their
 * JSON keys. Both constructors lead to the same stamping step, which asks the installed hooks, and
 * differ only in the moment they pass to it.
 */
#include "analytics/pipeline/AnalyticsEvent.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>
#include <unistd.h>

#include "analytics/pipeline/AnalyticsManager.h"
#include "engine/runtime/text/Format.h"
#include "storage/json/JsonAttributes.h"

namespace zemlin {
namespace {

/// The class's own name, without its namespaces.
std::string TypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence the deleter. If demangling fails, the raw
    // name is used.
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    const std::string name = status == 0 ? demangled.get() : type.name();
    // Cuts after the last "::", so "zemlin::SessionStartedEvent" gives "SessionStartedEvent".
    const std::size_t last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

}  // namespace

ENGINE_REGISTER(AnalyticsEvent);

void AnalyticsEvent::Describe(TypeBuilder<AnalyticsEvent>& type) {
    // The extra true on the version's limit marks the field whose excess length drops the event
    // instead of cutting the text.
    type.Field("_userID", &AnalyticsEvent::_userID, SerializeField(), SerializedAsAttribute{"uid"},
               SerializedSizeLimitAttribute{USER_ID_SIZE_LIMIT})
        .Field("_eventID", &AnalyticsEvent::_eventID, SerializeField(), SerializedAsAttribute{"id"},
               SerializedSizeLimitAttribute{EVENT_ID_SIZE_LIMIT})
        .Field("_gameVersion", &AnalyticsEvent::_gameVersion, SerializeField(), SerializedAsAttribute{"client_version"},
               SerializedSizeLimitAttribute{GAME_VERSION_SIZE_LIMIT, true})
        .Field("_eventTime", &AnalyticsEvent::_eventTime, SerializeField(), SerializedAsAttribute{"created_at"});
}

AnalyticsEvent::AnalyticsEvent(bool initializeValues) {
    if (initializeValues) {
        Stamp(GetEventTime());
    }
}

AnalyticsEvent::AnalyticsEvent(bool initializeValues, DateTime eventTime) {
    if (initializeValues) {
        Stamp(eventTime);
    }
}

void AnalyticsEvent::Stamp(DateTime eventTime) {
    _eventID = NewGuid().ToString();
    _userID = GetUserID();
    _gameVersion = GetGameVersion();
    _eventTime = GetTimeText(eventTime);
}

std::string AnalyticsEvent::ToString() const {
    // The class is polymorphic, so typeid yields the type of the actual event and not this base.
    return Format("{0} for user {1}", TypeName(typeid(*this)), UserId());
}

DateTime AnalyticsEvent::GetEventTime() {
    // A start at 10:00:00 and 90000 ticks give 10:01:30, even if the wall clock was changed in
    // between.
    return GetDeviceStartupTime() +
           Duration::Milliseconds(static_cast<double>(AnalyticsManager::GetMsTicksSinceDeviceStartup()));
}

Guid AnalyticsEvent::NewGuid() {
    constexpr std::uint8_t VERSION_4 = 0x40;
    constexpr std::uint8_t VARIANT = 0x80;
    Guid::Octets octets{};
    // Any result but 0 means that the octets were not filled.
    if (getentropy(octets.data(), octets.size()) != 0) {
        return Guid::Generate();  // No system source: the engine's will do.
    }
    // The upper four bits of octet 6 become the version, so 0xAB turns into 0x4B; the top two bits
    // of octet 8 become the variant, so 0xFF turns into 0xBF. The other 122 bits stay random.
    octets[6] = (octets[6] & 0x0F) | VERSION_4;
    octets[8] = (octets[8] & 0x3F) | VARIANT;
    return Guid(octets);
}

std::string AnalyticsEvent::GetTimeText(DateTime utc) {
    // The Z is written without any conversion, so the caller must pass UTC. Padding keeps the
    // width fixed: 7 ms are written as 007.
    return Format("{0:0000}-{1:00}-{2:00}T{3:00}:{4:00}:{5:00}.{6:000}Z", utc.Year(), utc.Month(), utc.Day(),
                  utc.Hour(), utc.Minute(), utc.Second(), utc.Millisecond());
}

}  // namespace zemlin
