/*
 * Hands one event kind's fixed log names and text keys to the shared base, which stores them and
 * does the popup, ribbon and value work itself. The controller builds it through `Create` when the
 * schedule names this type.
 */
#pragma once

#include "data/texts/StringID.h"
#include "meta/events/ValuelessEventManager.h"

namespace zemlin {

/// Super mystery boxes turn up as pickups in runs.
class SuperMysteryBoxEventManager : public ValuelessEventManager {
public:
    static constexpr std::string_view NAME = "SuperMysteryBoxEventManager";

    // Designated initialisers must follow the order in which `Texts` declares its members, so
    // reordering that struct breaks this list.
    SuperMysteryBoxEventManager()
        : ValuelessEventManager(ZTEventType::SuperMysteryBox,
                                {
                                    .valueLogName = "The Super Mystery Box Event",
                                    .ribbonLogName = "The Super Mystery Box Event",
                                    .titleFirst = StringID::EVENTS_POPUP_FRIDAY_EVENT_TITLE_LINE_1,
                                    .titleSecond = StringID::EVENTS_POPUP_FRIDAY_EVENT_TITLE_LINE_2,
                                    .descriptionFirst = StringID::EVENTS_POPUP_DESCRIPTION_TITLE_SMB,
                                    .descriptionSecond = StringID::EVENTS_POPUP_DESCRIPTION_SECOND_TITLE_SMB,
                                }) {}

    // The controller's factory table calls this by name with exactly these two arguments.
    static Shared<SuperMysteryBoxEventManager> Create(ZTEventType type, std::int64_t id) {
        return Make<SuperMysteryBoxEventManager>(type, id);
    }
};

}  // namespace zemlin
