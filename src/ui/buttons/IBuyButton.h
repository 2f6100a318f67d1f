#pragma once

namespace zemlin {

/// A button that buys something and shows how the purchase went.
class IBuyButton {
public:
    virtual ~IBuyButton() = default;

    virtual void OnPurchaseSuccessful() = 0;
    virtual void OnPurchaseFailure() = 0;
};

}  // namespace zemlin
