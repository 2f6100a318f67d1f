#pragma once

#include "engine/math/HermiteCurve.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

/// Fades a widget in and out along a curve on real time. Each starts at a random point, so that several twinkle out of
/// step.
class WidgetAlphaAnimation : public Component {
public:
    static void Describe(TypeBuilder<WidgetAlphaAnimation>& type);

    float Progress() const { return _progress; }

private:
    void WhenCreated() override;
    void EachFrame() override;

    HermiteCurve _curve;  ///< Alpha over seconds; its own wrap mode decides what follows the last key.
    float _progress = 0;  ///< Seconds along the curve.
    Ref<Widget> _widget;
    float _fullCurveLength = 0;  ///< Twice the curve's length, so that a ping-pong curve comes back before wrapping.
};

}  // namespace zemlin
