#pragma once

#include "engine/runtime/Shared.h"
#include "meta/events/IEventManager.h"

namespace zemlin {

/// Knows which limited-time event is running.
class ZTEventsManagerController {
public:
    // TODO(events): read the scheduled events from the settings and start the one that is due
    static void Initialize() {}

    /// `None` asks for any type.
    static Shared<IEventManager> GetActiveEventManager(ZTEventType /*type*/) {
        // TODO(events): answer the running event
        return {};
    }

    /// The running event, if it is one of that kind.
    template <class T>
    static Shared<T> GetTypeOfActiveEventManager() {
        return GetActiveEventManager(ZTEventType::None).template As<T>();
    }
};

}  // namespace zemlin
