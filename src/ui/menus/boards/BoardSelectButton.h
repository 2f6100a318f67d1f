#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The button of the board screen that buys, selects or switches the shown board or theme.
// TODO(menus): show the price, buy, select and switch
class BoardSelectButton : public Component {
public:
    void PurchaseSuccessful(bool /*isTheme*/, int /*themeIndex*/) {
        // TODO(menus): show the purchase and what it unlocked
    }
    void PurchaseFailure() {
        // TODO(menus): show that the purchase failed
    }
};

}  // namespace zemlin
