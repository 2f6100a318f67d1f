/*
 * Plays a timed sequence over the parts of a popup by writing alphas and scales frame by frame.
 * Show and the Animate handler share one path: running routines stop, the moving parts are hidden,
 * and one routine walks through the steps in order. Steps that are awaited follow one another,
 * while fades launched with StartRoutine run beside the growth that follows. A part that isn't set
 * is skipped, yet its step still takes its time.
 */
#include "ui/popups/cloudsave/CloudSaveCelebrationPopup.h"

#include <algorithm>

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "foundation/motion/Easings.h"
#include "ui/Navigation.h"
#include "ui/helpers/IfSet.h"
#include "ui/popups/cloudsave/CloudSavePopupSteps.h"

namespace zemlin {

ENGINE_REGISTER(CloudSaveCelebrationPopup);

namespace {

using Curve = float (*)(float);

constexpr float HIDDEN_CLOUD_SCALE = 0.01f;

/// Steps `apply` from 0 to 1 of the curve over `seconds` of game time, a frame at a time, and ends on the frame after
/// the progress reached 1, as every step of the celebration does.
Routine Ease(float seconds, Curve curve, Callback<float> apply) {
    float progress = 0;
    // The start value is applied at once, so no frame shows the widget as the previous step left
    // it.
    apply(curve(progress));
    while (progress < 1) {
        co_await NextFrame();
        // Clamped so that a long frame can't overshoot: with 0.3 seconds and frames of 0.2,
        // progress goes 0, 0.67, 1 instead of 1.33.
        progress = std::min(1.0f, progress + Time::Delta() / seconds);
        apply(curve(progress));
    }
    co_await NextFrame();
}

Routine Fade(Ref<Widget> widget, float seconds, float from, float to) {
    co_await Ease(seconds, &Easings::Linear, Unowned([widget, from, to](float eased) {
                      // Tested at each step, because the widget may go away while the fade is
                      // running.
                      if (widget) {
                          widget->SetAlpha(from + (to - from) * eased);
                      }
                  }));
}

Routine Grow(Ref<Widget> widget, float seconds, float from, float to, Curve curve) {
    co_await Ease(seconds, curve, Unowned([widget, from, to](float eased) {
                      if (widget) {
                          widget->Node().SetLocalScale(Vec3(from + (to - from) * eased));
                      }
                  }));
    if (widget) {
        // Pins the exact end scale, whatever the curve returned at 1, so the next growth starts
        // where this one stopped.
        widget->Node().SetLocalScale(Vec3(to));
    }
}

void SetAlpha(const Ref<Widget>& widget, float alpha) {
    if (widget) {
        widget->SetAlpha(alpha);
    }
}

}  // namespace

void CloudSaveCelebrationPopup::Describe(TypeBuilder<CloudSaveCelebrationPopup>& type) {
    type.Base<UIPopup>()
        .Field("_headline", &CloudSaveCelebrationPopup::_headline)
        .Field("_subline", &CloudSaveCelebrationPopup::_subline)
        .Field("_skyline", &CloudSaveCelebrationPopup::_skyline)
        .Field("_cloud", &CloudSaveCelebrationPopup::_cloud)
        .Field("_checkmark", &CloudSaveCelebrationPopup::_checkmark)
        .Handler("PopupClicked", &CloudSaveCelebrationPopup::PopupClicked)
        .Handler("Animate", &CloudSaveCelebrationPopup::Animate);
}

void CloudSaveCelebrationPopup::Init() {
    SetText(_headline, Strings::Get("CLOUDSAVE_CELEBRATION_TOP"));
    SetText(_subline, Strings::Get("CLOUDSAVE_CELEBRATION_BOTTOM"));
    Paint(_headline, &ColorData::white, &ColorData::midnight);
    Paint(_subline, &ColorData::white, &ColorData::midnight);
    Paint(_skyline, &ColorData::royale);
}

void CloudSaveCelebrationPopup::Show() {
    Animate();
}

void CloudSaveCelebrationPopup::Animate() {
    // Old routines must end before the reset, or they would go on writing alphas and scales over
    // the new run.
    StopAllRoutines();
    ResetAnimation();
    StartRoutine(Animation());
}

void CloudSaveCelebrationPopup::ResetAnimation() {
    for (const Ref<Widget>& part : {Ref<Widget>(_headline), _cloud, _checkmark, Ref<Widget>(_subline)}) {
        SetAlpha(part, 0);
    }
    if (_cloud) {
        // The check mark needs no scale here, since its first growth sets 0.8 while it is still
        // transparent.
        _cloud->Node().SetLocalScale(Vec3(HIDDEN_CLOUD_SCALE));
    }
}

// The awaited steps add up to about 1.19 seconds, plus the closing frame of each. The cloud's fade
// takes 0.1 seconds against 1/6 for its first growth, so it is opaque before it reaches 1.2.
Routine CloudSaveCelebrationPopup::Animation() {
    const Curve linear = &Easings::Linear;
    const Curve bounce = &Easings::BounceEaseInOut;
    co_await Fade(_headline, 0.3f, 0, 1);
    StartRoutine(Fade(_cloud, 0.1f, 0, 1));
    co_await Grow(_cloud, 1.0f / 6, 0.1f, 1.2f, linear);
    co_await Grow(_cloud, 0.125f, 1.2f, 0.9f, bounce);
    co_await Grow(_cloud, 0.1f, 0.9f, 1, bounce);
    StartRoutine(Fade(_checkmark, 0.05f, 0, 1));
    co_await Grow(_checkmark, 1.0f / 15, 0.8f, 1.2f, linear);
    co_await Grow(_checkmark, 1.0f / 15, 1.2f, 0.9f, bounce);
    co_await Grow(_checkmark, 1.0f / 15, 0.9f, 1, bounce);
    co_await Fade(_subline, 0.3f, 0, SUBLINE_ALPHA);
}

void CloudSaveCelebrationPopup::PopupClicked() {
    Navigation::ClosePopup();
}

void CloudSaveCelebrationPopup::BackButtonPressed() {
    Navigation::ClosePopup();
}

}  // namespace zemlin
