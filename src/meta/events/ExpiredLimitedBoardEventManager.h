#pragma once

#include "meta/events/ExpiredLimitedEventManager.h"

namespace zemlin {

/// A limited board whose time has run out is on offer again.
class ExpiredLimitedBoardEventManager : public ExpiredLimitedEventManager {
public:
    static constexpr std::string_view NAME = "ExpiredLimitedBoardEventManager";

    ExpiredLimitedBoardEventManager();

    static Shared<ExpiredLimitedBoardEventManager> Create(ZTEventType type, std::int64_t id) {
        return Make<ExpiredLimitedBoardEventManager>(type, id);
    }
};

}  // namespace zemlin
