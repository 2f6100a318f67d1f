/*
 * Shows the promoted board of the current board promotion and passes the outcome of a purchase on
 * to the PromotionManager. Init does the one-time work: it stores the promotion, builds the select
 * button and timer, places the anchor and hands it to the UIModelController. After that, Show and
 * GainFocus put the board's model on screen, and Hide and LoseFocus take it off again. A null
 * _boardPromotion marks a popup whose Init found no board promotion, and those four methods then
 * do nothing.
 */
#include "ui/popups/promotions/BoardPromotionPopup.h"

#include "data/catalogues/Boards.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "meta/events/promotions/BoardPromotion.h"
#include "meta/events/promotions/PromotionManager.h"
#include "powerups/hoverboard/BoardAbility.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/menus/boards/BoardSelectButton.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/promotions/PromotionPopupParts.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(BoardPromotionPopup);

namespace {

// Activating, showing, deactivating and clearing the anchor must all name this same model screen,
// or one call would leave behind what another set up.
constexpr auto MODEL_SCREEN = UIModelController::ModelScreen::BoardPromotionPopup;

}  // namespace

void BoardPromotionPopup::Describe(TypeBuilder<BoardPromotionPopup>& type) {
    // MODEL_POSITION is registered like the widget references, so the value in the class is only
    // its default. The registered names are separate strings: renaming a member does not rename
    // them.
    type.Base<UIPopup>()
        .Field("MODEL_POSITION", &BoardPromotionPopup::MODEL_POSITION)
        .Field("_popupBoardTitle", &BoardPromotionPopup::_popupBoardTitle)
        .Field("_popupBoardSubTitle", &BoardPromotionPopup::_popupBoardSubTitle)
        .Field("_popupStickerTexture", &BoardPromotionPopup::_popupStickerTexture)
        .Field("_timerPrefab", &BoardPromotionPopup::_timerPrefab)
        .Field("_timerContainer", &BoardPromotionPopup::_timerContainer)
        .Field("_timerLayout", &BoardPromotionPopup::_timerLayout)
        .Field("_backgroundSprite", &BoardPromotionPopup::_backgroundSprite)
        .Field("_flashSprite", &BoardPromotionPopup::_flashSprite)
        .Field("_boardAnchor", &BoardPromotionPopup::_boardAnchor)
        .Field("_boardSelectButtonPrefab", &BoardPromotionPopup::_boardSelectButtonPrefab)
        .Field("_boardSelectButtonParent", &BoardPromotionPopup::_boardSelectButtonParent)
        .Handler("OnCloseClicked", &BoardPromotionPopup::OnCloseClicked);
}

// The order matters: CreateSelectButton fills _boardSelectButton before the purchase callbacks are
// attached, and _timer has to exist before SetupTopSection starts it. When there is no board
// promotion, the early return leaves the button and timer uncreated and the anchor unregistered.
void BoardPromotionPopup::Init() {
    if (!PromotionManager::Instance().TryGetCurrentPromotion(_boardPromotion)) {
        QuexDebug::LogError("Current Promotion is not a board promotion.");
        return;
    }
    if (_backgroundSprite) {
        _backgroundSprite->SetColor(_boardPromotion->BackgroundColor());
    }
    ColorPromotionBeams(_backgroundSprite, _flashSprite, _boardPromotion->FlashColor(), _boardPromotion->BeamColor());
    CreateSelectButton();
    PlaceBoardAnchor();
    _timer = CreatePromotionTimer(_timerPrefab, _timerContainer, GlobalColorsGenerated::WEEKLYHUNT_TIMER_TEXT.ToColor(),
                                  GlobalColorsGenerated::WEEKLYHUNT_TIMER_BG.ToColor(), HorizontalAlignment::Left);
    SetupTopSection();
    if (_boardSelectButton) {
        // Both callbacks capture nothing and go straight to the PromotionManager, so they do not
        // depend on the promotion stored here.
        _boardSelectButton->onPurchaseFailed = {this, [] { PromotionManager::Instance().OnPromotionPurchaseFailed(); }};
        _boardSelectButton->onPurchaseSuccessful = {this,
                                                    [] { PromotionManager::Instance().OnPromotionPurchaseSuccess(); }};
    }
    // An anchor that is already registered is kept; this popup's own is handed over only when the
    // controller has none.
    if (const Ref<UIModelController> models = UIModelController::Instance();
        models && _boardAnchor && !models->BoardPromotionPopupAnchor()) {
        models->SetBoardPromotionPopupAnchor(Ref<SceneObject>(&_boardAnchor->Owner()));
    }
}

void BoardPromotionPopup::CreateSelectButton() {
    if (!_boardSelectButtonPrefab || !_boardSelectButtonParent) {
        return;
    }
    const Ref<SceneObject> button = Instantiate(_boardSelectButtonPrefab, _boardSelectButtonParent);
    // Puts the button at its parent's origin, whatever position the prefab was saved with.
    button->Node().SetLocalPosition({0, 0, 0});
    _boardSelectButton = button->Get<BoardSelectButton>();
    if (_boardSelectButton) {
        // The button then handles the board of the current board promotion.
        _boardSelectButton->InitButton(BoardManager::ScreenContext::BoardPromotionPopup);
    }
    if (const Ref<Widget> widget = button->Get<Widget>()) {
        widget->SetSize(BOARD_SELECT_BUTTON_WIDTH, BOARD_SELECT_BUTTON_HEIGHT);
    }
}

void BoardPromotionPopup::PlaceBoardAnchor() {
    if (!_boardAnchor) {
        return;
    }
    // The position is set afresh before the correction, because CorrectForScreenHeight works from
    // the anchor's current values. Without a navigation root the anchor simply stays at
    // MODEL_POSITION.
    _boardAnchor->SetLocalPosition(MODEL_POSITION);
    if (Navigation::Root()) {
        CorrectForScreenHeight(*_boardAnchor, Navigation::Root()->Height());
    }
}

void BoardPromotionPopup::CorrectForScreenHeight(Transform& anchor, int rootHeight) {
    // A height of zero would make the ratio below infinite, so the anchor is left as it is.
    if (rootHeight <= 0) {
        return;
    }
    // Both sides are cast because integer division would give 0 for any root taller than 480. A
    // root of 600 gives a = 0.8, so the scale shrinks to 0.8 of what it was, and y = -65 becomes
    // -65 + (1 - 1.25) * -65 = -48.75. At exactly 480, a is 1 and nothing changes. The result is
    // written back to the anchor, so a second call would compound the scale.
    const float a = static_cast<float>(SCREEN_REFERENCE_HEIGHT) / static_cast<float>(rootHeight);
    anchor.SetLocalScale(anchor.LocalScale() * a);
    Vec3 position = anchor.LocalPosition();
    position.y += (1 - 1 / a) * position.y;
    anchor.SetLocalPosition(position);
}

// Asks the manager for the promotion again and uses that local reference throughout, not
// _boardPromotion. If this fails, the texts stay unset and the timer is not started.
void BoardPromotionPopup::SetupTopSection() {
    Ref<BoardPromotion> promotion;
    if (!PromotionManager::Instance().TryGetCurrentPromotion(promotion)) {
        QuexDebug::LogError("Current promotion is of the wrong type.");
        return;
    }
    const auto& boards = Boards::boardData();
    // A board id missing from the catalogue only skips the two texts; the colours, sticker and
    // timer are still set up.
    if (const auto board = boards.find(promotion->BoardId()); board != boards.end()) {
        SetText(_popupBoardTitle, Strings::Get(board->second.name));
        SetText(_popupBoardSubTitle, Strings::Get(board->second.limitedDescription));
    }
    if (const Ref<ColorData> colors = ColorData::instance()) {
        SetColor(_popupBoardTitle, colors->midnight);
        SetColor(_popupBoardSubTitle, colors->peacock);
    }
    ShowPromotionSticker(_popupStickerTexture, *promotion, false);
    StartPromotionTimer(_timer, *promotion, _timerLayout);
}

// Reads _boardPromotion without a check, so callers must test it first, as Show and GainFocus do.
void BoardPromotionPopup::ShowBoard() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ActivateHoverboardModel(MODEL_SCREEN);
        models->ShowHoverboardMenuModel(_boardPromotion->BoardId(), MODEL_SCREEN, true, false, BoardAbility::None);
    }
}

void BoardPromotionPopup::Show() {
    if (_boardPromotion) {
        ShowBoard();
    }
}

// Undoes LoseFocus: the anchor's object is switched on again before the board is shown. Show does
// not touch the anchor's active state.
void BoardPromotionPopup::GainFocus() {
    if (!_boardPromotion) {
        return;
    }
    if (_boardAnchor) {
        _boardAnchor->Owner().SetActive(true);
    }
    ShowBoard();
}

void BoardPromotionPopup::Hide() {
    if (!_boardPromotion) {
        return;
    }
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateModelScreen(MODEL_SCREEN);
    }
}

// Goes further than Hide by also switching off the anchor's object, which stays off until
// GainFocus.
void BoardPromotionPopup::LoseFocus() {
    if (!_boardPromotion) {
        return;
    }
    if (_boardAnchor) {
        _boardAnchor->Owner().SetActive(false);
    }
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateModelScreen(MODEL_SCREEN);
    }
}

// Needs no promotion check, since it reads nothing from the promotion. It clears the anchor
// registration for this model screen, which Hide and LoseFocus leave in place.
void BoardPromotionPopup::WhenDestroyed() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ClearScreenAnchor(MODEL_SCREEN);
    }
}

void BoardPromotionPopup::OnCloseClicked() {
    Navigation::CloseActivePopups(screenName);
}

}  // namespace zemlin
