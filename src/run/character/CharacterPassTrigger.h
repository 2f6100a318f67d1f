#pragma once

#include "engine/runtime/Event.h"
#include "track/objects/TrackEventTrigger.h"

namespace zemlin {

/// A box on the track that tells when the runner passes it.
// TODO(run): raise `Triggered` when the runner enters, and measure the box
class CharacterPassTrigger : public TrackEventTrigger {
public:
    static void Describe(TypeBuilder<CharacterPassTrigger>& type);

    /// The far end of the box, as a world z.
    float EndPosition() const { return Position().z; }

    Event<CharacterPassTrigger& /*sender*/> Triggered;
};

}  // namespace zemlin
