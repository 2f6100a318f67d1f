/*
 * Watches for the revive popup in one update and pays out the keys in the next.
 */
#include "debug/automation/steps/ReviveStep.h"

#include "meta/events/SaveMeManager.h"
#include "save/facades/InventorySave.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {

void ReviveStep::Cleanup() {
    AutomationStep::Cleanup();
    _waitFrame = false;
}

void ReviveStep::Update(float) {
    if (_waitFrame) {
        // The price is asked for at this moment, and the popup is not checked again. StepSequence
        // stops updating a finished step, so the keys are given once.
        InventorySave::IncreaseKeys(SaveMeManager::GetNumberOfKeysToSaveMe(), "Revive");
        SetIsDone(true);
        return;
    }
    if (Navigation::IsShowingPopup() && Navigation::GetCurrentPopupName() == UIScreens::SAVE_ME_POPUP) {
        _waitFrame = true;
    }
}

}  // namespace zemlin
