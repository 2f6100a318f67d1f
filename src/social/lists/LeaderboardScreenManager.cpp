/*
 * Works out which friends lists can be shown and tells listeners when that changes. `ReadyLogins`
 * combines the login state with the social manager's consolidation bits, `StateFor` turns the
 * result into either screen's enum, and the setters store it and raise the event. Nothing here
 * watches for logins, so a change is noticed only when someone asks for the state or calls for an
 * update.
 */
#include "social/lists/LeaderboardScreenManager.h"

#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "engine/runtime/FirstUse.h"
#include "social/SocialManager.h"

namespace zemlin {

namespace {

constinit FirstUse<LeaderboardScreenManager> leaderboard;
constinit FirstUse<CollectCoinsScreenManager> collectCoins;

struct Readiness {
    bool facebook = false;
    bool gameCenter = false;
};

Readiness ReadyLogins() {
    using LogInState = Globals::LogInState;
    const LogInState login = Globals::GetLoginState();
    const int consolidated = SocialManager::instance()->consolidationState();
    Readiness ready;
    // A network needs both its login and its consolidated bit. The debug flag makes Facebook ready
    // by itself, whatever the login, and leaves the game service alone.
    ready.facebook = ((login == LogInState::Facebook || login == LogInState::Both) &&
                      (consolidated & SocialManager::FACEBOOK_CONSOLIDATED) != 0) ||
                     Globals::DEBUG_USE_DEBUG_LOGIN_STATE;
    ready.gameCenter = (login == LogInState::GameCenter || login == LogInState::Both) &&
                       (consolidated & SocialManager::GAMECENTER_CONSOLIDATED) != 0;
    return ready;
}

/// The state of both lists for those logins: both, one, or neither.
template <class State>
State StateFor(Readiness ready) {
    // Both must be tested first, or a player with both networks would stop at the Facebook case.
    if (ready.facebook && ready.gameCenter) {
        return State::FacebookAndGamecenter;
    }
    if (ready.facebook) {
        return State::Facebook;
    }
    return ready.gameCenter ? State::GameCenter : State::Offline;
}

}  // namespace

LeaderboardScreenManager& LeaderboardScreenManager::Instance() {
    return *leaderboard;
}

bool LeaderboardScreenManager::isInitialized() {
    // Asks whether the manager exists without going through `Instance()`, which would make it.
    return leaderboard.Exists();
}

LeaderboardScreenManager::LeaderboardScreenState LeaderboardScreenManager::screenState() {
    // Because of this update, merely reading the state can raise the changed event.
    UpdateScreenState();
    return _screenState;
}

void LeaderboardScreenManager::SetScreenState(LeaderboardScreenState value) {
    if (value != _screenState) {
        // Stored before the event is raised, so a listener that reads the state again finds it
        // unchanged and doesn't set off a second event.
        _screenState = value;
        ScreenStateChanged(value);
    }
}

void LeaderboardScreenManager::UpdateScreenState() {
    // The age gate comes first: for a restricted player the logins aren't even looked at.
    SetScreenState(AgeRestriction::isRestricted() ? LeaderboardScreenState::AgeRestricted
                                                  : StateFor<LeaderboardScreenState>(ReadyLogins()));
}

void LeaderboardScreenManager::ScreenStateChanged(LeaderboardScreenState newState) {
    OnLeaderboardScreenStateChangedEvent.Raise(newState);
}

CollectCoinsScreenManager& CollectCoinsScreenManager::Instance() {
    return *collectCoins;
}

bool CollectCoinsScreenManager::isInitialized() {
    return collectCoins.Exists();
}

CollectCoinsScreenManager::CollectCoinsScreenState CollectCoinsScreenManager::screenState() {
    UpdateScreenState();
    return _screenState;
}

void CollectCoinsScreenManager::SetScreenState(CollectCoinsScreenState value) {
    if (value != _screenState) {
        _screenState = value;
        ScreenStateChanged(value);
    }
}

void CollectCoinsScreenManager::UpdateScreenState() {
    // No age check here, as this enum has no restricted state.
    SetScreenState(StateFor<CollectCoinsScreenState>(ReadyLogins()));
}

void CollectCoinsScreenManager::ScreenStateChanged(CollectCoinsScreenState newState) {
    OnCollectCoinsScreenStateChangedEvent.Raise(newState);
}

}  // namespace zemlin
