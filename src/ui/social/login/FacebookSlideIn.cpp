#include "ui/social/login/FacebookSlideIn.h"

#include "ui/UIScreenController.h"

namespace zemlin {

void QueueFacebookSlideIn(FacebookSlideInState state, Callback<> onShown) {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        SlideIn slideIn;
        slideIn.type = SlideInData::SlideInType::Facebook;
        slideIn.facebookState = state;
        slideIn.onDidShowCallback = std::move(onShown);
        screens->QueueSlideIn(slideIn);
    }
}

}  // namespace zemlin
