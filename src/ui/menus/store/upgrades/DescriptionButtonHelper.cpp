/*
 * Opens the prize list that matches the button's box type and reports to Flurry where the button
 * was pressed. The type comes from the scene or from Init, and other types than the two boxes do
 * nothing.
 */
#include "ui/menus/store/upgrades/DescriptionButtonHelper.h"

#include "analytics/Flurry.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/Navigation.h"

namespace zemlin {

ENGINE_REGISTER(DescriptionButtonHelper);

void DescriptionButtonHelper::Describe(TypeBuilder<DescriptionButtonHelper>& type) {
    type.Base<UIBasicButton>().Field("_type", &DescriptionButtonHelper::_type);
}

void DescriptionButtonHelper::Send() {
    // Read before PushPopup, because the report is about the popup that held the button, not the
    // one about to open.
    const std::string popup = Navigation::GetCurrentPopupName();
    switch (_type) {
        case UpgradeType::tokenmysterybox: {
            Navigation::PushPopup("TokenMysteryBoxPrizesPopup");
            // UpgradePopup is reported as QuickBoostPopup, and with neither popup current the
            // press counts as made on BoostScreen.
            const char* screen = popup == "UpgradePopup"       ? "QuickBoostPopup"
                                 : popup == "CelebrationPopup" ? "CelebrationPopup"
                                                               : "BoostScreen";
            Flurry::LogEventWithAParameter("Character token box view prices", "ScreenName", screen);
            break;
        }
        case UpgradeType::mysterybox:
            Navigation::PushPopup("PrizeMBPopup");
            Flurry::LogEventWithAParameter("Mysterybox view prices", "Screen Name",
                                           popup == "UpgradePopup" ? "QuickBoost" : "Boost");
            break;
        default:
            break;
    }
}

}  // namespace zemlin
