#pragma once

#include <cstdint>

#include "engine/runtime/Event.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Arms the two announcements of a sale's window, in place of any still waiting in the handles. Each event is raised
/// once, in the first frame at or after its moment; a moment already past raises nothing. Moments are Unix seconds of
/// the device clock. The events must outlive the routines.
void AnnounceSaleWindow(std::int64_t start, std::int64_t expiry, Event<>& started, Event<>& expired,
                        RoutineHandle& startTimer, RoutineHandle& endTimer);

}  // namespace zemlin
