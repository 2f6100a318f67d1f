#pragma once

#include <string>

#include "engine/runtime/time/DateTime.h"
#include "engine/runtime/time/Duration.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "save/refresh/AppRefreshHandler.h"

namespace zemlin {

/// Answers the system's warnings of low memory. The first warning of a session is reported with a few facts about
/// it, each pause reports whether one came, and where it is safe the screens are rebuilt from scratch, at most once a
/// cooldown: the app's refresh with the MemoryWarning flag, after which the screen that was on top is shown again.
///
/// A session here runs from a return to the foreground, or the start, to the next pause.
class MemoryWarningHandler : public Component {
public:
    static void Describe(TypeBuilder<MemoryWarningHandler>& type);

    static constexpr const char* MEMORY_CLEANUP_ENABLED_KEY = "memory_cleanup_enabled";
    static constexpr bool MEMORY_CLEANUP_ENABLED_DEFAULT_VALUE = true;
    static constexpr const char* MEMORY_CLEANUP_COOLDOWN_KEY = "memory_cleanup_cooldown";
    /// Seconds between two rebuilds. Near 0 a device that keeps warning rebuilds the menu on every warning.
    static constexpr int MEMORY_CLEANUP_COOLDOWN_DEFAULT_VALUE = 10;

    // The bounds of the buckets in which the facts of a warning are reported.
    static constexpr int BUCKETS_TIME_SINCE_STARTUP[] = {1, 2, 4, 7, 10, 15, 20, 30, 60, 100};  ///< Minutes.
    static constexpr int BUCKETS_RUNS[] = {1, 2, 4, 7, 10, 15, 20, 30, 60, 100};
    static constexpr int BUCKETS_UI_AMOUNT[] = {3, 6, 9, 12, 15, 18, 24, 30, 50};

    /// Once, at start-up: makes the one handler, on an object of its own.
    static void StartTracking();
    /// The one handler, if tracking has started.
    static Ref<MemoryWarningHandler> instance() { return _instance; }

    /// The top screen when the last rebuild began, which the interface shows again after it.
    const std::string& activeScreenDuringCleanup() const { return _activeScreenDuringCleanup; }

private:
    void WhenStarted() override;
    void WhenLowOnMemory() override;
    void WhenPaused(bool paused) override;

    void OnGameStarted();
    void OnChangedScreen(const std::string& screen);
    void OnFinishedDownloadingOnlineSettings();
    void OnHasRefreshed(RefreshType flags);
    void SendWarningReceived() const;
    bool IsSoftRestartAllowed() const;

    static inline constinit Ref<MemoryWarningHandler> _instance;

    bool _warningOccuredInSession = false;
    bool _hasLoggedOneMemoryWarningInSession = false;
    int _numberOfRunsSinceStartup = 0;
    bool _memoryCleanUpEnabled = false;                 ///< Off until the first download of the settings.
    DateTime _lastMemoryCleanUpTime = DateTime::Min();  ///< UTC.
    Duration _memoryCleanUpCooldown = Duration::Seconds(MEMORY_CLEANUP_COOLDOWN_DEFAULT_VALUE);
    bool _frontScreenHasShownOnce = false;
    std::string _activeScreenDuringCleanup;
};

}  // namespace zemlin
