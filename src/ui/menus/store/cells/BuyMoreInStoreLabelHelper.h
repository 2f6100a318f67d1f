#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// The note that sends the player to the store when a popup has nothing to offer.
class BuyMoreInStoreLabelHelper : public Component {
public:
    static void Describe(TypeBuilder<BuyMoreInStoreLabelHelper>& type);

    void UpdateBuyMoreInStoreLabel();

private:
    Ref<Label> _buyMoreInStoreLabel;
};

}  // namespace zemlin
