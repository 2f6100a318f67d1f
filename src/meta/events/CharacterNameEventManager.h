#pragma once

#include <string>

#include "meta/events/IEventManager.h"

namespace zemlin {

/// The event in which the letters of characters' names are collected on the track.
class CharacterNameEventManager : public IEventManager {
public:
    ZTEventType GetEventType() const override { return ZTEventType::CharacterName; }
    std::string GetEventValue() const override {
        // TODO(events): the event's value
        return {};
    }

    /// While the selected character is the event's current one and its name is not complete.
    bool ShouldSpawnLetters() const {
        // TODO(events): ask the saved progress of the event
        return false;
    }
};

}  // namespace zemlin
