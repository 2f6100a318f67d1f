#include "ui/menus/store/cells/BuyMoreInStoreLabelHelper.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(BuyMoreInStoreLabelHelper);

void BuyMoreInStoreLabelHelper::Describe(TypeBuilder<BuyMoreInStoreLabelHelper>& type) {
    type.Base<Component>().Field("_buyMoreInStoreLabel", &BuyMoreInStoreLabelHelper::_buyMoreInStoreLabel);
}

void BuyMoreInStoreLabelHelper::UpdateBuyMoreInStoreLabel() {
    if (_buyMoreInStoreLabel) {
        _buyMoreInStoreLabel->SetText(Strings::Get("BUY_MORE_IN_STORE"));
    }
}

}  // namespace zemlin
