#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Puts a crashed runner back into the run, or ends the run when the revive is declined.
// TODO(powerups): the revive sequence
class Revive : public Component {
public:
    /// The revive component of the game scene; none while there is none.
    static Ref<Revive> Instance() {
        // TODO(powerups): find the revive component of the game scene
        return {};
    }

    void SendRevive(bool /*revivedWithAds*/, bool /*adsWasAvailable*/, bool /*adsFailed*/) {
        // TODO(powerups): play the revive and restart the run
    }
    void SendSkipRevive() {
        // TODO(powerups): end the run without a revive
    }
};

}  // namespace zemlin
