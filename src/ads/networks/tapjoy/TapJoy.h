#pragma once

#include <string>

#include "ads/networks/tapjoy/ITapjoyBridge.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The static door to the full-screen video network. `Initialize` makes the platform's bridge once and connects; until
/// the network has reported a successful connection every other call is dropped without a word. The bridge's answers
/// come back as the events below, with the same texts. Main thread only.
class TapJoy {
public:
    ENGINE_NESTED_ENUM(TapJoyConnectionState, Connecting = 0, Connected = 1, Disconnected = 2);

    static constexpr char INITIALIZE_SUCCESS_RETURN_VALUE[] = "success";

    /// Connected, over a bridge.
    static bool isInitialized();
    static TapJoyConnectionState connectionState();
    static bool IsSupportedOnPlatform();

    /// Refused while connecting or connected; after a failed connection it tries again over the same bridge.
    static void Initialize(const std::string& appId, const std::string& appKey);
    static void GetFullScreenAd(const std::string& placement);
    static void ShowFullScreenAd(const std::string& placement);
    static void GetOfferWall(const std::string& eventname);
    static void ShowOfferWall();
    static bool IsOfferWallReady();
    static void GetPoints();
    static void SpendPoints(int amount);

    /// Updates the connection state before anyone hears the result.
    static void OnInitializeFinished(const std::string& result);
    static void OnFullScreenAdSuccess(const std::string& placement);
    static void OnFullScreenAdFail(const std::string& placement);
    static void OnOfferWallResponse(const std::string& result);
    static void OnViewDidAppear(const std::string& placement);
    static void OnViewDidDisappear(const std::string& placement);
    static void OnViewWillAppear(const std::string& placement);
    static void OnViewWillDisappear(const std::string& placement);
    static void OnVideoStart();
    static void OnVideoError(const std::string& error);
    static void OnVideoComplete();
    static void OnEarnPoints(const std::string& amount);
    static void OnGetPoints(const std::string& amount);
    static void OnGetPointsError();
    static void OnSpendPoints(const std::string& amount);
    static void OnSpendPointsError();

    static void LogError(const std::string& message);

    static inline constinit TapjoyConnectEvent onInitializeFinished;
    static inline constinit TapjoyGetFullScreenAdSuccess onFullScreenAdSuccess;
    static inline constinit TapjoyGetFullScreenAdFail onFullScreenAdFail;
    static inline constinit TapjoyGetOfferWallResponseEvent onOfferWallResponse;
    static inline constinit TapjoyViewDidAppearEvent onViewDidAppear;
    static inline constinit TapjoyViewDidDisappearEvent onViewDidDisappear;
    static inline constinit TapjoyViewWillAppearEvent onViewWillAppear;
    static inline constinit TapjoyViewWillDisappearEvent onViewWillDisappear;
    static inline constinit TapjoyVideoStartEvent onVideoStart;
    static inline constinit TapjoyVideoErrorEvent onVideoError;
    static inline constinit TapjoyVideoCompleteEvent onVideoComplete;
    static inline constinit TapjoyEarnedPointsEvent onEarnPoints;
    static inline constinit TapjoyGetPointsEvent onGetPoints;
    static inline constinit TapjoyGetPointsErrorEvent onGetPointsError;
    static inline constinit TapjoySpendPointsEvent onSpendPoints;
    static inline constinit TapjoySpendPointsErrorEvent onSpendPointsError;
};

}  // namespace zemlin
