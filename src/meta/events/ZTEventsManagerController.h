#pragma once

#include "engine/runtime/Shared.h"
#include "meta/events/IEventManager.h"

namespace zemlin {

/// Knows which limited-time event is running.
class ZTEventsManagerController {
public:
    /// `None` asks for any type.
    static Shared<IEventManager> GetActiveEventManager(ZTEventType /*type*/) {
        // TODO(events): answer the running event
        return {};
    }
};

}  // namespace zemlin
