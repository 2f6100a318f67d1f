#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// An orbit view for looking a model over with the mouse: dragging with the button held turns the view about the
/// target, and the wheel brings it nearer or takes it further away.
class RotateAroundTransform : public Component {
public:
    static void Describe(TypeBuilder<RotateAroundTransform>& type);

    Ref<Transform> _target;
    Vec3 _offset{0};             ///< From the target to the point looked at, in world units.
    Vec3 _eulerAngles{0};        ///< Degrees; x is the pitch, kept within 89 of level, and y the heading.
    float _distance = 1;         ///< World units from the point looked at.
    Vec2 _lastMousePosition{0};  ///< Zero while the button is up.

    static constexpr float WheelZoom = -10;  ///< Units of distance per notch of wheel and second of frame time.
    static constexpr float MaxPitch = 89;    ///< Degrees; at 90 the view would turn over the top.

private:
    void EachFrame() override;

    void Drag();
};

}  // namespace zemlin
