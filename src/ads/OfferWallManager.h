#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The offer wall, a list of other apps' offers in which a player earns coins, served by an ad network. This decides
/// whether the wall may be offered, opens it, asks the network for credited coins no more often than it should, pays
/// them with a banner and reports each step to analytics.
///
/// The network keeps the total that it credited; the save keeps the total that was paid, so coins that a crash kept
/// from being paid are paid the next time, and none twice. Main thread only.
class OfferWallManager : public Object {
public:
    ENGINE_NESTED_ENUM(RequestStates, NotStarted = 0, InProgress = 1, Succeeded = 2, Failed = 3);

    static constexpr char OFFERWALL_DISABLED_ONLINE_SETTING[] = "offerwall_disabled";
    static constexpr bool DEFAULT_DISABLED_ONLINE_SETTING = false;
    /// Seconds after a request that failed, or before the first, until credits are asked for again.
    static constexpr int DEFAULT_REWARDS_REFRESH_INTERVAL_AFTER_FAIL = 30;
    /// Seconds after a request that was answered.
    static constexpr int DEFAULT_REWARDS_REFRESH_INTERVAL_AFTER_SUCCESS = 120;
    static constexpr char PAYOUT_SOURCE[] = "Offerwall";

    static OfferWallManager& instance();

    /// True once after the offer wall was asked to open or reported open, then false until that happens again.
    static bool isOfferwallActive();
    static void SetIsOfferwallActive(bool active) { _isOfferwallActive = active; }

    OfferWallManager();

    /// Waits for the age question to be answered first.
    void Initialize();

    bool isOfferWallDisabled() const;
    bool IsOfferWallAllowed() const;
    /// Logs every answer.
    bool IsOfferWallAvailable() const;
    void ShowOfferWall(const std::string& origin);
    void GetPendingRewards();
    std::string GetSDKAppID() const;
    bool HasTimeIntervalPassedSinceDate(DateTime date, int seconds) const;

    RequestStates requestCreditsState() const { return _requestCreditsState; }

    /// The network reported the wall available.
    Event<> onOfferWallReceived;
    /// Credited coins, about to be paid.
    Event<int> onPendingRewardsReceived;

    const int MINIMUM_SUPPORTED_ANDROID_API = 17;
    /// Keys the total paid out in the save.
    const std::string CURRENT_OFFERWALL_PROVIDER = "supersonic";

private:
    static void LogError(const std::string& message);

    void RestrictionChanged();
    void SetListeners();
    void Available(const std::string& text);
    void Opened();
    void ShowFailed(const std::string& error);
    void Credited(const std::string& message);
    void CreditsRequestFailed(const std::string& error);
    void Closed();
    int OwedAmount(const std::string& message) const;
    void Pay(int amount);

    static inline constinit bool _isOfferwallActive = false;

    RequestStates _requestCreditsState = RequestStates::NotStarted;
    DateTime _lastTimeRewardsWereRequested;  ///< Device local time.
    std::string _lastOriginForShow;
    bool _listenersSet = false;
    bool _waitingForAgeRestriction = false;
};

}  // namespace zemlin
