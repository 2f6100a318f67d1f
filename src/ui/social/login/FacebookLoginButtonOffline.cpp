/*
 * A click starts the log-in to the social network and tells the navigation, unless there is no
 * social manager or it refuses the log-in.
 */
#include "ui/social/login/FacebookLoginButtonOffline.h"

#include "engine/reflect/TypeBuilder.h"
#include "social/SocialManager.h"
#include "ui/Navigation.h"

namespace zemlin {

ENGINE_REGISTER(FacebookLoginButtonOffline);

void FacebookLoginButtonOffline::Describe(TypeBuilder<FacebookLoginButtonOffline>& type) {
    type.Base<Component>();
}

void FacebookLoginButtonOffline::OnClick() {
    const Ref<SocialManager> social = SocialManager::instance();
    // No callback is passed, so this button does not hear how the log-in ends.
    if (!social || !social->FacebookLogin()) {
        return;
    }
    Navigation::FacebookLogIn(true);
}

}  // namespace zemlin
