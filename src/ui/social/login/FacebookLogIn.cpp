#include "ui/social/login/FacebookLogIn.h"

#include "run/keeper/HouseKeeper.h"
#include "social/SocialManager.h"
#include "ui/UIScreenController.h"

namespace zemlin {

bool StartFacebookLogIn(Callback<bool> onStatus, Callback<bool> onResult) {
    HouseKeeper::SetFacebookPayoutAction(std::move(onStatus));
    const Ref<SocialManager> social = SocialManager::instance();
    if (!social || !social->FacebookLogin(std::move(onResult))) {
        return false;
    }
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->FacebookLogIn(true);
    }
    return true;
}

}  // namespace zemlin
