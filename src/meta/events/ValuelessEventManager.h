#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "meta/events/EventManagerBase.h"

namespace zemlin {

/// An event of no particular character or board, which has no ribbon.
class ValuelessEventManager : public EventManagerBase {
public:
    void GetRibbonDescription(std::string& firstLine, std::string& secondLine, std::string& thirdLine) const override;
    bool IsEventActive() const override { return _eventID >= 1; }
    void GetPopupTitle(std::string& firstLine, std::string& secondLine) const override;
    void GetPopupDescription(std::string& firstTitle, std::string& secondTitle) const override;

protected:
    /// The text keys and the event's names in the log, which differ from kind to kind.
    struct Texts {
        const char* valueLogName;
        const char* ribbonLogName;
        const char* titleFirst;
        const char* titleSecond;
        const char* descriptionFirst;
        const char* descriptionSecond;
    };

    ValuelessEventManager(ZTEventType ownType, const Texts& texts) : EventManagerBase(ownType), _texts(texts) {}

    std::optional<int> ReadEnumEventValue(const EnumTable& type) const override;
    std::optional<ValueList> ReadListEventValue() const override;

private:
    void LogNoValue(std::string_view typeName) const;

    Texts _texts;
};

}  // namespace zemlin
