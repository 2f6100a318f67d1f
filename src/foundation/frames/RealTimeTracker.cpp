/*
 * Samples the real clock once a frame, so that all reads between two samples agree. The static
 * getters reach the one instance through `Tracker`, which makes it when there is none.
 */
#include "foundation/frames/RealTimeTracker.h"

#include "engine/scene/Scene.h"
#include "foundation/scene/HierarchyUtility.h"

namespace zemlin {

RealTimeTracker& RealTimeTracker::Tracker() {
    static constinit Ref<RealTimeTracker> mInst;
    if (!mInst) {
        mInst = Scene::Create("_RealTimeTracker").Add<RealTimeTracker>();
        HierarchyUtility::ReparentByHierarchyPathType(mInst->Node(), HierarchyPathType::DynamicManagers,
                                                      Keep::LocalPlacement);
    }
    return *mInst;
}

void RealTimeTracker::EachFrame() {
    const float before = std::exchange(mRealTime, Time::Real());
    // A hitch from 10 to 13.5 seconds is reported as 1, not 3.5.
    mRealDelta = Clamp01(mRealTime - before);
}

}  // namespace zemlin
