#include "ui/social/login/FacebookLogIn.h"

#include "run/keeper/HouseKeeper.h"
#include "social/SocialManager.h"
#include "ui/Navigation.h"

namespace zemlin {

bool StartFacebookLogIn(Callback<bool> onStatus, Callback<bool> onResult) {
    // The keeper's action may belong to a log-in that another list started and that still runs: a refused log-in
    // hands it back, so that the running one still hears how it ends.
    HouseKeeper::FacebookPayoutAction previous = HouseKeeper::delegateFacebookPayoutPopupAction();
    HouseKeeper::SetFacebookPayoutAction(std::move(onStatus));
    const Ref<SocialManager> social = SocialManager::instance();
    if (!social || !social->FacebookLogin(std::move(onResult))) {
        HouseKeeper::SetFacebookPayoutAction(std::move(previous));
        return false;
    }
    Navigation::FacebookLogIn(true);
    return true;
}

}  // namespace zemlin
