/*
 * Configures the shared valueless event code for the mystery power-up event, giving it the event
 * type, log names and the text keys of the popup. No behaviour is overridden here.
 */
#pragma once

#include "data/texts/StringID.h"
#include "meta/events/ValuelessEventManager.h"

namespace zemlin {

/// Mystery power-ups turn up as pickups in runs.
class MysteryPowerupEventManager : public ValuelessEventManager {
public:
    static constexpr std::string_view NAME = "MysteryPowerupEventManager";

    // Make needs this constructor to take no arguments; the event's id arrives afterwards through
    // Initialize.
    MysteryPowerupEventManager()
        : ValuelessEventManager(ZTEventType::MysteryPowerup,
                                {
                                    .valueLogName = "The Mystery Powerup Event",
                                    .ribbonLogName = "The Mystery Powerup Event",
                                    .titleFirst = StringID::EVENTS_POPUP_MONDAY_EVENT_TITLE_LINE_1,
                                    .titleSecond = StringID::EVENTS_POPUP_MONDAY_EVENT_TITLE_LINE_2,
                                    .descriptionFirst = StringID::MYSTERY_POWERUP_POPUP_DESCRIPTION_TITLE,
                                    .descriptionSecond = StringID::MYSTERY_POWERUP_POPUP_DESCRIPTION_SECOND_TITLE,
                                }) {}

    // The way to get a ready manager: one constructed directly has not been through Initialize.
    static Shared<MysteryPowerupEventManager> Create(ZTEventType type, std::int64_t id) {
        return Make<MysteryPowerupEventManager>(type, id);
    }
};

}  // namespace zemlin
