/*
 * Picks the first enabled promotion asset, caches it and routes application events to it. Methods
 * that need the promotion call `LoadPromotion` first, so no caller has to load it in advance. On
 * creation the manager hooks application resume and popup close, then arms the timers; a resume
 * arms them again from the current clock. Listeners learn of start and expiry through the two
 * static events, while popup closes and purchases go to analytics.
 */
#include "meta/events/promotions/PromotionManager.h"

#include "analytics/Flurry.h"
#include "data/globals/Globals.h"
#include "engine/assets/Resources.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "meta/events/promotions/SaleWindow.h"
#include "ui/UIScreenEvents.h"

namespace zemlin {
namespace {

constinit FirstUse<PromotionManager> _instance;

void OnApplicationResumed() {
    PromotionManager::Instance().StartTimer();
}

void OnPopupClosed(std::string popupName) {
    PromotionManager::Instance().OnPopupClosed(popupName);
}

}  // namespace

PromotionManager& PromotionManager::Instance() {
    return *_instance;
}

void PromotionManager::Initialize() {
    // The `zemlin::` qualifier picks the free functions above; inside this class, plain
    // `OnPopupClosed` would name the member.
    UIScreenEvents::OnApplicationResumed.Add(&zemlin::OnApplicationResumed);
    UIScreenEvents::OnPopupClosed.Add(&zemlin::OnPopupClosed);
    StartTimer();
}

Ref<PromotionDefinition> PromotionManager::TryGetCurrentPromotion() {
    LoadPromotion(false);
    return _currentPromotion;
}

bool PromotionManager::IsCurrentPromotionActive() {
    const Ref<PromotionDefinition> promotion = TryGetCurrentPromotion();
    return promotion && promotion->IsActive();
}

void PromotionManager::LoadPromotion(bool forceReload) {
    if (_promotionsLoaded && !forceReload) {
        return;
    }
    _currentPromotion = nullptr;
    _promotionsLoaded = false;
    for (const Ref<PromotionDefinition>& promotion : Resources::LoadAll<PromotionDefinition>(PromotionFolder)) {
        if (promotion->IsEnabled()) {
            _currentPromotion = promotion;
            break;
        }
    }
    // Set even when no asset was enabled, so a null promotion is a cached answer too and later
    // calls don't scan the folder again.
    _promotionsLoaded = true;
}

void PromotionManager::StartTimer() {
    LoadPromotion(false);
    if (!_currentPromotion) {
        return;
    }
    // The routines hold the addresses of these events, which are static and so outlive them.
    AnnounceSaleWindow(_currentPromotion->StartTimeUnix(), _currentPromotion->ExpireTimeUnix(),
                       onPromotionStartedHandler, onPromotionExpiredHandler, _startTimerCoroutine, _endTimerCoroutine);
}

void PromotionManager::OnPopupClosed(const std::string& popupName) {
    LoadPromotion(false);
    if (!_currentPromotion || popupName != _currentPromotion->PopupId()) {
        return;
    }
    if (_currentPromotion->ShouldTrackPopupCloseFlurryEvent()) {
        LogPromotionEvent("Closed");
    } else {
        // Only listeners are told: the cached promotion and its enabled flag stay as they were.
        onPromotionExpiredHandler.Raise();
    }
}

void PromotionManager::OnPromotionPurchaseSuccess() {
    LoadPromotion(false);
    if (_currentPromotion) {
        LogPromotionEvent(_currentPromotion->GetPurchaseSuccessFlurryEventValue());
    }
}

void PromotionManager::OnPromotionPurchaseFailed() {
    LoadPromotion(false);
    if (_currentPromotion) {
        LogPromotionEvent(_currentPromotion->GetPurchaseFailureFlurryEventValue());
    }
}

// Changes the flag without choosing again: a promotion disabled here stays current until
// `LoadPromotion(true)`.
void PromotionManager::EnableCurrentPromotion(bool enable) {
    LoadPromotion(false);
    if (_currentPromotion) {
        _currentPromotion->SetIsEnabled(enable);
    }
}

void PromotionManager::DebugModeChanged() {
    if (Globals::DEBUG_ENABLE_BOARD_BUNDLE) {
        onPromotionStartedHandler.Raise();
    } else {
        onPromotionExpiredHandler.Raise();
    }
}

std::int64_t PromotionManager::GetCurrentTimestamp() {
    return TimeUtility::ToUnixTime(CDateTime::Now());
}

// Dereferences the current promotion, so callers check first that there is one.
void PromotionManager::LogPromotionEvent(const std::string& value) {
    Flurry::LogEventWithAParameter(Flurry::EVENT_FRONT_SCREEN_PROMOTION_POPUP, _currentPromotion->PromotionId(), value);
}

}  // namespace zemlin
