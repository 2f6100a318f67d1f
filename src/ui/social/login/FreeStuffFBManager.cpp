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
    const bool started =
        StartFacebookLogIn([](bool success) { FreeStuffFBManager::instance().FacebookStatusChanged(success); },
                           [](bool loggedIn) { FreeStuffFBManager::instance().OnFacebookLoginResult(loggedIn); });
    if (!started) {
        // Nothing will answer a refused log-in, and the keeper keeps its action; the entry stays loading until the
        // network's state changes, as the other log-in buttons do.
        _facebookLoginRunning = false;
    }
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
