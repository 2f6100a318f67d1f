/*
 * Binds the bigger-jackpot event type to its log names and popup text ids, and takes the rest of
 * its behaviour from ValuelessEventManager.
 */
#pragma once

#include "data/texts/StringID.h"
#include "meta/events/ValuelessEventManager.h"

namespace zemlin {

/// The mystery boxes' top coin prize becomes the mega jackpot.
class BiggerJackpotEventManager : public ValuelessEventManager {
public:
    static constexpr std::string_view NAME = "BiggerJackpotEventManager";

    // The weekday in the title ids is only part of a text key and sets no day here. NONE means the
    // event names no second description title.
    BiggerJackpotEventManager()
        : ValuelessEventManager(ZTEventType::BiggerJackpot,
                                {
                                    .valueLogName = "The BiggerJackpot Event",
                                    .ribbonLogName = "The Bigger Jackpot Event",
                                    .titleFirst = StringID::EVENTS_POPUP_TUESDAY_EVENT_TITLE_LINE_1,
                                    .titleSecond = StringID::EVENTS_POPUP_TUESDAY_EVENT_TITLE_LINE_2,
                                    .descriptionFirst = StringID::EVENTS_POPUP_DESCRIPTION_TITLE_JACKPOT,
                                    .descriptionSecond = StringID::NONE,
                                }) {}

    // Make receives the type and id because the constructor takes neither.
    static Shared<BiggerJackpotEventManager> Create(ZTEventType type, std::int64_t id) {
        return Make<BiggerJackpotEventManager>(type, id);
    }
};

}  // namespace zemlin
