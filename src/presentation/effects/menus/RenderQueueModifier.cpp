/*
 * Keeps the materials of a whole subtree at a fixed distance from the queue that a widget is drawn
 * at. The renderers are gathered once, at the start, so one added below later is not moved. Late
 * in each frame the widget's queue is read again, and the materials are touched only when the
 * result has changed.
 */
#include "presentation/effects/menus/RenderQueueModifier.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"

namespace zemlin {

ENGINE_REGISTER(RenderQueueModifier);

void RenderQueueModifier::Describe(TypeBuilder<RenderQueueModifier>& type) {
    type.Base<Component>()
        .Field("m_target", &RenderQueueModifier::m_target)
        .Field("m_type", &RenderQueueModifier::m_type);
}

void RenderQueueModifier::WhenStarted() {
    _renderers = Owner().GetAll<Renderer>(Reach::Subtree);
}

void RenderQueueModifier::LateInFrame() {
    if (!m_target) {
        return;
    }
    const std::optional<int> drawn = m_target->RenderQueue();
    if (!drawn) {
        return;
    }
    // A widget drawn at 3000 gives 3002 for `FRONT` and 2998 for `BACK`.
    const int queue = *drawn + (m_type == RenderType::FRONT ? QUEUE_STEP : -QUEUE_STEP);
    if (queue == _lastQueue) {
        return;
    }
    _lastQueue = queue;
    for (const Ref<Renderer>& renderer : _renderers) {
        if (!renderer) {
            continue;
        }
        for (const Ref<Material>& material : renderer->OwnMaterials()) {
            if (material) {
                material->SetRenderQueue(queue);
            }
        }
    }
}

}  // namespace zemlin
