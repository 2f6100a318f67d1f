#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"
#include "meta/events/ZTEventType.h"

namespace zemlin {

/// What every kind of limited-time event answers while it runs. The event controller makes one for the running event
/// and drops it when the event changes; the parts of the game that behave differently during an event ask it.
class IEventManager : public Object {
public:
    /// The numbers by which "event_value" selects a list.
    using ValueList = std::vector<std::int32_t>;

    /// How a list value is named in the log.
    static constexpr std::string_view LIST_TYPE_NAME = "ValueList";

    virtual ZTEventType GetEventType() const = 0;
    virtual std::int64_t GetEventID() const = 0;
    virtual bool IsEventActive() const = 0;

    /// The event's value read as a `T`, an enumeration or a `ValueList`; none when it is absent or of another kind.
    template <class T>
    std::optional<T> GetEventValue() const {
        if constexpr (DescribedEnum<T>) {
            const std::optional<int> value = ReadEnumEventValue(EnumTableOf(T()));
            return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
        } else {
            static_assert(std::is_same_v<T, ValueList>, "an event's value is an enumeration or a list of numbers");
            return ReadListEventValue();
        }
    }

    /// The two title lines of the events popup.
    virtual void GetPopupTitle(std::string& firstLine, std::string& secondLine) const = 0;
    /// The two parts of the events popup's description.
    virtual void GetPopupDescription(std::string& firstTitle, std::string& secondTitle) const = 0;
    /// The three lines of the ribbon on the character and board screens.
    virtual void GetRibbonDescription(std::string& firstLine, std::string& secondLine,
                                      std::string& thirdLine) const = 0;
    virtual void SaveProgress() = 0;

protected:
    /// By the enumeration's own names, in their exact letter case.
    virtual std::optional<int> ReadEnumEventValue(const EnumTable& type) const = 0;
    virtual std::optional<ValueList> ReadListEventValue() const = 0;
};

}  // namespace zemlin
