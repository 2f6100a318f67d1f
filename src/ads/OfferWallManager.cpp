/*
 * Runs the offer wall from start to payout. Initialize waits for the age question, then hooks up
 * the network's events and starts the network. ShowOfferWall opens the wall, and closing it leads
 * to GetPendingRewards, whose answer arrives later in Credited or CreditsRequestFailed. Credited
 * works out what is owed and pays it. The request state and the time of the last request, shared
 * by these steps, keep requests from overlapping or coming too often.
 */
#include "ads/OfferWallManager.h"

#include "ads/AdConstants.h"
#include "ads/networks/supersonic/Supersonic.h"
#include "analytics/Flurry.h"
#include "data/options/AgeRestriction.h"
#include "data/settings/OnlineSettings.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Time.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/time/CDateTime.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "storage/logging/QuexDebug.h"
#include "storage/mapper/GeneralConversion.h"
#include "storage/mapper/TarvoJson.h"
#include "ui/Navigation.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

namespace {

constinit FirstUse<OfferWallManager> manager;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// OwedAmount checks that the key is present before it reads a field through this.
template <class T>
T Read(const ValueMap& message, std::string_view key) {
    T value{};
    ConvertPlain(message[key], TypedPointer::To(value));
    return value;
}

}  // namespace

OfferWallManager& OfferWallManager::instance() {
    return *manager;
}

// One showing can answer true twice: ShowOfferWall sets the flag, a read clears it, and Opened
// sets it again when the network reports the wall open.
bool OfferWallManager::isOfferwallActive() {
    const bool active = _isOfferwallActive;
    _isOfferwallActive = false;
    return active;
}

OfferWallManager::OfferWallManager() = default;

void OfferWallManager::Initialize() {
    if (AgeRestriction::waitForAgeRestriction()) {
        // Initialize may be called again while the question is open; the flag keeps the handler
        // from being added twice.
        if (!_waitingForAgeRestriction) {
            _waitingForAgeRestriction = true;
            AgeRestriction::restrictionChanged().Add(this, &OfferWallManager::RestrictionChanged);
        }
        return;
    }
    if (!IsOfferWallAllowed()) {
        return;
    }
    // Listeners come before the start, so that no event raised during it is missed.
    SetListeners();
    // The network ignores a second start, so one that the ad system's own provider made stands.
    Supersonic::Init(GetSDKAppID(), DeviceUtility::GetDeviceIdentifier());
}

void OfferWallManager::RestrictionChanged() {
    // The event can fire while the question is still open; the subscription then stays for the
    // next change.
    if (AgeRestriction::waitForAgeRestriction()) {
        return;
    }
    // Cleared before Initialize, which could then subscribe anew if it had to wait again.
    _waitingForAgeRestriction = false;
    AgeRestriction::restrictionChanged().Remove(this, &OfferWallManager::RestrictionChanged);
    Initialize();
}

bool OfferWallManager::isOfferWallDisabled() const {
    return Info::OnlineSettings::instance().GetValue(OFFERWALL_DISABLED_ONLINE_SETTING,
                                                     DEFAULT_DISABLED_ONLINE_SETTING);
}

bool OfferWallManager::IsOfferWallAllowed() const {
    if (isOfferWallDisabled()) {
        return false;
    }
    // The minimum API level binds Android alone; other platforms pass once the online setting
    // allows the wall.
    return PlatformManager::Get() != PlatformKind::Android ||
           DeviceUtility::GetAndroidApiLevel() >= MINIMUM_SUPPORTED_ANDROID_API;
}

bool OfferWallManager::IsOfferWallAvailable() const {
    // Before the network is initialised the answer is false and goes unlogged.
    if (!Supersonic::IsInitialized()) {
        return false;
    }
    const bool available = Supersonic::IsOfferwallAvailable();
    Flurry::LogEventWithAParameter("OfferWall Available", "Result", TrueOrFalse(available));
    return available;
}

void OfferWallManager::ShowOfferWall(const std::string& origin) {
    if (!IsOfferWallAvailable()) {
        return;
    }
    // Stored before the wall is asked to open, because Opened, ShowFailed and Closed report this
    // origin and carry none of their own.
    _lastOriginForShow = origin;
    Supersonic::ShowOfferwall();
    _isOfferwallActive = true;
}

void OfferWallManager::GetPendingRewards() {
    // InProgress ends only in Credited or CreditsRequestFailed, so until one of them runs each
    // further call returns here.
    if (!Supersonic::IsInitialized() || _requestCreditsState == RequestStates::InProgress) {
        return;
    }
    const int interval = _requestCreditsState == RequestStates::Succeeded
                             ? DEFAULT_REWARDS_REFRESH_INTERVAL_AFTER_SUCCESS
                             : DEFAULT_REWARDS_REFRESH_INTERVAL_AFTER_FAIL;
    // The comparison is strict: after an answered request, 120 seconds exactly still wait and 121
    // pass.
    if (!HasTimeIntervalPassedSinceDate(_lastTimeRewardsWereRequested, interval)) {
        return;
    }
    // Time and state are set before the call, so that an answer arriving during it is not
    // overwritten with InProgress.
    _lastTimeRewardsWereRequested = CDateTime::Now();
    _requestCreditsState = RequestStates::InProgress;
    Supersonic::GetOfferwallCredits();
}

std::string OfferWallManager::GetSDKAppID() const {
    return AdConstants::instance().SupersonicAppId();
}

bool OfferWallManager::HasTimeIntervalPassedSinceDate(DateTime date, int seconds) const {
    return (CDateTime::Now() - date).InSeconds() > seconds;
}

void OfferWallManager::SetListeners() {
    // Initialize can run more than once, and a second set of listeners would handle each credit
    // twice.
    if (_listenersSet) {
        return;
    }
    _listenersSet = true;
    Supersonic::onOfferwallAvailable.Add(this, &OfferWallManager::Available);
    Supersonic::onOfferwallOpened.Add(this, &OfferWallManager::Opened);
    Supersonic::onOfferwallShowFailed.Add(this, &OfferWallManager::ShowFailed);
    Supersonic::onOfferwallAdCredited.Add(this, &OfferWallManager::Credited);
    Supersonic::onGetOfferwallCreditsFailed.Add(this, &OfferWallManager::CreditsRequestFailed);
    Supersonic::onOfferwallClosed.Add(this, &OfferWallManager::Closed);
}

void OfferWallManager::Available(const std::string& text) {
    // The network sends the answer as text; "True" and "TRUE" count as well, and anything else
    // means unavailable.
    const bool available = Text::ToLower(text) == "true";
    Flurry::LogEventWithAParameter("OfferWall Available", "Result", TrueOrFalse(available));
    if (available) {
        onOfferWallReceived.Raise();
    }
}

void OfferWallManager::Opened() {
    Flurry::LogEventWithSeveralParameters("OfferWall Shown", {{"Origin", _lastOriginForShow}, {"Result", "Shown"}});
    _isOfferwallActive = true;
}

void OfferWallManager::ShowFailed(const std::string& /*error*/) {
    Flurry::LogEventWithSeveralParameters("OfferWall Shown", {{"Origin", _lastOriginForShow}, {"Result", "Not shown"}});
    _isOfferwallActive = false;
}

void OfferWallManager::Closed() {
    Flurry::LogEventWithAParameter("OfferWall Closed", "Origin", _lastOriginForShow);
    // The usual interval applies here too: a wall closed 60 seconds after an answered request asks
    // for nothing.
    GetPendingRewards();
    _isOfferwallActive = false;
}

void OfferWallManager::CreditsRequestFailed(const std::string& /*error*/) {
    _requestCreditsState = RequestStates::Failed;
}

void OfferWallManager::Credited(const std::string& message) {
    int amount = 0;
    // A message that cannot be read is logged and pays nothing, but still counts as answered, so
    // the next request waits the longer interval.
    try {
        amount = OwedAmount(message);
    } catch (const std::exception& error) {
        LogError(error.what());
    }
    if (amount >= 1) {
        Flurry::LogEventWithAParameter("OfferWall Payout", "Result", std::to_string(amount));
        Pay(amount);
    }
    // Set after Pay, so that a listener to onPendingRewardsReceived that calls GetPendingRewards
    // during a request gets no second one before the paid total has grown.
    _requestCreditsState = RequestStates::Succeeded;
}

int OfferWallManager::OwedAmount(const std::string& message) const {
    const Value parsed = TarvoJson::Deserialize(message);
    static const ValueMap none;
    // A message that is no map is treated as an empty one and fails the key check below with the
    // same error.
    const ValueMap& fields = parsed.IsMap() ? parsed.AsMap() : none;
    for (const char* key : {"totalCreditsFlag", "credits", "totalCredits"}) {
        if (!fields.Contains(key)) {
            throw FormatError("Missing parameters in payload");
        }
    }
    const bool flag = Read<bool>(fields, "totalCreditsFlag");
    const int credits = Read<int>(fields, "credits");
    const int total = Read<int>(fields, "totalCredits");
    // New credits without the flag are paid as they stand. Otherwise the running total decides:
    // with 500 credited in total and 380 paid out in the save, 120 are owed.
    if (credits >= 1 && !flag) {
        return credits;
    }
    // Subtracted in 64 bits, so that extreme totals cannot overflow. A total below what was paid
    // gives 0, and no coins are taken back.
    const std::int64_t owed =
        static_cast<std::int64_t>(total) - UserSave::GetOfferWallCoinsPaidOut(CURRENT_OFFERWALL_PROVIDER);
    return owed > 0 ? static_cast<int>(owed) : 0;
}

void OfferWallManager::Pay(int amount) {
    if (amount < 1) {
        return;
    }
    // Listeners run before the coins are added, so they still see the old balance.
    onPendingRewardsReceived.Raise(amount);
    InventorySave::IncreaseCoins(amount, PAYOUT_SOURCE);
    UserSave::IncrementOfferWallCoinsPaidOut(CURRENT_OFFERWALL_PROVIDER, amount);
    // Without a Navigation instance the banner is skipped, but the coins are paid all the same.
    if (Navigation::IsInstanced()) {
        SlideIn slideIn;
        slideIn.type = SlideInData::SlideInType::OfferWall;
        slideIn.stringValue = std::to_string(amount);
        Navigation::QueueSlideIn(slideIn);
    }
    // Saved after both changes, so that this save holds the new coins together with the raised
    // paid total.
    SaveManager::Save();
}

void OfferWallManager::LogError(const std::string& message) {
    QuexDebug::LogError("[OfferWallManager] " + message + " [FrameCount] " + std::to_string(Time::Frame()));
}

}  // namespace zemlin
