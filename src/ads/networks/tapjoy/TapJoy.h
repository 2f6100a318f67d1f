#pragma once

#include <string>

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

    static inline constinit Event<const std::string&> onInitializeFinished;
    static inline constinit Event<const std::string&> onFullScreenAdSuccess;
    static inline constinit Event<const std::string&> onFullScreenAdFail;
    static inline constinit Event<const std::string&> onOfferWallResponse;
    static inline constinit Event<const std::string&> onViewDidAppear;
    static inline constinit Event<const std::string&> onViewDidDisappear;
    static inline constinit Event<const std::string&> onViewWillAppear;
    static inline constinit Event<const std::string&> onViewWillDisappear;
    static inline constinit Event<> onVideoStart;
    static inline constinit Event<const std::string&> onVideoError;
    static inline constinit Event<> onVideoComplete;
    static inline constinit Event<const std::string&> onEarnPoints;
    static inline constinit Event<const std::string&> onGetPoints;
    static inline constinit Event<> onGetPointsError;
    static inline constinit Event<const std::string&> onSpendPoints;
    static inline constinit Event<> onSpendPointsError;
};

}  // namespace zemlin
