/*
 * Polls the name of the top screen each update and finishes on the front screen.
 */
#include "debug/automation/steps/WaitForHomeScreenStep.h"

#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {

void WaitForHomeScreenStep::Update(float) {
    if (Navigation::GetTopScreenName() == UIScreens::FRONT_SCREEN) {
        SetIsDone(true);
    }
}

}  // namespace zemlin
