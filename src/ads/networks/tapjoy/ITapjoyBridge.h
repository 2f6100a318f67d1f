#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What each platform's bridge to the full-screen video network's own plug-in offers. Each callback message of the
/// plug-in raises one of these events; the texts are placement names unless said otherwise.
class ITapjoyBridge {
public:
    virtual ~ITapjoyBridge() = default;

    Event<const std::string&> onConnect;  ///< The result: "success", or what went wrong.
    Event<const std::string&> onGetFullScreenAdSuccess;
    Event<const std::string&> onGetFullScreenAdFail;
    Event<const std::string&> onGetOfferWallResponse;  ///< A result text.
    Event<const std::string&> onViewDidAppear;
    Event<const std::string&> onViewDidDisappear;
    Event<const std::string&> onViewWillAppear;
    Event<const std::string&> onViewWillDisappear;
    Event<> onVideoStart;
    Event<const std::string&> onVideoError;  ///< The error text.
    Event<> onVideoComplete;
    Event<const std::string&> onEarnedPoints;  ///< An amount text.
    Event<const std::string&> onGetPoints;     ///< An amount text.
    Event<> onGetPointsError;
    Event<const std::string&> onSpendPoints;  ///< An amount text.
    Event<> onSpendPointsError;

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
