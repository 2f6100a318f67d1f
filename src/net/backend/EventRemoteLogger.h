#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Threads.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Routine.h"
#include "storage/json/JsonNodes.h"

namespace zemlin {

/// Gathers analytics events in sessions, writes them to a file at each pause, and posts the files to the backend from
/// another thread. A file is deleted once it is delivered, or never can be. Main thread only.
class EventRemoteLogger : public Object {
public:
    struct Event {
        static void Describe(TypeBuilder<Event>& type);

        std::string Name;
        JsonDict Stats;
        DateTime TimeStamp;
    };

    /// The content of one file.
    struct Session {
        static void Describe(TypeBuilder<Session>& type);

        Guid SessionId;
        std::string DeviceId;
        DateTime StopTimeStamp;     ///< The smallest date while the session runs.
        std::vector<Event> Events;  ///< Since the session's previous file.
        DateTime StartTimeStamp;
        int Aborted = 0;  ///< 1 if the player has left the sample.
    };

    static constexpr const char* FOLDER = "event_logs";
    static constexpr const char* API_POST_EVENTS_ROUTE = "api/v2/log";
    static constexpr std::size_t MAX_UNSENT_FILES = 25;

    static EventRemoteLogger& instance();

    void SetServiceInfo(const WebAddress& baseUri, int maximumSessionPauseInSeconds);
    /// The times are those of `Send`.
    void SendOnPause(bool enable, float maximumSendTime, float requestTimeWindow);

    /// Starts or continues a sampled player's session, and ends anybody else's.
    void CheckSessionRemoval();
    void StartSession();
    void Save();

    // These throw `InvalidOperationError` without a session.
    void LogEvent(const std::string& eventName, const ValueMap& parameters = {});
    std::string GetSessionJSON() const;

    /// Starts posting the files. Given a `maximumSendTime`, it blocks for at most that many seconds, and no request
    /// starts in the last `requestTimeWindow` of them.
    void Send(float maximumSendTime, float requestTimeWindow);
    RoutineHandle SendAsync(Callback<> onComplete = nullptr);
    bool isSending() const { return _sendIsRunning && *_sendIsRunning; }
    void CleanAndSend();
    void CleanupOldUnsentFiles();

    bool isPartOfSample = false;
    bool allowSending = false;
    bool allowSaving = false;

    engine::Event<> onPauseOrQuit;  ///< Before a sampled session is saved.
    engine::Event<> onResume;       ///< After a sampled session has started again.

private:
    static constexpr Duration _dataExpireTime = Duration::Days(28);

    EventRemoteLogger();

    void RenewIdentity();
    Routine SendRoutine(Callback<> onComplete);
    static std::optional<Guid> SessionIdIfWorthKeeping(const std::string& file, DateTime written);

    void OnPaused();
    void OnResumed();
    void OnQuit();
    void SaveSampledSession();

    Shared<Session> _session;
    Bytes _lastSavedData;
    std::string _lastSavedFilename;
    bool _didAddApplicationStateHandlers = false;
    std::optional<WebAddress> _loggingServiceUri;
    std::optional<std::string> _dataFolder;
    int _maximumSessionPauseInSeconds = 600;
    bool _sendOnPause = false;
    float _sendOnPauseMaximumSendTime = 0;
    float _sendOnPauseRequestTimeWindow = 0;

    // Of the latest send. Each has a flag of its own, so that starting one never revives one that was given up.
    Shared<std::atomic<bool>> _sendIsRunning;
    ThreadHandle _worker;
};

}  // namespace zemlin
