#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/pipeline/AnalyticsEvent.h"

namespace zemlin {

/// An event inside a session: which session, how many seconds into it, and its number in it.
///
/// The numbers come from hooks that the analytics integration installs; an event draws its number when it is made,
/// so events are numbered in the order in which they are made. The device hooks have defaults of their own.
class BaseSessionEvent : public AnalyticsEvent {
public:
    static void Describe(TypeBuilder<BaseSessionEvent>& type);

    static inline constinit Delegate<std::int32_t()> GetSessionID;
    static inline constinit Delegate<std::int32_t()> GetSessionDelta;
    static inline constinit Delegate<std::int32_t()> GetIncrementedSessionEventNumber;
    static inline constinit Delegate<std::string()> GetDeviceID;
    static inline constinit Delegate<std::string()> GetOperatingSystem;
    static inline constinit Delegate<std::string()> GetDeviceModel;
    static inline constinit Delegate<std::string()> GetISOThreeLetterLanguageCode;

    /// Gives each device hook that is not set its default. Runs before the first event is made.
    static void InstallClassDefaults();
    /// Base64 of the SHA-256 digest of the device's identifier in UTF-16 little-endian: 44 characters. None for a
    /// device without an identifier.
    static std::string GetDeviceIDDefault();
    static std::string HashDeviceIdentifier(const std::string& identifier);

    BaseSessionEvent() : BaseSessionEvent(true) {}
    explicit BaseSessionEvent(bool initializeValues);
    /// Made now, but dated `eventTime`, for something that happened earlier.
    BaseSessionEvent(DateTime eventTime, std::int32_t sessionDelta) : BaseSessionEvent(true, eventTime, sessionDelta) {}
    BaseSessionEvent(bool initializeValues, DateTime eventTime, std::int32_t sessionDelta);

    virtual std::int32_t SessionId() const { return _sessionID; }
    virtual std::int32_t SessionEventId() const { return _sessionEventID; }
    std::int32_t SessionDelta() const { return _sessionDelta; }

private:
    std::int32_t _sessionID = 0;
    std::int32_t _sessionDelta = 0;
    std::int32_t _sessionEventID = 0;
};

/// The start of a session. Making one opens the new session, whose next event is numbered 0.
class SessionStartedEvent : public AnalyticsEvent {
public:
    static void Describe(TypeBuilder<SessionStartedEvent>& type);

    static inline constinit Delegate<std::int32_t()> GetIncrementedSessionID;

    SessionStartedEvent();

    std::string EventName() const override { return "session_started"; }
    virtual std::int32_t SessionId() const { return _sessionID; }

private:
    std::int32_t _sessionID = 0;
};

class AppEntersForegroundEvent : public BaseSessionEvent {
public:
    static void Describe(TypeBuilder<AppEntersForegroundEvent>& type) { type.Base<BaseSessionEvent>(); }
    std::string EventName() const override { return "app_enters_foreground"; }
};

class AppLeavesForegroundEvent : public BaseSessionEvent {
public:
    static void Describe(TypeBuilder<AppLeavesForegroundEvent>& type) { type.Base<BaseSessionEvent>(); }
    using BaseSessionEvent::BaseSessionEvent;
    AppLeavesForegroundEvent() = default;
    std::string EventName() const override { return "app_leaves_foreground"; }
};

/// What an account or a client update says of the device: its hashed id and the player's sampling key.
class DeviceAccountEvent : public BaseSessionEvent {
public:
    static void Describe(TypeBuilder<DeviceAccountEvent>& type);
    static constexpr int DEVICE_ID_SIZE_LIMIT = 44;

    DeviceAccountEvent();

    const std::optional<std::string>& DeviceID() const { return _deviceID; }
    float SamplingKey() const { return _samplingKey; }

private:
    std::optional<std::string> _deviceID;
    float _samplingKey = 0;
};

class AccountCreatedEvent : public DeviceAccountEvent {
public:
    static void Describe(TypeBuilder<AccountCreatedEvent>& type) { type.Base<DeviceAccountEvent>(); }
    std::string EventName() const override { return "account_created"; }
};

class ClientUpdatedEvent : public DeviceAccountEvent {
public:
    static void Describe(TypeBuilder<ClientUpdatedEvent>& type) { type.Base<DeviceAccountEvent>(); }
    std::string EventName() const override { return "client_updated"; }
};

/// The device as the engine describes it.
class DeviceInfoEvent : public BaseSessionEvent {
public:
    static void Describe(TypeBuilder<DeviceInfoEvent>& type);

    /// The session stamps only when `initializeParentValues`; the device's values always.
    explicit DeviceInfoEvent(bool initializeParentValues = true);

    /// The device's values alone, with no stamps.
    static std::string GetDeviceInfoJson();
    /// "adreno530" for "Adreno (TM) 530": lower case, without trademarks, letters and digits only.
    static std::string TrimmedGpuName(const std::string& name);

    std::string EventName() const override { return "device_info"; }

    std::optional<std::string> DeviceOS;
    std::optional<std::string> Device;
    std::optional<std::string> DeviceID;
    std::optional<std::string> Language;
    std::int32_t ScreenHeight = 0;
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenPPI = 0;
    std::string Gpu;
    std::int32_t CpuTreads = 0;
    std::int32_t CpuFrequencey = 0;  ///< MHz; 0 when the device doesn't tell.
    std::int32_t SystemMemory = 0;   ///< MB.
};

}  // namespace zemlin
