#include "ui/menus/store/upgrades/DescriptionButtonHelper.h"

#include "analytics/Flurry.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/UIScreenController.h"

namespace zemlin {

ENGINE_REGISTER(DescriptionButtonHelper);

void DescriptionButtonHelper::Describe(TypeBuilder<DescriptionButtonHelper>& type) {
    type.Base<UIBasicButton>().Field("_type", &DescriptionButtonHelper::_type);
}

void DescriptionButtonHelper::Send() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const std::string popup = screens ? screens->GetCurrentPopupName() : std::string();
    switch (_type) {
        case UpgradeType::tokenmysterybox: {
            if (screens) {
                screens->PushPopup("TokenMysteryBoxPrizesPopup");
            }
            const char* screen = popup == "UpgradePopup"       ? "QuickBoostPopup"
                                 : popup == "CelebrationPopup" ? "CelebrationPopup"
                                                               : "BoostScreen";
            Flurry::LogEventWithAParameter("Character token box view prices", "ScreenName", screen);
            break;
        }
        case UpgradeType::mysterybox:
            if (screens) {
                screens->PushPopup("PrizeMBPopup");
            }
            Flurry::LogEventWithAParameter("Mysterybox view prices", "Screen Name",
                                           popup == "UpgradePopup" ? "QuickBoost" : "Boost");
            break;
        default:
            break;
    }
}

}  // namespace zemlin
