#include "debug/automation/steps/ReviveStep.h"

#include "meta/events/SaveMeManager.h"
#include "save/facades/InventorySave.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"

namespace zemlin {

void ReviveStep::Cleanup() {
    AutomationStep::Cleanup();
    _waitFrame = false;
}

void ReviveStep::Update(float) {
    if (_waitFrame) {
        InventorySave::IncreaseKeys(SaveMeManager::GetNumberOfKeysToSaveMe(), "Revive");
        SetIsDone(true);
        return;
    }
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (screens && screens->isShowingPopup() && screens->GetCurrentPopupName() == UIScreens::SAVE_ME_POPUP) {
        _waitFrame = true;
    }
}

}  // namespace zemlin
