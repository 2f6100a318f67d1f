#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The real time as of the last frame. It starts tracking at the first read.
class RealTimeTracker : public Component {
public:
    static float time() { return Tracker().mRealTime; }
    /// At most a second; 0 until the tracker's first frame.
    static float deltaTime() { return Tracker().mRealDelta; }

private:
    static RealTimeTracker& Tracker();

    void EachFrame() override;

    float mRealTime = Time::Real();
    float mRealDelta = 0;
};

}  // namespace zemlin
