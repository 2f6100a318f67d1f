/*
 * Decides whether the daily gift's sticker is visible, from the top screen's name and whether the
 * gift is due. The sticker changes only when HandleStickers is called.
 */
#include "ui/menus/footers/UIFooterHandler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "ui/Navigation.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/menus/breadcrumbs/BreadCrumbHelper.h"

namespace zemlin {

ENGINE_REGISTER(UIFooterHandler);

namespace {

// With no top screen the optional is empty and equals neither name, so the answer is false.
bool ShowsDailyGift(const std::optional<std::string>& topScreen) {
    return topScreen == "UpgradeScreen" || topScreen == "FreeStuffScreen";
}

}  // namespace

void UIFooterHandler::Describe(TypeBuilder<UIFooterHandler>& type) {
    type.Base<Component>()
        .Field("button0", &UIFooterHandler::button0)
        .Field("button1", &UIFooterHandler::button1)
        .Field("button2", &UIFooterHandler::button2)
        .Field("button3", &UIFooterHandler::button3)
        .Field("shopDailyGift", &UIFooterHandler::shopDailyGift);
}

void UIFooterHandler::HandleStickers() {
    if (!shopDailyGift) {
        return;
    }
    const std::optional<std::string> topScreen = Navigation::GetTopScreenName();
    // Sets both outcomes, so a sticker shown earlier is hidden once either condition fails.
    shopDailyGift->SetActive(ShowsDailyGift(topScreen) && BreadCrumbHelper::IsDailyGiftDue());
}

}  // namespace zemlin
