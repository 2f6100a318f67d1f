/*
 * Declares an event whose value is the name of a character, with its own activity test, popup
 * texts and ribbon.
 */
#pragma once

#include "meta/events/EventManagerBase.h"

namespace zemlin {

/// One character is on offer, and a run started with it after the tutorial scores more.
class CharacterDayEventManager : public EventManagerBase {
public:
    static constexpr std::string_view NAME = "CharacterDayEventManager";

    CharacterDayEventManager() : EventManagerBase(ZTEventType::CharacterDay) {}

    // Both arguments go to Make, since the constructor takes none and itself fixes the type.
    static Shared<CharacterDayEventManager> Create(ZTEventType type, std::int64_t id) {
        return Make<CharacterDayEventManager>(type, id);
    }

    bool IsEventActive() const override;
    void GetPopupTitle(std::string& firstLine, std::string& secondLine) const override;
    void GetPopupDescription(std::string& firstTitle, std::string& secondTitle) const override;
    void GetRibbonDescription(std::string& firstLine, std::string& secondLine, std::string& thirdLine) const override;

protected:
    // The value text is looked up as a name in the enum's table. Empty text gives no value, and an
    // unknown name gives none and is logged.
    std::optional<int> ReadEnumEventValue(const EnumTable& type) const override { return ReadNamedEventValue(type); }
};

}  // namespace zemlin
