#include "ui/social/login/FacebookLoginButtonOffline.h"

#include "engine/reflect/TypeBuilder.h"
#include "social/SocialManager.h"
#include "ui/UIScreenController.h"

namespace zemlin {

ENGINE_REGISTER(FacebookLoginButtonOffline);

void FacebookLoginButtonOffline::Describe(TypeBuilder<FacebookLoginButtonOffline>& type) {
    type.Base<Component>();
}

void FacebookLoginButtonOffline::OnClick() {
    const Ref<SocialManager> social = SocialManager::instance();
    if (!social || !social->FacebookLogin()) {
        return;
    }
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->FacebookLogIn(true);
    }
}

}  // namespace zemlin
