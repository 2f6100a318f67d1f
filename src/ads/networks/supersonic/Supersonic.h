#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class SupersonicAndroid;

/// The static door to the network that serves the offer wall. Until `Init` has made a bridge to the network's plug-in
/// every call does nothing or answers false; only Android phones have such a plug-in. The network answers with the
/// events below, relayed unchanged from the bridge. Main thread only.
class Supersonic {
public:
    /// Makes the bridge and starts the network on the first call; later calls change nothing.
    static void Init(const std::string& appKey, const std::string& userId);
    static bool IsInitialized();

    static bool IsOfferwallAvailable();
    static void ShowOfferwall();
    /// The answer comes later, as `onOfferwallAdCredited` or `onGetOfferwallCreditsFailed`.
    static void GetOfferwallCredits();

    static void LogError(const std::string& message);

    static inline constinit Event<bool> onInitFinished;
    /// "true" or "false".
    static inline constinit Event<const std::string&> onOfferwallAvailable;
    static inline constinit Event<> onOfferwallOpened;
    /// The network's error text.
    static inline constinit Event<const std::string&> onOfferwallShowFailed;
    /// A JSON object with "credits", "totalCredits" and "totalCreditsFlag".
    static inline constinit Event<const std::string&> onOfferwallAdCredited;
    static inline constinit Event<const std::string&> onGetOfferwallCreditsFailed;
    static inline constinit Event<> onOfferwallClosed;
};

}  // namespace zemlin
