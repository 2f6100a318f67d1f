#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The base of the volumes that set track events off.
class TrackEventTrigger : public Component {
public:
    static void Describe(TypeBuilder<TrackEventTrigger>& type);
};

}  // namespace zemlin
