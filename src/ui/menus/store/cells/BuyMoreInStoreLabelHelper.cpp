/*
 * One flag, set through SetLeadsToStore, decides whether the note is underlined, whether its
 * collider takes touches and whether a click is passed on through OnClicked. It starts false, so
 * the note is plain text until its owner says otherwise.
 */
#include "ui/menus/store/cells/BuyMoreInStoreLabelHelper.h"

#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(BuyMoreInStoreLabelHelper);

namespace {

constexpr char UNDERLINE[] = "[u]";

}  // namespace

void BuyMoreInStoreLabelHelper::Describe(TypeBuilder<BuyMoreInStoreLabelHelper>& type) {
    type.Base<Component>()
        .Field("_buyMoreInStoreLabel", &BuyMoreInStoreLabelHelper::_buyMoreInStoreLabel)
        .Handler("Clicked", &BuyMoreInStoreLabelHelper::Clicked);
}

void BuyMoreInStoreLabelHelper::UpdateBuyMoreInStoreLabel() {
    if (_buyMoreInStoreLabel) {
        const std::string text = Strings::Get("BUY_MORE_IN_STORE");
        _buyMoreInStoreLabel->SetText(_leadsToStore ? UNDERLINE + text : text);
    }
}

void BuyMoreInStoreLabelHelper::SetLeadsToStore(bool leads) {
    _leadsToStore = leads;
    if (const Ref<Collider> touch = Owner().Get<Collider>()) {
        touch->SetEnabled(leads);
    }
    // Runs after the flag is stored, since the text is built from it.
    UpdateBuyMoreInStoreLabel();
}

void BuyMoreInStoreLabelHelper::Clicked() {
    // Tested here as well, because a note without a collider has nothing to switch off.
    if (_leadsToStore) {
        OnClicked.Raise();
    }
}

}  // namespace zemlin
