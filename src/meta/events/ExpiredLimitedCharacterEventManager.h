#pragma once

#include "meta/events/ExpiredLimitedEventManager.h"

namespace zemlin {

/// A limited character whose time has run out is on offer again.
class ExpiredLimitedCharacterEventManager : public ExpiredLimitedEventManager {
public:
    static constexpr std::string_view NAME = "ExpiredLimitedCharacterEventManager";

    ExpiredLimitedCharacterEventManager();

    static Shared<ExpiredLimitedCharacterEventManager> Create(ZTEventType type, std::int64_t id) {
        return Make<ExpiredLimitedCharacterEventManager>(type, id);
    }
};

}  // namespace zemlin
