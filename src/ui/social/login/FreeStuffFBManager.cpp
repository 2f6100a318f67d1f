#include "ui/social/login/FreeStuffFBManager.h"

#include "data/earning/FacebookRewardsInfo.h"
#include "engine/runtime/FirstUse.h"
#include "run/keeper/HouseKeeper.h"
#include "ui/menus/freestuff/FreeStuffScreen.h"
#include "ui/social/login/FacebookLogIn.h"
#include "ui/social/login/FacebookSlideIn.h"

namespace zemlin {

namespace {

constinit FirstUse<FreeStuffFBManager> manager;

}  // namespace

FreeStuffFBManager& FreeStuffFBManager::instance() {
    return *manager;
}

void FreeStuffFBManager::FacebookLoginClicked() {
    if (setButtonToLoadingState) {
        setButtonToLoadingState();
    }
    _facebookLoginRunning = true;
    // A refused log-in leaves the keeper its action and answers nothing: the entry stays loading, as the other log-in
    // buttons do, until the screen is built again.
    StartFacebookLogIn([](bool success) { FreeStuffFBManager::instance().FacebookStatusChanged(success); },
                       [](bool loggedIn) { FreeStuffFBManager::instance().OnFacebookLoginResult(loggedIn); });
}

void FreeStuffFBManager::OnFacebookLoginResult(bool loggedIn) {
    if (loggedIn || !_facebookLoginRunning) {
        return;  // A success is told by the keeper's payout action, once the friends are in.
    }
    _facebookLoginRunning = false;
    QueueFacebookFailSlideIn([] { FreeStuffFBManager::instance().OnFailSlideInFinish(); });
}

void FreeStuffFBManager::QueueFacebookFailSlideIn(Callback<> onFinishCallback) {
    QueueFacebookSlideIn(FacebookSlideInState::ConnectFailed, std::move(onFinishCallback));
}

void FreeStuffFBManager::OnFailSlideInFinish() {
    FacebookStatusChanged(false);
}

void FreeStuffFBManager::FacebookStatusChanged(bool success) {
    if (success) {
        if (!FacebookRewardsInfo::PayoutRewardIfPossible()) {
            QueueFacebookSlideIn(FacebookSlideInState::ConnectSucceeded);
        }
        FreeStuffScreen::updateScreen = true;
    } else {
        if (_facebookLoginRunning) {
            OnFacebookLoginResult(false);
        }
        if (setButtonToActiveState) {
            setButtonToActiveState();
        }
    }
    HouseKeeper::SetFacebookPayoutActionToDefault();
    _facebookLoginRunning = false;
}

}  // namespace zemlin
