/*
 * Runs the shared part of a screen's life: switching its object on and off, timing it for
 * analytics, making its footer and placing it. `PreShow` and `PostHide` frame the virtual `Show`
 * and `Hide`, and `_isActive`, which they set, keeps `ShowIfInactive` and `HideIfActive` from
 * doing either twice in a row. The footer is made at the first showing and then kept. The coin box
 * and offset helpers serve the layout of derived screens.
 */
#include "ui/UIScreen.h"

#include "analytics/Flurry.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "foundation/application/SafeArea.h"
#include "meta/missions/OnboardingTracking.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/coinbox/CoinBoxSizer.h"
#include "ui/menus/footers/UIFooterHandler.h"

namespace zemlin {

ENGINE_REGISTER(UIScreen);

namespace {

constexpr char COINBOX_TEMPLATE[] = "Prefabs/DynamicLoad/CoinboxQuick";
constexpr char SCREEN_EVENT_PREFIX[] = "UI Screen ";
constexpr int DESIGNED_HEIGHT = 480;       ///< Units of the UI root on a screen of 3:2 or wider.
constexpr float MOST_HEIGHT_RATIO = 1.5f;  ///< Height over width beyond which the root grows to keep 320 across.

/// The widget on the anchor's object; none without an anchor, which puts the box at the top of the screen.
Ref<Widget> AnchorWidget(const Ref<Transform>& anchor) {
    return anchor ? anchor->Owner().Get<Widget>() : Ref<Widget>();
}

}  // namespace

void UIScreen::Describe(TypeBuilder<UIScreen>& type) {
    type.Base<Component>()
        .Field("_footerPrefab", &UIScreen::_footerPrefab)
        .Field("_selectedFooterButton", &UIScreen::_selectedFooterButton)
        .Handler("BackButtonPressed", &UIScreen::BackButtonPressed);
}

void UIScreen::BackButtonPressed() {
    Navigation::PushScreen(UIScreens::FRONT_SCREEN);
}

void UIScreen::PreShow() {
    Owner().SetActive(true);
    _isActive = true;
    const std::string& objectName = Owner().Name();
    // Matches part of the name, so a longer name that contains it counts too. Such an object logs
    // nothing, and its event name stays empty.
    if (objectName.find(UIScreens::NOTEBOOK_BACKGROUND) == std::string::npos) {
        const std::string flurryName = GetFlurryName();
        // Kept in a member so that `PostHide` ends the event under the very name it began with,
        // even if `GetFlurryName` answers differently by then.
        _screenShowFlurryEventName = SCREEN_EVENT_PREFIX + (flurryName.empty() ? objectName : flurryName);
        Flurry::LogTimedEvent(_screenShowFlurryEventName);
        OnboardingTracking::LogScreenFlow(objectName);
    }
    if (!_footerInitialized) {
        InitFooter();
    }
    Vec3 position = Node().LocalPosition();
    // Set anew at each showing, since `screenOffset` is virtual and may change; x and z stay as
    // they are.
    position.y = screenOffset();
    Node().SetLocalPosition(position);
}

void UIScreen::PostHide() {
    // Empty when no event was begun, as for the notebook background.
    if (!_screenShowFlurryEventName.empty()) {
        Flurry::EndTimedEvent(_screenShowFlurryEventName);
    }
    Owner().SetActive(false);
    _isActive = false;
}

void UIScreen::ShowIfInactive() {
    if (!_isActive) {
        // `PreShow` comes first, so `Show` finds the object active, in place and with its footer
        // made.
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
    // Before `Init`, so that `Init` works on the adjusted layout. `PreInit` does this step alone.
    AdjustToResolution();
    Init();
}

void UIScreen::PreInit() {
    AdjustToResolution();
}

void UIScreen::InitFooter() {
    // Set before the test, so a screen without a footer is not tried again.
    _footerInitialized = true;
    if (!_footerPrefab) {
        return;
    }
    _footer = Instantiate(_footerPrefab, Ref<Transform>(&Node()));
    // A footer template has no layer of its own; on another than the screen's, it would be drawn but never touched.
    Widgets::SetSubtreeLayer(*_footer, Owner().Layer());
    _footerHandler = _footer->GetInChildren<UIFooterHandler>(Inactive::Include);
    if (!_footerHandler) {
        return;
    }
    const Ref<UIButtonOverlayOff> buttons[] = {_footerHandler->button1, _footerHandler->button2,
                                               _footerHandler->button3};
    // The default of 0 ends here: the footer is made, but no button is marked.
    if (_selectedFooterButton < 1 || _selectedFooterButton > 3) {
        return;
    }
    // The field counts from 1 and the array from 0: 2 picks `button2` at index 1. An unset button
    // is passed over.
    if (const Ref<UIButtonOverlayOff>& selected = buttons[_selectedFooterButton - 1]) {
        selected->GoToSelectedState();
        selected->LockState(true);  // Later presses and refreshes leave it selected.
    }
}

Ref<SceneObject> UIScreen::InitializeCoinbox(Ref<Transform> widgetAnchor, bool fundsEnabled, bool coinsEnabled,
                                             bool keysEnabled, float xOffset, float yOffset, float zOffset) {
    const Ref<SceneObject> coinbox = Resources::Load<SceneObject>(COINBOX_TEMPLATE);
    // Callers get an empty reference when the template does not load, which
    // `UpdateCoinboxPosition` accepts.
    if (!coinbox) {
        return {};
    }
    const Ref<SceneObject> made = Instantiate(coinbox, Ref<Transform>(&Node()));
    if (const Ref<CoinBoxSizer> sizer = made->GetInChildren<CoinBoxSizer>(Inactive::Include)) {
        sizer->Init(AnchorWidget(widgetAnchor), fundsEnabled, coinsEnabled, keysEnabled, xOffset, yOffset, zOffset);
    }
    return made;
}

void UIScreen::UpdateCoinboxPosition(Ref<SceneObject> coinbox, Ref<Transform> widgetAnchor, float xOffset,
                                     float yOffset, float zOffset) {
    if (!coinbox) {
        return;
    }
    if (const Ref<CoinBoxSizer> sizer = coinbox->GetInChildren<CoinBoxSizer>(Inactive::Include)) {
        sizer->UpdatePosition(AnchorWidget(widgetAnchor), xOffset, yOffset, zOffset);
    }
}

float UIScreen::CalculateCenterOffsetFromTopOffset(float desiredTopOffset) {
    const int height = Navigation::Root() ? Navigation::Root()->Height() : DESIGNED_HEIGHT;
    // A taller root has its top further from the centre by half the extra height. With a height of
    // 568 and a wish of -20, it gives 44 - 20 = 24; at 480 the wish comes back unchanged.
    float offset = (height - DESIGNED_HEIGHT) * 0.5f + desiredTopOffset;
    if (SafeArea::IsRestricted()) {
        offset -= static_cast<float>(SafeArea::OFFSET_TOP());
    }
    return offset;
}

bool UIScreen::IsScreenHeightOutOfProportion() {
    // The casts keep the fraction: 1136 by 640 gives 1.775 and is true, where whole numbers would
    // give 1. Exactly 1.5, as 960 by 640, is false.
    return static_cast<float>(Display::Height()) / static_cast<float>(Display::Width()) > MOST_HEIGHT_RATIO;
}

}  // namespace zemlin
