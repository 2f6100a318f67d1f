#pragma once

#include "meta/events/EventManagerBase.h"

namespace zemlin {

/// A board that the player does not own may be tried for free until the event ends; the controller then takes it back.
class SpecialPowerBoardEventManager : public EventManagerBase {
public:
    static constexpr std::string_view NAME = "SpecialPowerBoardEventManager";

    SpecialPowerBoardEventManager() : EventManagerBase(ZTEventType::SpecialPowerBoard) {}

    static Shared<SpecialPowerBoardEventManager> Create(ZTEventType type, std::int64_t id) {
        return Make<SpecialPowerBoardEventManager>(type, id);
    }

    bool IsEventActive() const override;
    void GetPopupTitle(std::string& firstLine, std::string& secondLine) const override;
    void GetPopupDescription(std::string& firstTitle, std::string& secondTitle) const override;
    void GetRibbonDescription(std::string& firstLine, std::string& secondLine, std::string& thirdLine) const override;

protected:
    std::optional<int> ReadEnumEventValue(const EnumTable& type) const override { return ReadNamedEventValue(type); }
};

}  // namespace zemlin
