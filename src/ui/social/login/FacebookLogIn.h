#pragma once

#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Starts a log-in to the social network from a button or a list's entry, and shows the interface as logging in.
/// `onStatus` hears whether the player ends up logged in, once any reward for it has been paid; `onResult` hears how
/// the log-in itself went. Returns false where the log-in is refused, as while the age gate restricts the player or
/// another log-in runs: then neither ever answers, and the keeper's payout action stays as it was.
bool StartFacebookLogIn(Callback<bool> onStatus, Callback<bool> onResult);

}  // namespace zemlin
