/*
 * Collects events in one session in memory and, when a sampled player pauses or quits, writes them
 * to a file named after the stop time. `Send` hands the list of files to an `EventUpload` on a
 * worker thread. A shared flag tells the main thread that the worker is done, and tells the worker
 * to give up. `StartSession` has to come before `LogEvent`, and `SetServiceInfo` before any `Send`
 * that `allowSending` lets through.
 */
#include "net/backend/EventRemoteLogger.h"

#include <algorithm>

#include "data/globals/Globals.h"
#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "foundation/application/ApplicationState.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "net/backend/EventUpload.h"
#include "net/backend/TarvoWebClient.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/AnalyticsSave.h"
#include "storage/files/FileUtil.h"
#include "storage/json/JsonApi.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {
namespace {

// Ties a file to its session, so that the trimming can drop a session as a whole.
struct SessionFileInfo {
    std::string File;
    Guid SessionId;
};

std::optional<std::string> MakeDataFolder() {
    try {
        const std::string folder = Paths::Combine(DeviceUtility::GetUserDataPath(), EventRemoteLogger::FOLDER);
        Files::CreateFolder(folder);
        return folder;
    } catch (const InvalidOperationError&) {
        return std::nullopt;  // The device has no place for user data.
    }
}

void DeleteIfPossible(const std::string& file) {
    try {
        Files::Delete(file);
    } catch (const IoError&) {
        // The next cleaning tries again.
    }
}

EventUpload::Clock::time_point SecondsFromNow(float seconds) {
    using Clock = EventUpload::Clock;
    // The clock is a steady one, so a change of the device's time does not move the deadline.
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
}

}  // namespace

void EventRemoteLogger::Event::Describe(TypeBuilder<Event>& type) {
    type.Field("Name", &Event::Name).Field("Stats", &Event::Stats).Field("TimeStamp", &Event::TimeStamp);
}

// `SessionIdIfWorthKeeping` reads files back through this same description, so it has to go on
// matching the files that earlier runs left behind.
void EventRemoteLogger::Session::Describe(TypeBuilder<Session>& type) {
    type.Field("SessionId", &Session::SessionId)
        .Field("DeviceId", &Session::DeviceId)
        .Field("StopTimeStamp", &Session::StopTimeStamp)
        .Field("Events", &Session::Events)
        .Field("StartTimeStamp", &Session::StartTimeStamp)
        .Field("Aborted", &Session::Aborted);
}

EventRemoteLogger& EventRemoteLogger::instance() {
    // Never destroyed, so it can still be used while other static objects are torn down at exit.
    static EventRemoteLogger& logger = *new EventRemoteLogger();
    return logger;
}

EventRemoteLogger::EventRemoteLogger() : _dataFolder(MakeDataFolder()) {}

void EventRemoteLogger::SetServiceInfo(const WebAddress& baseUri, int maximumSessionPauseInSeconds) {
    _loggingServiceUri = ResolveEndpoint(baseUri, API_POST_EVENTS_ROUTE);
    _maximumSessionPauseInSeconds = maximumSessionPauseInSeconds;
}

void EventRemoteLogger::SendOnPause(bool enable, float maximumSendTime, float requestTimeWindow) {
    _sendOnPause = enable;
    _sendOnPauseMaximumSendTime = maximumSendTime;
    _sendOnPauseRequestTimeWindow = requestTimeWindow;
}

void EventRemoteLogger::CheckSessionRemoval() {
    if (isPartOfSample) {
        StartSession();
    } else {
        // Outside the sample, `Save` marks the session as aborted and then drops it.
        Save();
    }
}

void EventRemoteLogger::StartSession() {
    if (!_session) {
        _session = MakeShared<Session>();
        RenewIdentity();
    } else if (_session->StopTimeStamp != DateTime::Min()) {
        // Reads the stop time and marks the session as running again in one step. At the default
        // limit of 600, a pause of 599 seconds continues the session, while one of 600 gives it a
        // new id and start time.
        const Duration pause = CDateTime::UtcNow() - std::exchange(_session->StopTimeStamp, DateTime::Min());
        if (pause.InSeconds() >= _maximumSessionPauseInSeconds) {
            RenewIdentity();
        }
    }
    // `StartSession` runs at every resume, but the handlers must be added only once. `OnQuit`
    // removes them and clears the flag, so a later start adds them again.
    if (!std::exchange(_didAddApplicationStateHandlers, true)) {
        ApplicationState::quit().Add(this, &EventRemoteLogger::OnQuit);
        ApplicationState::paused().Add(this, &EventRemoteLogger::OnPaused);
        ApplicationState::resumed().Add(this, &EventRemoteLogger::OnResumed);
    }
}

void EventRemoteLogger::RenewIdentity() {
    _session->SessionId = Guid::Generate();
    _session->DeviceId = AnalyticsSave::flurryUserId();
    _session->StartTimeStamp = CDateTime::UtcNow();
}

void EventRemoteLogger::Save() {
    if (!_session || !_dataFolder) {
        return;
    }
    // Set even when saving is off, because `StartSession` measures the pause from it. It also has
    // to precede the serialization below, which writes it to the file.
    _session->StopTimeStamp = CDateTime::UtcNow();
    _session->Aborted = isPartOfSample ? 0 : 1;
    if (allowSaving) {
        // `TimeUtility` can parse this name back to a date, which is how cleaning and uploading
        // recognize a session file and how cleaning learns its age.
        const std::string name = TimeUtility::ToSortableNumber(_session->StopTimeStamp);
        Bytes json = ToBytes(GetSessionJSON());
        FileUtil::Save(Paths::Combine(*_dataFolder, name), json);
        // The name and the bytes are kept together, so that the next upload can post this file
        // from memory.
        _lastSavedFilename = name;
        _lastSavedData = std::move(json);
    }
    // The next file of the same session then holds only newer events. With saving off, the events
    // are simply discarded.
    _session->Events.clear();
    if (!isPartOfSample) {
        _session = nullptr;
    }
}

void EventRemoteLogger::LogEvent(const std::string& eventName, const ValueMap& parameters) {
    if (eventName.empty()) {
        throw ArgumentError("name parameter cannot be null.");
    }
    if (!_session) {
        throw InvalidOperationError("EventLogger.LogEvent: Session not started.");
    }
    // Stores a clone, so that later changes to the caller's values do not reach the event.
    _session->Events.push_back({eventName, JsonDict(Value(parameters).Clone()), CDateTime::UtcNow()});
}

std::string EventRemoteLogger::GetSessionJSON() const {
    if (!_session) {
        throw InvalidOperationError("EventLogger.GetSessionJSON: Session not started.");
    }
    std::optional<std::string> json = JsonApi::Serialize(*_session);
    if (!json) {
        throw FormatError("An event has a parameter that JSON has no form for.");
    }
    return std::move(*json);
}

void EventRemoteLogger::Send(float maximumSendTime, float requestTimeWindow) {
    // Checked before the address, so a logger that may not send needs none and does not throw.
    if (!allowSending) {
        return;
    }
    if (!_loggingServiceUri) {
        throw InvalidOperationError("EventLogger.Send: ServiceUri not initialized.");
    }
    if (!_dataFolder || isSending()) {
        return;
    }
    // Zero means no deadline and no blocking, which is how `SendRoutine` calls it.
    const bool waits = maximumSendTime > 0;
    const auto isRunning = MakeShared<std::atomic<bool>>(true);
    EventUpload upload{
        .endpoint = *_loggingServiceUri,
        .appVersion = TarvoWebClient::AppVersion() + (Globals::DEBUG ? ".0" : ""),
        .files = Files::List(*_dataFolder),
        .lastSavedFilename = _lastSavedFilename,
        .lastSavedData = _lastSavedData,
        .lastRequestStart = waits ? std::optional(SecondsFromNow(maximumSendTime - requestTimeWindow)) : std::nullopt,
        .isRunning = isRunning,
        .previousWorker = _worker,
    };
    try {
        _worker = Threads::Start("EventLogger", Unowned([work = std::move(upload)] { work.Run(); }),
                                 Unowned([isRunning] { *isRunning = false; }));
    } catch (const std::exception& error) {
        QuexDebug::LogError("[EventLogger] " + DescribeError(error));
        return;
    }
    // Set only once the thread has started. Otherwise a failed start would leave `isSending` true
    // with no worker to clear it, and `SendRoutine` would wait forever.
    _sendIsRunning = isRunning;
    if (waits) {
        // If the time runs out, the worker finishes its current request and stops before the next
        // file. The next send gets its handle as `previousWorker`.
        _worker.WaitFor(maximumSendTime);
        *isRunning = false;
    }
}

RoutineHandle EventRemoteLogger::SendAsync(Callback<> onComplete) {
    return CoroutineUtil::StartCoroutine(SendRoutine(std::move(onComplete)));
}

Routine EventRemoteLogger::SendRoutine(Callback<> onComplete) {
    // Joins a send that is already running instead of starting another, and then looks once per
    // frame whether it has ended.
    if (!isSending()) {
        Send(0, 0);
    }
    while (isSending()) {
        co_await NextFrame();
    }
    onComplete();
}

void EventRemoteLogger::CleanAndSend() {
    // Has to come first, since cleaning does nothing while a send is running.
    CleanupOldUnsentFiles();
    SendAsync();
}

void EventRemoteLogger::CleanupOldUnsentFiles() {
    if (!_dataFolder || isSending()) {
        return;
    }
    std::vector<SessionFileInfo> kept;
    for (const std::string& file : Files::List(*_dataFolder)) {
        const std::optional<DateTime> written = TimeUtility::TryParseSortableNumber(Paths::Name(file));
        if (!written) {
            // A name that is not a time is no session file, so it is left alone and not counted.
            continue;
        }
        if (const std::optional<Guid> session = SessionIdIfWorthKeeping(file, *written)) {
            kept.push_back({file, *session});
        } else {
            DeleteIfPossible(file);
        }
    }
    // Drops whole sessions from the front, so the list has to be in order of age. Of 27 files
    // whose oldest session has 3, those 3 go and 24 stay. If one session owns all the files, all
    // of them go.
    while (kept.size() > MAX_UNSENT_FILES) {
        // Captures a copy of the id, because `erase_if` moves the elements while it compares.
        const auto isOfOldest = [oldest = kept.front().SessionId](const auto& info) {
            return info.SessionId == oldest;
        };
        for (const SessionFileInfo& info : kept) {
            if (isOfOldest(info)) {
                DeleteIfPossible(info.File);
            }
        }
        std::erase_if(kept, isOfOldest);
    }
}

std::optional<Guid> EventRemoteLogger::SessionIdIfWorthKeeping(const std::string& file, DateTime written) {
    try {
        const Guid id = JsonApi::Deserialize<Session>(AsText(FileUtil::Load(file))).SessionId;
        const bool hasExpired = CDateTime::UtcNow() - written > _dataExpireTime;
        // A zero id marks a file without a usable session. A file of exactly 28 days is still
        // kept.
        return id.IsZero() || hasExpired ? std::nullopt : std::optional(id);
    } catch (const std::exception&) {
        // A file that cannot be read or parsed counts as not worth keeping, so the caller deletes
        // it.
        return std::nullopt;
    }
}

void EventRemoteLogger::OnPaused() {
    // Saved first, so that the new file is in the list that `Send` takes. Files left from earlier
    // are sent even for a player outside the sample.
    SaveSampledSession();
    if (_sendOnPause) {
        Send(_sendOnPauseMaximumSendTime, _sendOnPauseRequestTimeWindow);
    }
}

void EventRemoteLogger::OnResumed() {
    if (isPartOfSample) {
        CleanAndSend();
        StartSession();
        // Raised last, so that handlers can already log into the running session.
        onResume.Raise();
    }
}

void EventRemoteLogger::OnQuit() {
    ApplicationState::quit().Remove(this, &EventRemoteLogger::OnQuit);
    ApplicationState::paused().Remove(this, &EventRemoteLogger::OnPaused);
    ApplicationState::resumed().Remove(this, &EventRemoteLogger::OnResumed);
    _didAddApplicationStateHandlers = false;
    SaveSampledSession();
}

void EventRemoteLogger::SaveSampledSession() {
    if (isPartOfSample) {
        // Raised before the save, so that events logged by its handlers still get into this file.
        onPauseOrQuit.Raise();
        Save();
    }
}

}  // namespace zemlin
