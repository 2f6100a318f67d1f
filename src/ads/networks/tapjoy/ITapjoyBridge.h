#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The callback kinds of the network's plug-in: a text argument, or none.
using TapjoyConnectEvent = Event<const std::string&>;
using TapjoyGetFullScreenAdSuccess = Event<const std::string&>;
using TapjoyGetFullScreenAdFail = Event<const std::string&>;
using TapjoyGetOfferWallResponseEvent = Event<const std::string&>;
using TapjoyViewDidAppearEvent = Event<const std::string&>;
using TapjoyViewDidDisappearEvent = Event<const std::string&>;
using TapjoyViewWillAppearEvent = Event<const std::string&>;
using TapjoyViewWillDisappearEvent = Event<const std::string&>;
using TapjoyVideoStartEvent = Event<>;
using TapjoyVideoErrorEvent = Event<const std::string&>;
using TapjoyVideoCompleteEvent = Event<>;
using TapjoyEarnedPointsEvent = Event<const std::string&>;
using TapjoyGetPointsEvent = Event<const std::string&>;
using TapjoyGetPointsErrorEvent = Event<>;
using TapjoySpendPointsEvent = Event<const std::string&>;
using TapjoySpendPointsErrorEvent = Event<>;

/// What each platform's bridge to the full-screen video network's own plug-in offers. Each callback message of the
/// plug-in raises one of these events; the texts are placement names unless said otherwise.
class ITapjoyBridge {
public:
    virtual ~ITapjoyBridge() = default;

    TapjoyConnectEvent onConnect;  ///< The result: "success", or what went wrong.
    TapjoyGetFullScreenAdSuccess onGetFullScreenAdSuccess;
    TapjoyGetFullScreenAdFail onGetFullScreenAdFail;
    TapjoyGetOfferWallResponseEvent onGetOfferWallResponse;  ///< A result text.
    TapjoyViewDidAppearEvent onViewDidAppear;
    TapjoyViewDidDisappearEvent onViewDidDisappear;
    TapjoyViewWillAppearEvent onViewWillAppear;
    TapjoyViewWillDisappearEvent onViewWillDisappear;
    TapjoyVideoStartEvent onVideoStart;
    TapjoyVideoErrorEvent onVideoError;  ///< The error text.
    TapjoyVideoCompleteEvent onVideoComplete;
    TapjoyEarnedPointsEvent onEarnedPoints;  ///< An amount text.
    TapjoyGetPointsEvent onGetPoints;        ///< An amount text.
    TapjoyGetPointsErrorEvent onGetPointsError;
    TapjoySpendPointsEvent onSpendPoints;  ///< An amount text.
    TapjoySpendPointsErrorEvent onSpendPointsError;

    virtual void Initialize(const std::string& appID, const std::string& appKey) = 0;
    virtual void SetGdprConsent(bool consent) = 0;
    virtual void GetFullScreenAd(const std::string& placement) = 0;
    virtual void ShowFullScreenAd(const std::string& placement) = 0;
    virtual void GetOfferWall(const std::string& eventname) = 0;
    virtual void ShowOfferWall() = 0;
    virtual bool IsOfferWallReady() = 0;
    virtual void GetPoints() = 0;
    virtual void SpendPoints(int amount) = 0;
};

}  // namespace zemlin
