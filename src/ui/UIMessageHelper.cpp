/*
 * Shows one short text at a time on a label, flattens it and then asks for the next. `ShowMessage`
 * fills the label and starts the routine `FadeOut`, which switches the object off at the end and
 * calls `Navigation::ReadyForNextMessage`.
 */
#include "ui/UIMessageHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "ui/Navigation.h"

namespace zemlin {

ENGINE_REGISTER(UIMessageHelper);

namespace {

constexpr float SHOWN_SECONDS = 2.0f;   ///< Of game time, before it shrinks away.
constexpr float SHRINK_SECONDS = 0.2f;  ///< Flattening to nothing.
constexpr float GONE_SECONDS = 0.5f;    ///< Flat, before the next message may come.
constexpr char FADE_OUT[] = "FadeOut";

}  // namespace

void UIMessageHelper::Describe(TypeBuilder<UIMessageHelper>& type) {
    type.Base<Component>().Field("shownColor", &UIMessageHelper::shownColor).Field("_label", &UIMessageHelper::_label);
}

void UIMessageHelper::WhenCreated() {
    if (!_label) {
        _label = Owner().Get<Label>();
    }
    if (_label) {
        _label->SetAlpha(0);
    }
    Owner().SetActive(false);
}

void UIMessageHelper::ShowMessage(std::string_view message, bool bigText) {
    // A new message lifts the lasting hiding that `DisableShowLabel` may have set.
    _wasPermanentlyHidden = false;
    Owner().SetActive(true);
    if (_label) {
        _label->SetEnabled(true);
        _label->SetText(message);
        _label->SetColor(shownColor);
        _label->SetFontSize(bigText ? BIG_FONT_SIZE : NORMAL_FONT_SIZE);
    }
    // Stops the countdown of an earlier message, which would otherwise cut this one short.
    StopRoutines(FADE_OUT);
    StartRoutine(FADE_OUT, FadeOut());
}

Routine UIMessageHelper::FadeOut() {
    co_await Seconds(SHOWN_SECONDS);
    const Vec3 scale = Node().LocalScale();
    for (float elapsed = 0; elapsed < SHRINK_SECONDS; elapsed += Time::Delta()) {
        // Goes from 1 towards 0: after 0.05 of the 0.2 seconds, 0.75 of the height is left.
        const float left = 1 - std::min(elapsed / SHRINK_SECONDS, 1.0f);
        Node().SetLocalScale({scale.x, scale.y * left, scale.z});
        co_await NextFrame();
    }
    // The loop ends without drawing a factor of 0, so the flat state is set here.
    Node().SetLocalScale({scale.x, 0, scale.z});
    co_await Seconds(GONE_SECONDS);
    if (_label) {
        _label->SetText("");
    }
    Node().SetLocalScale(scale);
    // Switched off before asking, so that a message shown from within that call is not hidden
    // again.
    Owner().SetActive(false);
    Navigation::ReadyForNextMessage();
}

void UIMessageHelper::DisableShowLabel() {
    // An empty label does not count, so `SetTemporaryHidden(false)` can enable it again.
    _wasPermanentlyHidden = _label && !_label->Text().empty();
    if (_label) {
        _label->SetEnabled(false);
    }
}

void UIMessageHelper::SetTemporaryHidden(bool hidden) {
    if (!_label) {
        return;
    }
    _label->SetEnabled(!hidden && !_wasPermanentlyHidden);
}

}  // namespace zemlin
