#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Measures the frame rate of each run, for the health reports.
class InRunAverageFPSCounter : public Component {
public:
    // TODO(analytics): count frames while a run is in progress
    void Initialize() {}
};

}  // namespace zemlin
