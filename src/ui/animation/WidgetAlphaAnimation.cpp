/*
 * Adds unscaled time to a progress value each frame and sets the widget's alpha to the curve's
 * value there.
 */
#include "ui/animation/WidgetAlphaAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widget.h"
#include "foundation/random/TRandom.h"

namespace zemlin {

ENGINE_REGISTER(WidgetAlphaAnimation);

void WidgetAlphaAnimation::Describe(TypeBuilder<WidgetAlphaAnimation>& type) {
    type.Base<Component>().Field("_curve", &WidgetAlphaAnimation::_curve);
}

void WidgetAlphaAnimation::WhenCreated() {
    _widget = Owner().Get<Widget>();
    _progress = TRandom::Range(0.0f, 1.0f);
    // A last key at 1.5 gives 3; a curve without keys gives 0, which turns the wrap off.
    _fullCurveLength = _curve.Keys().empty() ? 0 : 2 * _curve.Keys().back().time;
}

void WidgetAlphaAnimation::EachFrame() {
    _progress += Time::UnscaledDelta();
    if (_widget) {
        _widget->SetAlpha(_curve.Evaluate(_progress));
    }
    if (_fullCurveLength > 0 && _progress >= _fullCurveLength) {
        // Subtracting keeps the overshoot: 3.02 becomes 0.02 for a full length of 3.
        _progress -= _fullCurveLength;
    }
}

}  // namespace zemlin
