#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"
#include "meta/events/ZTEventType.h"

namespace zemlin {

// TODO(events): the rest of what an event answers
class IEventManager {
public:
    virtual ~IEventManager() = default;

    virtual ZTEventType GetEventType() const = 0;
    virtual std::string GetEventValue() const = 0;

    template <DescribedEnum E>
    std::optional<E> GetEventValue() const {
        return TryParseEnum<E>(GetEventValue());
    }
};

}  // namespace zemlin
