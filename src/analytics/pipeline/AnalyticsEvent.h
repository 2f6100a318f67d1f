#pragma once

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The base of every event of the game's own analytics: who, which event, which version of the game, and when.
///
/// The stamps come from hooks that the manager installs when it is made, so an event may only be made after the
/// manager. Each subclass adds its fields after its parent's, each with its JSON key; some texts have a size limit,
/// past which they are cut or, where marked, keep the event from being written at all.
class AnalyticsEvent {
public:
    static void Describe(TypeBuilder<AnalyticsEvent>& type);

    static constexpr int USER_ID_SIZE_LIMIT = 36;
    static constexpr int EVENT_ID_SIZE_LIMIT = 36;
    static constexpr int GAME_VERSION_SIZE_LIMIT = 12;  ///< A longer version keeps the event from being written.

    // Installed by their owners; none has a default.
    static inline constinit Delegate<std::string()> GetGameVersion;
    static inline constinit Delegate<DateTime()> GetDeviceStartupTime;
    static inline constinit Delegate<std::string()> GetUserID;
    static inline constinit Delegate<float()> GetSamplingKey;

    /// Stamped now.
    AnalyticsEvent() : AnalyticsEvent(true) {}
    /// Left empty unless `initializeValues`, for a reader to fill.
    explicit AnalyticsEvent(bool initializeValues);
    AnalyticsEvent(bool initializeValues, DateTime eventTime);
    virtual ~AnalyticsEvent() = default;

    /// "SessionStartedEvent for user 0f8f…".
    virtual std::string ToString() const;
    virtual const std::string& UserId() const { return _userID; }
    virtual const std::string& EventId() const { return _eventID; }
    /// The name of the event on the wire: "session_started".
    virtual std::string EventName() const = 0;
    const std::string& GameVersion() const { return _gameVersion; }
    const std::string& EventTime() const { return _eventTime; }

    /// The event clock, which follows the device's tick counter from the moment the manager was made.
    static DateTime GetEventTime();
    /// "2026-03-01T09:05:07.042Z".
    static std::string GetTimeText(DateTime utc);
    /// A random id for an event or a user, from the system's own source. It never draws on the game's random numbers,
    /// so a run plays the same whatever its analytics posts.
    static Guid NewGuid();

protected:
    /// For an event that speaks for another user than the manager's.
    void SetUserId(std::string userId) { _userID = std::move(userId); }

private:
    void Stamp(DateTime eventTime);

    std::string _userID;
    std::string _eventID;
    std::string _gameVersion;
    std::string _eventTime;
};

/// The envelope in which an event is stored and sent: {"name": …, "event": {…}}.
template <class T>
struct TransferEvent {
    static void Describe(TypeBuilder<TransferEvent>& type) {
        type.Field("name", &TransferEvent::name).Field("event", &TransferEvent::eventData);
    }

    const T& GetEventData() const { return eventData; }

    std::string name;
    T eventData;
};

}  // namespace zemlin
