#include "debug/fps/FPSCounter.h"

#include <algorithm>

#include "debug/fps/FrameRateColors.h"
#include "debug/settings/DebugOverlay.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(FPSCounter);

void FPSCounter::Describe(TypeBuilder<FPSCounter>& type) {
    type.Base<Component>()
        .Field("OptionalMinFPSLabel", &FPSCounter::OptionalMinFPSLabel)
        .Field("UpdateInterval", &FPSCounter::UpdateInterval);
}

Ref<FPSCounter> FPSCounter::Create(SceneObject& anchor) {
    const Ref<SceneObject> copy = InstantiateOverlay(anchor, TEMPLATE_PATH);
    if (!copy) {
        return {};
    }
    if (AnchoredRect* area = AnchoredRect::On(copy->Node())) {
        area->AnchorTo(Ref<Transform>(&anchor.Node()));
    }
    const Ref<FPSCounter> counter = copy->GetInChildren<FPSCounter>(Inactive::Include);
    if (counter) {
        counter->_prefabInstanceRoot = copy;
    }
    return counter;
}

void FPSCounter::ToggleVisible(bool visible) {
    _visible = visible;
    if (_prefabInstanceRoot) {
        _prefabInstanceRoot->SetActive(visible);
    }
}

void FPSCounter::WhenCreated() {
    _instance = this;
    _label = Owner().Get<Label>();
    timeleft = UpdateInterval;
}

void FPSCounter::EachFrame() {
    const float delta = Time::Delta();
    if (!_visible || delta <= 0) {
        return;
    }
    timeleft -= delta;
    accum += Time::Scale() / delta;
    ++frames;
    maxFrame = std::max(maxFrame, delta);
    if (timeleft > 0) {
        return;
    }
    const float rate = accum / static_cast<float>(frames);
    if (_label) {
        _label->SetText(Format("{0:F1} FPS", rate));
        _label->SetColor(FrameRateColor(rate));
    }
    timeleft = UpdateInterval;
    accum = 0;
    frames = 0;
    if (OptionalMinFPSLabel) {
        const float worst = 1 / maxFrame;
        OptionalMinFPSLabel->SetText(Format("{0:F1} MIN", worst));
        OptionalMinFPSLabel->SetColor(FrameRateColor(worst));
        maxFrame = 0;
    }
}

}  // namespace zemlin
