#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// Resumes started routines and makes delayed calls, each in the order in which they were started.
class Scheduler {
public:
    /// Without a name, all of the host's.
    using NameFilter = std::optional<std::string_view>;

    static RoutineHandle Start(Component& host, std::string_view name, Routine routine);
    static void Stop(const Component& host, NameFilter name);

    static void CallLater(Component& host, std::string_view name, float seconds, Callback<> callback);
    static void CancelCalls(const Component& host, NameFilter name);

    static void RunAfterFixedStep();
    static void RunAfterUpdate();
    static void RunAtEndOfFrame();

    /// Lets go of everything, once the hosts are destroyed.
    static void Clear();
};

}  // namespace engine
