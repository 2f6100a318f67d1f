#pragma once

#include "engine/runtime/Event.h"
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
    /// A note that leads to the store is underlined and takes taps; in a run, where the store can't open, it is text.
    void SetLeadsToStore(bool leads);

    /// A tap on a note that leads to the store.
    Event<> OnClicked;

private:
    void Clicked();

    Ref<Label> _buyMoreInStoreLabel;
    bool _leadsToStore = false;
};

}  // namespace zemlin
