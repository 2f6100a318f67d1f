#pragma once

#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

/// The settings of unattended play that a scene can carry. Nothing in the game acts on them yet.
class AutomatedRunManager : public SingletonComponent<AutomatedRunManager> {
public:
    static void Describe(TypeBuilder<AutomatedRunManager>& type);

    /// Written into the data folder when an unattended session has finished.
    static constexpr char AutomatedRunFinishedFileName[] = "quex_automated_run_finished.txt";

private:
    int _gameAutoStartCount = 0;           ///< Runs to start by themselves.
    int _gameAutoRestartDelay = 0;         ///< Seconds between them.
    int _gameAutoReviveCount = 0;          ///< Revives a run takes by itself.
    float _hitsEnabledDelayedSeconds = 0;  ///< Seconds into a run before obstacles hurt.
    bool _enableBenchmarking = false;
    int _numberOfFakeEvents = 0;  ///< Analytics events made up per run.
    float _flushDelay = 0;        ///< Seconds before analytics is flushed.
    bool _editorEnabledEventTesting = false;
};

}  // namespace zemlin
