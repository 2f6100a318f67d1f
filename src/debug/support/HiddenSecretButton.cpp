/*
 * Counts taps on a control and pushes the support popup when the build's number is reached.
 */
#include "debug/support/HiddenSecretButton.h"

#include "data/globals/Globals.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {

ENGINE_REGISTER(HiddenSecretButton);

void HiddenSecretButton::Describe(TypeBuilder<HiddenSecretButton>& type) {
    type.Base<UIScreen>().Handler("OnClick", &HiddenSecretButton::OnClick);
}

void HiddenSecretButton::OnClick() {
    const int tapsToOpen = Globals::DEBUG ? DEBUG_NUMBER_OF_CLICKS_TO_OPEN : STANDARD_NUMBER_OF_CLICKS_TO_OPEN;
    if (++_taps != tapsToOpen) {
        return;
    }
    Navigation::PushPopup(UIScreens::SECRET_POPUP);
    // The test above is for equality, so without this reset the count would run past the target.
    // With a target of 3, taps 3, 6 and 9 open the page.
    _taps = 0;
}

}  // namespace zemlin
