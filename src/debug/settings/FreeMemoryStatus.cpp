/*
 * Shows the device's free memory on a label of an overlay cloned from a template. Create makes the
 * clone and remembers its root, WhenCreated records the newest label as the instance, and
 * EachFrame counts down to the next reading.
 */
#include "debug/settings/FreeMemoryStatus.h"

#include "debug/settings/DebugOverlay.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {

ENGINE_REGISTER(FreeMemoryStatus);

namespace {

constexpr int PLENTY_MEGABYTES = 100;
constexpr int LOW_MEGABYTES = 50;

Color ColourFor(int freeMegabytes) {
    if (freeMegabytes >= PLENTY_MEGABYTES) {
        return Color{0, 1, 0, 1};
    }
    return freeMegabytes > LOW_MEGABYTES ? Color{1, 0, 0, 1} : Color{1, 1, 0, 1};
}

}  // namespace

void FreeMemoryStatus::Describe(TypeBuilder<FreeMemoryStatus>& type) {
    type.Base<Component>().Field("UpdateInterval", &FreeMemoryStatus::UpdateInterval);
}

Ref<FreeMemoryStatus> FreeMemoryStatus::Create(SceneObject& anchor) {
    const Ref<SceneObject> made = InstantiateOverlay(anchor, TEMPLATE);
    if (!made) {
        return {};
    }
    // The search includes inactive objects, so the component is found even where the template has
    // it switched off.
    const Ref<FreeMemoryStatus> status = made->GetInChildren<FreeMemoryStatus>(Inactive::Include);
    if (status) {
        // ToggleVisible switches this root, and with it the whole clone; for a label not made by
        // Create it stays unset and ToggleVisible does nothing.
        status->_prefabInstanceRoot = made;
    }
    return status;
}

void FreeMemoryStatus::ToggleVisible(bool visible) {
    if (_prefabInstanceRoot) {
        _prefabInstanceRoot->SetActive(visible);
    }
}

void FreeMemoryStatus::WhenCreated() {
    _instance = this;
    _label = Owner().Get<Label>();
    // Starts with a full interval, so the label keeps the template's text until the first reading.
    _timeleft = UpdateInterval;
}

void FreeMemoryStatus::EachFrame() {
    _timeleft -= Time::Delta();
    if (_timeleft > 0) {
        return;
    }
    const int freeMegabytes = DeviceUtility::GetDeviceFreeMemory();
    if (_label) {
        _label->SetText(Format("{0} MB Free", freeMegabytes));
        _label->SetColor(ColourFor(freeMegabytes));
    }
    // The overshoot is dropped, not carried over: with frames of 0.2 s and an interval of 0.5 s, a
    // reading comes every 0.6 s. An interval of zero reads on each frame.
    _timeleft = UpdateInterval;
}

}  // namespace zemlin
