/*
 * Turns UI events into a flag that Update hands over. Initialize adds the two handlers and Cleanup
 * removes the same pair, so the two calls belong together.
 */
#include "debug/automation/samplers/ScreenOpenedSampler.h"

#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"

namespace zemlin {

void ScreenOpenedSampler::Initialize() {
    UIScreenEvents::OnNavigatedToScreen.Add(this, &ScreenOpenedSampler::ScreenShown);
    UIScreenEvents::OnPopupShown.Add(this, &ScreenOpenedSampler::PopupShown);
}

void ScreenOpenedSampler::Cleanup() {
    UIScreenEvents::OnNavigatedToScreen.Remove(this, &ScreenOpenedSampler::ScreenShown);
    UIScreenEvents::OnPopupShown.Remove(this, &ScreenOpenedSampler::PopupShown);
}

bool ScreenOpenedSampler::Update(float) {
    // Reading clears the flag, so several openings between two updates give one sample.
    return std::exchange(_shouldSample, false);
}

void ScreenOpenedSampler::ScreenShown(const std::string& screenName) {
    // Entering the run's own screen is not a menu visit.
    if (screenName != UIScreens::INGAME_SCREEN) {
        _shouldSample = true;
    }
}

void ScreenOpenedSampler::PopupShown(const std::string& popupName) {
    if (!popupName.empty()) {
        _shouldSample = true;
    }
}

}  // namespace zemlin
