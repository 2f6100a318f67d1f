#pragma once

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The store's screen. Other screens and markers only tell it where to scroll when it next shows.
class StoreScreen {
public:
    ENGINE_NESTED_ENUM(StoreInterestPoint, None = 0, MysteryBox = 1, Sale = 2, LimitedDeals = 3);

    /// Remembered until the store shows; a later call replaces an earlier one.
    static void ScrollToInterestPointOnNextShow(StoreInterestPoint point) { _interestPointOnNextShow = point; }
    static StoreInterestPoint interestPointOnNextShow() { return _interestPointOnNextShow; }
    /// The store rebuilds its cells when it next shows, as after something in it was bought elsewhere.
    static void RefreshOnNextShow() { _refreshOnNextShow = true; }
    static bool refreshOnNextShow() { return _refreshOnNextShow; }

private:
    static inline constinit StoreInterestPoint _interestPointOnNextShow = StoreInterestPoint::None;
    static inline constinit bool _refreshOnNextShow = false;
};

}  // namespace zemlin
