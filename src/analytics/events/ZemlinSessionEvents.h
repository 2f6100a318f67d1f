#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

#include "analytics/events/SessionEvents.h"

namespace zemlin {

/// What listeners learn of each event that the game posted.
class IZemlinBaseEvent {
public:
    virtual ~IZemlinBaseEvent() = default;
    virtual const std::string& UserId() const = 0;
    virtual const std::string& EventId() const = 0;
    virtual std::int32_t SessionId() const = 0;
    virtual std::int32_t SessionEventId() const = 0;
};

/// One of the game's own events over one of the generic ones.
template <class Base>
class ZemlinEvent : public Base, public IZemlinBaseEvent {
public:
    using Base::Base;

    const std::string& UserId() const override { return Base::UserId(); }
    const std::string& EventId() const override { return Base::EventId(); }
    std::int32_t SessionId() const override { return Base::SessionId(); }
    /// A session's start has no number within a session: -1.
    std::int32_t SessionEventId() const override {
        if constexpr (std::derived_from<Base, BaseSessionEvent>) {
            return Base::SessionEventId();
        } else {
            return -1;
        }
    }
};

/// The base of the game's events within a session.
class ZemlinBaseSessionEvent : public ZemlinEvent<BaseSessionEvent> {
public:
    static void Describe(TypeBuilder<ZemlinBaseSessionEvent>& type);
    using ZemlinEvent::ZemlinEvent;
};

/// A session's start, with what the player holds at it.
class ZemlinSessionStartedEvent : public ZemlinEvent<SessionStartedEvent> {
public:
    static void Describe(TypeBuilder<ZemlinSessionStartedEvent>& type);

    std::int64_t HighScore = 0;
    std::int64_t CoinBalance = 0;
    std::int64_t KeyBalance = 0;
};

class ZemlinAppEntersForegroundEvent : public ZemlinEvent<AppEntersForegroundEvent> {
public:
    static void Describe(TypeBuilder<ZemlinAppEntersForegroundEvent>& type);
};

class ZemlinAppLeavesForegroundEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<ZemlinAppLeavesForegroundEvent>& type);
    using ZemlinBaseSessionEvent::ZemlinBaseSessionEvent;
    ZemlinAppLeavesForegroundEvent() = default;
    std::string EventName() const override { return "app_leaves_foreground"; }
};

/// What an account's creation and a client's update add: the publisher's id of the player and the first start.
template <class Base>
class ZemlinAccountEvent : public ZemlinEvent<Base> {
public:
    static constexpr int TARVO_USER_ID_SIZE_LIMIT = 36;

    ZemlinAccountEvent(std::string tarvoUserID, DateTime firstStartupAt)
        : TarvoUserID(std::move(tarvoUserID)), FirstStartupAt(AnalyticsEvent::GetTimeText(firstStartupAt)) {}

    std::string TarvoUserID;
    std::string FirstStartupAt;
};

class ZemlinAccountCreatedEvent : public ZemlinAccountEvent<AccountCreatedEvent> {
public:
    static void Describe(TypeBuilder<ZemlinAccountCreatedEvent>& type);
    using ZemlinAccountEvent::ZemlinAccountEvent;
    const std::string& TarvoId() const { return TarvoUserID; }
};

class ZemlinClientUpdatedEvent : public ZemlinAccountEvent<ClientUpdatedEvent> {
public:
    static void Describe(TypeBuilder<ZemlinClientUpdatedEvent>& type);
    using ZemlinAccountEvent::ZemlinAccountEvent;
};

namespace Integration {

/// The device as the game reports it, with its performance rating and the locale of its online settings. Posted
/// whenever one of the values that the game keeps of it has changed.
class DeviceInfoEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<DeviceInfoEvent>& type);
    static constexpr const char* PlatformConfig = "android";

    DeviceInfoEvent();

    std::string EventName() const override { return "device_info"; }
    std::int32_t GetPerformanceLevel() const { return PerformanceLevel; }

    std::optional<std::string> DeviceOS;
    std::string DevicePlatformConfig = PlatformConfig;
    std::optional<std::string> Device;
    std::optional<std::string> DeviceID;
    std::optional<std::string> Language;
    std::int32_t PerformanceLevel = 0;  ///< Low 0, Medium 1, High 2.
    std::int32_t ScreenHeight = 0;
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenPPI = 0;
    std::string Gpu;
    std::int32_t GpuScore = 0;
    std::int32_t CpuTreads = 0;
    std::int32_t CpuFrequencey = 0;  ///< MHz; 0 when the device doesn't tell.
    std::int32_t SystemMemory = 0;   ///< MB.
    std::string OnlineSettingsLocale;
};

}  // namespace Integration

/// A development build's session start. Nothing posts it.
class DevSessionStartedEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<DevSessionStartedEvent>& type);

    DevSessionStartedEvent() = default;
    DevSessionStartedEvent(std::string onlineSettings, std::string branch, std::int32_t revision,
                           std::int32_t modifications)
        : OnlineSettings(std::move(onlineSettings)),
          Branch(std::move(branch)),
          Revision(revision),
          Modifications(modifications) {}

    std::string EventName() const override { return "dev_session_started"; }

    std::string OnlineSettings;
    std::string Branch;
    std::int32_t Revision = 0;
    std::int32_t Modifications = 0;
};

class JoinedABTestEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<JoinedABTestEvent>& type);

    JoinedABTestEvent() = default;
    JoinedABTestEvent(std::string tag, std::int32_t segmentIndex) : Tag(std::move(tag)), SegmentIndex(segmentIndex) {}

    std::string EventName() const override { return "ab_test_segment_joined"; }

    std::string Tag;
    std::int32_t SegmentIndex = 0;
};

/// How a player came into the sample. Stored files use these numbers.
ENGINE_ENUM(JoinedSampleSource, Undefined = 0, SampleThreshold = 1);

/// The player's joining of the sample, with what was counted of the player before.
class JoinedSampleEvent : public ZemlinBaseSessionEvent {
public:
    static void Describe(TypeBuilder<JoinedSampleEvent>& type);

    JoinedSampleEvent() = default;
    JoinedSampleEvent(JoinedSampleSource source, std::int64_t sourceId, std::string aggregatedDataCompleteness,
                      std::int32_t daysPlayed, std::int32_t sessionCount, std::int32_t keysBalance,
                      std::int32_t keysReceived, std::int32_t coinsBalance, std::int32_t coinsReceived,
                      std::int32_t missingKeysCount, std::int32_t missingCoinsCount, std::int32_t highscore);

    std::string EventName() const override { return "joined_sample"; }

    std::int32_t Source = 0;
    std::int64_t SourceId = -1;
    std::string AggregatedDataCompleteness;
    std::int32_t DaysPlayed = 1;
    std::int32_t SessionCount = 0;
    std::int32_t KeysBalance = 0;
    std::int32_t KeysReceived = 0;
    std::int32_t CoinsBalance = 0;
    std::int32_t CoinsReceived = 0;
    std::int32_t MissingKeysCount = 0;
    std::int32_t MissingCoinsCount = 0;
    std::int32_t HighScore = 0;
};

}  // namespace zemlin
