#pragma once

#include <string>

#include "cloud/CloudSaveErrorState.h"
#include "cloud/CloudSaveState.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

enum class DataCorruptionType : int;

/// The copy that a conflict's resolver recommends keeping.
enum class CloudSaveRecommendation : int { None = 0, Mine = 1, Theirs = 2 };

/// Keeps the cloud record in step with the server's copy.
class CloudSave {
public:
    static bool operationInProgress();
    /// True once the start-up routine has finished; the loading screen waits for it.
    static bool initializedAtStartup();
    static CloudSaveState state();
    /// Whether cloud saving can be used on this device and account.
    static bool isAvailable();
    /// Which copy the pending conflict's resolver recommends; `None` without a conflict.
    static CloudSaveRecommendation conflictRecommendation();
    // TODO(cloud): raise it whenever the state changes
    /// With the new state.
    static inline constinit Event<CloudSaveState> stateChanged;
    /// Why, while the state is `Error`.
    static CloudSaveErrorState errorState();
    /// The signed-in account's name, as its banner greets it; empty when signed out.
    static std::string userName();
    static void OnSaveGameCorrupted(DataCorruptionType type);

    /// The first frame's sign-in, login and update; `operationInProgress` holds until it has ended.
    static Routine StartUpRoutine();
    /// Sends the cloud record now, blocking until the server answers or the request times out. Failures are logged.
    static void Commit();
    /// On a return to the foreground: checks the server's copy again when that is due.
    static void StartAppResume();
};

}  // namespace zemlin
