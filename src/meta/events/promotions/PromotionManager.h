#pragma once

// The one current store promotion: the first enabled promotion asset under "Promotions". It says when that promotion
// starts and expires, through two events, and reports its popup's close and its purchases to analytics. Made on first
// use and kept for the life of the application. Main thread only.

#include <cstdint>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Ref.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "meta/events/promotions/PromotionDefinition.h"

namespace zemlin {

class PromotionManager {
public:
    static constexpr const char* PromotionFolder = "Promotions";

    static inline constinit Event<> onPromotionStartedHandler;
    static inline constinit Event<> onPromotionExpiredHandler;

    static PromotionManager& Instance();

    /// Loads the promotions first, if they are not loaded.
    Ref<PromotionDefinition> TryGetCurrentPromotion();
    /// The current promotion when it is of that kind.
    template <class Promotion>
    bool TryGetCurrentPromotion(Ref<Promotion>& promotion) {
        promotion = TryGetCurrentPromotion().template As<Promotion>();
        return static_cast<bool>(promotion);
    }
    bool IsCurrentPromotionActive();

    /// Does nothing once loaded, unless forced.
    void LoadPromotion(bool forceReload);
    /// Arms the announcements of the current promotion's start and expiry, as they lie from now.
    void StartTimer();
    void OnPopupClosed(const std::string& popupName);
    void OnPromotionPurchaseSuccess();
    void OnPromotionPurchaseFailed();
    /// In memory only.
    void EnableCurrentPromotion(bool enable);
    void DebugModeChanged();
    /// Now, in Unix seconds of the device's clock.
    static std::int64_t GetCurrentTimestamp();

    bool promotionsLoaded() const { return _promotionsLoaded; }

private:
    friend class engine::FirstUse<PromotionManager>;

    PromotionManager() = default;
    void Initialize();
    void LogPromotionEvent(const std::string& value);

    bool _promotionsLoaded = false;
    Ref<PromotionDefinition> _currentPromotion;
    RoutineHandle _startTimerCoroutine;
    RoutineHandle _endTimerCoroutine;
};

}  // namespace zemlin
