/*
 * Ties the trigger's event to the launch logic of the base, which still handles activation of the
 * track object. Both ways share the launched flag, so whichever fires first blocks the other until
 * deactivation.
 */
#include "track/objects/CharacterTriggeredTrackEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "run/character/CharacterPassTrigger.h"

namespace zemlin {

ENGINE_REGISTER(CharacterTriggeredTrackEvent);

void CharacterTriggeredTrackEvent::Describe(TypeBuilder<CharacterTriggeredTrackEvent>& type) {
    type.Base<TrackEvent>().Field("_trigger", &CharacterTriggeredTrackEvent::_trigger);
}

void CharacterTriggeredTrackEvent::Initialize() {
    TrackEvent::Initialize();
    if (_trigger) {
        // The base returns early when initialized again, but this part runs each time; removing
        // first keeps the handler from being added twice.
        _trigger->Triggered.Remove(this, &CharacterTriggeredTrackEvent::Trigger_Triggered);
        _trigger->Triggered.Add(this, &CharacterTriggeredTrackEvent::Trigger_Triggered);
    }
}

void CharacterTriggeredTrackEvent::CleanUp() {
    TrackEvent::CleanUp();
    if (_trigger) {
        _trigger->Triggered.Remove(this, &CharacterTriggeredTrackEvent::Trigger_Triggered);
    }
}

void CharacterTriggeredTrackEvent::Trigger_Triggered(CharacterPassTrigger& /*sender*/) {
    // A failed draw at activation leaves the flag clear, so passing draws again: a probability of
    // 0.5 gives 0.75 over both.
    if (!Launched()) {
        EvaluateAndLaunchEvent();
    }
}

}  // namespace zemlin
