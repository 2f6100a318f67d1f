/*
 * Keeps the demo switch in the preferences and passes it on to the quality manager when one
 * exists.
 */
#include "presentation/quality/DemoVideoModeManager.h"

#include "engine/platform/Console.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "presentation/quality/QualitySettingsManager.h"

namespace zemlin {

namespace {

// The game counts as playing from its first frame on.
bool IsPlaying() {
    return Time::Frame() > 0;
}

}  // namespace

bool DemoVideoModeManager::IsEnabled() {
    return Preferences::Integer(DEMO_VIDEO_MODE_IS_ENABLED, 0) == 1;
}

void DemoVideoModeManager::SetIsEnabled(bool enabled) {
    if (IsPlaying()) {
        Console::Message("Demo Video Mode can be toggled in edit-mode only.");
        return;
    }
    // Stored before the manager is looked up, so the choice is kept even when there is none to
    // apply it.
    Preferences::SetInteger(DEMO_VIDEO_MODE_IS_ENABLED, enabled ? 1 : 0);
    if (const Ref<QualitySettingsManager> manager = QualitySettingsManager::Instance()) {
        manager->SetQualityType(enabled ? QualityType::DemoVideoMode : QualityType::Default);
    }
}

void DemoVideoModeManager::RefreshIsEnabled() {
    // Goes through the setter, so it is refused once frames run, and it rewrites the preference as
    // 0 or 1: a stored 5 reads as off and becomes 0.
    SetIsEnabled(IsEnabled());
}

}  // namespace zemlin
