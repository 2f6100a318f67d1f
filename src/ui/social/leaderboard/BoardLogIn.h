#pragma once

#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What every friends board has of a log-in to the social network started from it: whether it still awaits one, the
/// failed-log-in banner, and putting the keeper's payout action back once the log-in is over.
class BoardLogInState {
public:
    bool facebookLoginRunning() const { return _facebookLoginRunning; }

    /// Queues the banner that tells that the log-in failed; `onFinishCallback` runs once it has shown.
    static void QueueFacebookFailSlideIn(Callback<> onFinishCallback);

protected:
    /// The log-in is over, as told or given up: the keeper reports to no board any more.
    void EndLogIn();
    /// A board that hides while it awaits a log-in gives it up.
    void DropLogIn();

    bool _facebookLoginRunning = false;
};

/// A log-in started from the board `Board`, followed through to the end. The board adds what it does when the log-in
/// is refused at once (`AfterLogInRefused`) and when it succeeds (`AfterLoggedIn`).
template <class Board>
class BoardLogIn : public BoardLogInState {
public:
    /// Makes the board the keeper's payout action and starts the log-in.
    void FacebookClicked();
    /// A failed log-in that the board still awaited shows the failed-log-in banner, which ends the log-in once shown.
    void OnFacebookLoginResult(bool loggedIn);
    void OnFailSlideInFinish() { FacebookStatusChanged(false); }
    /// The keeper's report, once the friends are in after a log-in, or the failed-log-in banner's.
    void FacebookStatusChanged(bool success);

private:
    Board* Self() { return static_cast<Board*>(this); }
};

/// Starts a log-in from a board. False when it was refused, as while the age gate restricts the player or another
/// log-in runs: then nothing will ever answer, and `running` is down again.
bool StartBoardLogIn(bool& running, Callback<bool> onStatusChanged, Callback<bool> onResult);

/// Whether a log-in answered is one that a board still awaited and that failed; if so, the wait is over.
bool AwaitedLogInFailed(bool& running, bool loggedIn);

template <class Board>
void BoardLogIn<Board>::FacebookClicked() {
    if (!StartBoardLogIn(_facebookLoginRunning, {Self(), &Board::FacebookStatusChanged},
                         {Self(), &Board::OnFacebookLoginResult})) {
        Self()->AfterLogInRefused();
    }
}

template <class Board>
void BoardLogIn<Board>::OnFacebookLoginResult(bool loggedIn) {
    if (AwaitedLogInFailed(_facebookLoginRunning, loggedIn)) {
        QueueFacebookFailSlideIn({Self(), &Board::OnFailSlideInFinish});
    }
}

template <class Board>
void BoardLogIn<Board>::FacebookStatusChanged(bool success) {
    if (success) {
        Self()->AfterLoggedIn();
    } else if (_facebookLoginRunning) {
        OnFacebookLoginResult(false);
    }
    EndLogIn();
}

}  // namespace zemlin
