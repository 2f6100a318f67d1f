/*
 * Once at the start, walks the curve from its lowest to its highest time and puts a copy of the
 * template at each step, all below one new child object.
 */
#include "foundation/components/CurveParentRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(CurveParentRenderer);

void CurveParentRenderer::Describe(TypeBuilder<CurveParentRenderer>& type) {
    type.Base<Component>()
        .Field("_curveParent", &CurveParentRenderer::_curveParent)
        .Field("_curveNode", &CurveParentRenderer::_curveNode);
}

void CurveParentRenderer::WhenStarted() {
    constexpr float TIME_STEP = 0.0125f;
    if (!_curveNode) {
        return;
    }
    Transform& nodes = Owner().AddChild("CurveNodes").Node();
    // Copies are evenly spaced in time, not in distance. A curve from 0 to 1 gets about 81 of
    // them.
    for (float time = _curveParent->MinTime(); time <= _curveParent->MaxTime(); time += TIME_STEP) {
        Instantiate(_curveNode, _curveParent->GetWorldPositionForTime(time, false),
                    _curveParent->GetRotationForTime(time, TIME_STEP), nodes);
    }
}

}  // namespace zemlin
