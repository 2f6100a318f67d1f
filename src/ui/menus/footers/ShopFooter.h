#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}

namespace zemlin {

/// The titles of the store's footer, in the player's language.
class ShopFooter : public Component {
public:
    static void Describe(TypeBuilder<ShopFooter>& type);

    Ref<Label> menuButtonLabel;
    Ref<Label> boostsButtonLabel;
    Ref<Label> earnCoinsButtonLabel;
    Ref<Label> storeButtonLabel;
    Ref<Label> storeCoolDealSingleLineLabel;

private:
    void WhenEnabled() override;
};

}  // namespace zemlin
