#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CharacterId.h"
#include "engine/runtime/Shared.h"
#include "meta/events/IEventManager.h"

namespace zemlin {

/// What the event managers share: the event's type and id, no progress of their own, and the rules by which the
/// downloaded settings give an event's value and replace its popup and ribbon texts.
class EventManagerBase : public IEventManager {
public:
    void Initialize(ZTEventType type, std::int64_t id);

    ZTEventType GetEventType() const override { return _eventType; }
    std::int64_t GetEventID() const override { return _eventID; }
    void SaveProgress() override {}

    /// "event_value", or the debug tester's value while it stands in for the settings. Empty when there is none.
    static std::string GetEventValueText();
    /// Whether the debug tester stands in for the settings, which then replace no texts.
    static bool UsesEventTester();

    /// The text of that key, or of the online setting that replaces it in the player's language.
    static void OverridePopupTexts(std::string& first, std::string& second, std::string_view firstSetting,
                                   std::string_view secondSetting);
    /// By the settings that replace the title lines of every kind of event.
    static void OverrideTitleTexts(std::string& first, std::string& second);
    /// By the settings that replace the description of every kind of event.
    static void OverrideDescriptionTexts(std::string& first, std::string& second);
    /// "event_ribbon_text" holds the three lines separated by ';'. With fewer parts it replaces nothing.
    static void OverrideRibbonTexts(std::string& first, std::string& second, std::string& third);

    static std::string CharacterName(CharacterId character);
    static std::string BoardName(BoardId board);

protected:
    explicit EventManagerBase(ZTEventType ownType) : _eventType(ownType) {}

    template <class Manager>
    static Shared<Manager> Make(ZTEventType type, std::int64_t id) {
        const Shared<Manager> manager = MakeShared<Manager>();
        manager->Initialize(type, id);
        return manager;
    }

    /// By the exact names of the enumeration; a miss is logged.
    std::optional<int> ReadNamedEventValue(const EnumTable& type) const;
    /// What a manager whose value is a name answers when asked for a list.
    std::optional<ValueList> ReadListEventValue() const override;

    ZTEventType _eventType;
    std::int64_t _eventID = 0;
};

}  // namespace zemlin
