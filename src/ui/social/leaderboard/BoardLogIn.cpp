/*
 * Holds the log-in steps that don't depend on the board's type, built around one running flag that
 * is up while the board awaits an answer.
 */
#include "ui/social/leaderboard/BoardLogIn.h"

#include "run/keeper/HouseKeeper.h"
#include "ui/social/login/FacebookLogIn.h"
#include "ui/social/login/FacebookSlideIn.h"

namespace zemlin {

void BoardLogInState::QueueFacebookFailSlideIn(Callback<> onFinishCallback) {
    QueueFacebookSlideIn(FacebookSlideInState::ConnectFailed, std::move(onFinishCallback));
}

void BoardLogInState::EndLogIn() {
    HouseKeeper::SetFacebookPayoutActionToDefault();
    _facebookLoginRunning = false;
}

void BoardLogInState::DropLogIn() {
    if (_facebookLoginRunning) {
        EndLogIn();
    }
}

bool StartBoardLogIn(bool& running, Callback<bool> onStatusChanged, Callback<bool> onResult) {
    // Raised before the call, so that an answer given during it already finds the board waiting.
    running = true;
    if (StartFacebookLogIn(std::move(onStatusChanged), std::move(onResult))) {
        return true;
    }
    running = false;
    return false;
}

bool AwaitedLogInFailed(bool& running, bool loggedIn) {
    if (loggedIn || !running) {
        return false;
    }
    // Lowered at once, so a second failure report for the same log-in queues no second banner.
    running = false;
    return true;
}

}  // namespace zemlin
