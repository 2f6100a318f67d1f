/*
 * Extends a track event with a second cause, a pass trigger, that leads to the same draw and
 * launch.
 */
#pragma once

#include "track/objects/TrackEvent.h"

namespace zemlin {

class CharacterPassTrigger;

/// Also fires when the runner passes its trigger.
class CharacterTriggeredTrackEvent : public TrackEvent {
public:
    static void Describe(TypeBuilder<CharacterTriggeredTrackEvent>& type);

    Ref<CharacterPassTrigger> Trigger() const { return _trigger; }

protected:
    void Initialize() override;
    void CleanUp() override;

private:
    void Trigger_Triggered(CharacterPassTrigger& sender);

    // Set through reflection and may be empty; the event then relies on its track object alone.
    Ref<CharacterPassTrigger> _trigger;
};

}  // namespace zemlin
