#pragma once

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The store promotions that the downloaded settings schedule.
class PromotionManager {
public:
    static PromotionManager& Instance();

    /// The promotion of that kind that runs now, if any.
    template <class Promotion>
    bool TryGetCurrentPromotion(Shared<Promotion>& promotion) const {
        // TODO(events): find the running promotion of that kind
        promotion = nullptr;
        return false;
    }
};

}  // namespace zemlin
