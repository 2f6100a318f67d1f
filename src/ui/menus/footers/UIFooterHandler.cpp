#include "ui/menus/footers/UIFooterHandler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "foundation/time/CDateTime.h"
#include "save/facades/UserSave.h"
#include "ui/UIScreenController.h"
#include "ui/buttons/UIButtonOverlayOff.h"

namespace zemlin {

ENGINE_REGISTER(UIFooterHandler);

namespace {

bool IsDailyGiftDue() {
    return UserSave::dailyGiftLastGiven().Midnight() < CDateTime::Today();
}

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
    const Ref<UIScreenController> navigation = UIScreenController::Instance();
    const std::optional<std::string> topScreen = navigation ? navigation->GetTopScreenName() : std::nullopt;
    shopDailyGift->SetActive(ShowsDailyGift(topScreen) && IsDailyGiftDue());
}

}  // namespace zemlin
