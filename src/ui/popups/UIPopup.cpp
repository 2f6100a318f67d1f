#include "ui/popups/UIPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/UIScreenController.h"

namespace zemlin {

ENGINE_REGISTER(UIPopup);

void UIPopup::Describe(TypeBuilder<UIPopup>& type) {
    type.Base<UIScreen>().Handler("ClosePopup", &UIPopup::ClosePopup);
}

void UIPopup::BackButtonPressed() {
    ClosePopup();
}

void UIPopup::ClosePopup() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->ClosePopup();
    }
}

}  // namespace zemlin
