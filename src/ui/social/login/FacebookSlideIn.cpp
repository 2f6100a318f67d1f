/*
 * Fills in a slide-in of the Facebook type and hands it to Navigation's queue; without a
 * Navigation instance the request is dropped and `onShown` never runs.
 */
#include "ui/social/login/FacebookSlideIn.h"

#include "ui/Navigation.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

void QueueFacebookSlideIn(FacebookSlideInState state, Callback<> onShown) {
    if (Navigation::IsInstanced()) {
        SlideIn slideIn;
        slideIn.type = SlideInData::SlideInType::Facebook;
        slideIn.facebookState = state;
        slideIn.onDidShowCallback = std::move(onShown);
        Navigation::QueueSlideIn(slideIn);
    }
}

}  // namespace zemlin
