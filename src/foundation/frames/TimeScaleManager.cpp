/*
 * Exposes the two default scales to reflection, places the manager in the hierarchy, and maps
 * debug keys to new time scales. The scale itself is held by `Time`, not here.
 */
#include "foundation/frames/TimeScaleManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/scene/HierarchyUtility.h"

namespace zemlin {

ENGINE_REGISTER(TimeScaleManager);

void TimeScaleManager::Describe(TypeBuilder<TimeScaleManager>& type) {
    type.Base<SingletonComponentBase>()
        .Field("_timeScaleInMenuDefault", &TimeScaleManager::_timeScaleInMenuDefault)
        .Field("_timeScaleInGameDefault", &TimeScaleManager::_timeScaleInGameDefault);
}

void TimeScaleManager::OnKeyDown(int keyCode) {
    constexpr float STEP = 0.1f;
    constexpr float FACTOR = 0.9f;
    constexpr float FAST_FORWARD = 20;
    const float scale = TimeScale();
    // In key order from '1'. From a scale of 0.5 they give 0, 0.4, 0.6, 1, 0.45, about 0.56, and
    // 20. Steps down are clamped to 0..1, steps up have no limit.
    const float byKey[] = {
        0,           Clamp01(scale - STEP), scale + STEP, TimeScaleDefault, Clamp01(scale * FACTOR), scale / FACTOR,
        FAST_FORWARD};
    // Keeps the index within the seven entries.
    if (keyCode >= '1' && keyCode <= '7') {
        SetTimeScale(byKey[keyCode - '1']);
    }
}

void TimeScaleManager::SubclassInitialize() {
    HierarchyUtility::ReparentByHierarchyPathType(Node(), HierarchyPathType::DynamicManagers, Keep::LocalPlacement);
}

}  // namespace zemlin
