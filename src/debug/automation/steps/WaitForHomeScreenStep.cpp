#include "debug/automation/steps/WaitForHomeScreenStep.h"

#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"

namespace zemlin {

void WaitForHomeScreenStep::Update(float) {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (screens && screens->GetTopScreenName() == UIScreens::FRONT_SCREEN) {
        SetIsDone(true);
    }
}

}  // namespace zemlin
