#include "ui/UIScreen.h"

#include "analytics/Flurry.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/application/SafeArea.h"
#include "meta/missions/OnboardingTracking.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"

namespace zemlin {

ENGINE_REGISTER(UIScreen);

namespace {

constexpr char COINBOX_TEMPLATE[] = "Prefabs/DynamicLoad/CoinboxQuick";
constexpr char SCREEN_EVENT_PREFIX[] = "UI Screen ";
constexpr int DESIGNED_HEIGHT = 480;       ///< Units of the UI root on a screen of 3:2 or wider.
constexpr float MOST_HEIGHT_RATIO = 1.5f;  ///< Height over width beyond which the root grows to keep 320 across.

}  // namespace

void UIScreen::Describe(TypeBuilder<UIScreen>& type) {
    type.Base<Component>()
        .Field("_footerPrefab", &UIScreen::_footerPrefab)
        .Field("_selectedFooterButton", &UIScreen::_selectedFooterButton)
        .Handler("BackButtonPressed", &UIScreen::BackButtonPressed);
}

void UIScreen::BackButtonPressed() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->PushScreen(UIScreens::FRONT_SCREEN);
    }
}

void UIScreen::PreShow() {
    Owner().SetActive(true);
    _isActive = true;
    const std::string& objectName = Owner().Name();
    if (objectName.find(UIScreens::NOTEBOOK_BACKGROUND) == std::string::npos) {
        const std::string flurryName = GetFlurryName();
        _screenShowFlurryEventName = SCREEN_EVENT_PREFIX + (flurryName.empty() ? objectName : flurryName);
        Flurry::LogTimedEvent(_screenShowFlurryEventName);
        OnboardingTracking::LogScreenFlow(objectName);
    }
    if (!_footerInitialized) {
        InitFooter();
    }
    Vec3 position = Node().LocalPosition();
    position.y = screenOffset();
    Node().SetLocalPosition(position);
}

void UIScreen::PostHide() {
    if (!_screenShowFlurryEventName.empty()) {
        Flurry::EndTimedEvent(_screenShowFlurryEventName);
    }
    Owner().SetActive(false);
    _isActive = false;
}

void UIScreen::ShowIfInactive() {
    if (!_isActive) {
        PreShow();
        Show();
    }
}

void UIScreen::HideIfActive() {
    if (_isActive) {
        Hide();
        PostHide();
    }
}

void UIScreen::InitializeScreen() {
    AdjustToResolution();
    Init();
}

void UIScreen::PreInit() {
    AdjustToResolution();
}

void UIScreen::InitFooter() {
    _footerInitialized = true;
    if (!_footerPrefab) {
        return;
    }
    _footer = Instantiate(_footerPrefab, Ref<Transform>(&Node()));
    // TODO(ui): select and lock the footer's button `_selectedFooterButton` through its footer handler
}

Ref<SceneObject> UIScreen::InitializeCoinbox(Ref<Transform> /*widgetAnchor*/, bool /*fundsEnabled*/,
                                             bool /*coinsEnabled*/, bool /*keysEnabled*/, float /*xOffset*/,
                                             float /*yOffset*/, float /*zOffset*/) {
    const Ref<SceneObject> coinbox = Resources::Load<SceneObject>(COINBOX_TEMPLATE);
    if (!coinbox) {
        return {};
    }
    // TODO(ui): hand the anchor, the three switches and the offsets to the coin box's sizer
    return Instantiate(coinbox, Ref<Transform>(&Node()));
}

void UIScreen::UpdateCoinboxPosition(Ref<SceneObject> /*coinbox*/, Ref<Transform> /*widgetAnchor*/, float /*xOffset*/,
                                     float /*yOffset*/, float /*zOffset*/) {
    // TODO(ui): move the coin box through its sizer
}

float UIScreen::CalculateCenterOffsetFromTopOffset(float desiredTopOffset) {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const int height = screens && screens->root ? screens->root->Height() : DESIGNED_HEIGHT;
    float offset = (height - DESIGNED_HEIGHT) * 0.5f + desiredTopOffset;
    if (SafeArea::IsRestricted()) {
        offset -= static_cast<float>(SafeArea::OFFSET_TOP());
    }
    return offset;
}

bool UIScreen::IsScreenHeightOutOfProportion() {
    return static_cast<float>(Display::Height()) / static_cast<float>(Display::Width()) > MOST_HEIGHT_RATIO;
}

}  // namespace zemlin
