#include "ui/popups/UIPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/UIScreenController.h"

namespace zemlin {

ENGINE_REGISTER(UIPopup);
ENGINE_REGISTER(PopupTemplate);

void UIPopup::Describe(TypeBuilder<UIPopup>& type) {
    type.Base<UIScreen>().Handler("ClosePopup", &UIPopup::ClosePopup);
}

// Not through the virtual `ClosePopup`: a popup that answers the back key in its own way overrides both.
void PopupTemplate::Describe(TypeBuilder<PopupTemplate>& type) {
    type.Base<UIPopup>();
}

void UIPopup::BackButtonPressed() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->ClosePopup();
    }
}

void UIPopup::ClosePopup() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->ClosePopup();
    }
}

}  // namespace zemlin
