#pragma once

#include "meta/events/EventManagerBase.h"

namespace zemlin {

/// A limited character or board whose time has run out is on offer again while the player does not own it.
class ExpiredLimitedEventManager : public EventManagerBase {
public:
    /// The value is found and the player does not own what it names.
    bool ShouldEventBeAvailable() const;

    bool IsEventActive() const override { return _eventID >= 1 && ShouldEventBeAvailable(); }
    void GetPopupTitle(std::string& firstLine, std::string& secondLine) const override;
    void GetPopupDescription(std::string& firstTitle, std::string& secondTitle) const override;
    void GetRibbonDescription(std::string& firstLine, std::string& secondLine, std::string& thirdLine) const override;

protected:
    /// What differs between an event of a character and one of a board.
    struct Item {
        const EnumTable& type;
        bool (*isOwned)(int item);
        std::string (*name)(int item);
        const char* descriptionSecond;
        const char* missingError;
    };

    ExpiredLimitedEventManager(ZTEventType ownType, const Item& item) : EventManagerBase(ownType), _item(item) {}

    std::optional<int> ReadEnumEventValue(const EnumTable& type) const override { return ReadNamedEventValue(type); }

private:
    std::optional<int> ItemOfEvent() const { return ReadNamedEventValue(_item.type); }

    Item _item;
};

}  // namespace zemlin
