#pragma once

#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Renderer;
class Widget;
}  // namespace engine

namespace zemlin {

/// Draws the models and particles below it just in front of, or just behind, a widget, and follows the widget when the
/// interface sorts its draws anew.
class RenderQueueModifier : public Component {
public:
    static void Describe(TypeBuilder<RenderQueueModifier>& type);

    ENGINE_NESTED_ENUM(RenderType, FRONT = 0, BACK = 1);

    static constexpr int QUEUE_STEP = 2;  ///< What the interface leaves free on either side of a widget's draw.

private:
    void WhenStarted() override;
    void LateInFrame() override;

    Ref<Widget> m_target;
    RenderType m_type = RenderType::FRONT;
    std::vector<Ref<Renderer>> _renderers;
    int _lastQueue = 0;
};

}  // namespace zemlin
