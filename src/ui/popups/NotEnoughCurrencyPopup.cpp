/*
 * Tells the player how many coins or keys are missing and, when possible, offers coins for a
 * video. RequestPopup works out the shortfall, stores it in the static `popupData` and pushes the
 * popup; Show draws it through RefreshContent, which rebuilds the changing area as an offer or a
 * notice. A watched video pays out and lowers the shortfall, then the popup is removed or drawn
 * again. `_closingAction` carries the reason for closing and tells Hide whether the closing event
 * has already gone out. Hide then drops the data, so whatever needs it must run earlier.
 */
#include "ui/popups/NotEnoughCurrencyPopup.h"

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "analytics/Flurry.h"
#include "data/cooldowns/CooldownManager.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "meta/events/SaveMeManager.h"
#include "powerups/revive/Revive.h"
#include "run/game/Game.h"
#include "save/facades/InventorySave.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/buttons/OkButtonHelper.h"
#include "ui/layout/TableLayout.h"
#include "ui/layout/VerticalLayout.h"
#include "ui/menus/store/StoreContainerSmall.h"
#include "ui/menus/store/cells/BuyMoreInStoreLabelHelper.h"
#include "ui/popups/RewardForVideoButtonHelper.h"

namespace zemlin {

ENGINE_REGISTER(NotEnoughCurrencyPopup);

namespace {

// Names the cooldown whose charges limit the coins videos; the offer checks and the logged
// cooldown step both read it.
constexpr char COINS_COOLDOWN[] = "coins";
constexpr char CHARACTER_NAME_EVENT_POPUP[] = "CharacterNameEventPopup";

// The coins-video cell's frame and fill, top to bottom.
constexpr Color32 CELL_FRAME_TOP{0x15, 0x58, 0x89, 0xFF};
constexpr Color32 CELL_FRAME_BOTTOM{0x1B, 0x6A, 0xA5, 0xFF};
constexpr Color32 CELL_FILL_TOP{0x02, 0x84, 0xD1, 0xFF};
constexpr Color32 CELL_FILL_BOTTOM{0x19, 0xD7, 0xEC, 0xFF};

// Without `popupData` this answers false, so late calls after Hide find no coins request.
bool IsCoinsRequest() {
    return NotEnoughCurrencyPopup::popupData && NotEnoughCurrencyPopup::popupData->isCoinsPack;
}

// There may be no game object at all, which counts as no run.
bool IsRunInProgress() {
    const Ref<Game> game = Game::Instance();
    return game && game->IsInGame.Value();
}

// Coins for a video: only outside a run, while the coins cooldown has a charge and a video is loaded for it.
bool CanOfferCoinsVideo(bool isCoins) {
    const VideoButtonPayload& payload = RewardForVideoButtonHelper::coinsForVideo();
    // The ad location is tested before it is dereferenced, so a payload without one simply means
    // no offer.
    return isCoins && CooldownManager::HasCharge(COINS_COOLDOWN) && !IsRunInProgress() && payload.adLocation &&
           AdSystemManager::IsCached(*payload.adLocation);
}

}  // namespace

void NotEnoughCurrencyPopup::Describe(TypeBuilder<NotEnoughCurrencyPopup>& type) {
    type.Base<UIPopup>()
        .Field("_popupPanel", &NotEnoughCurrencyPopup::_popupPanel)
        .Field("_popupTitle", &NotEnoughCurrencyPopup::_popupTitle)
        .Field("_popupDescription", &NotEnoughCurrencyPopup::_popupDescription)
        .Field("_uiContentCoins", &NotEnoughCurrencyPopup::_uiContentCoins)
        .Field("_uiContentKeys", &NotEnoughCurrencyPopup::_uiContentKeys)
        .Field("_contentVerticalLayout", &NotEnoughCurrencyPopup::_contentVerticalLayout)
        .Field("_dynamicContentRoot", &NotEnoughCurrencyPopup::_dynamicContentRoot)
        .Field("_dynamicContentVerticalLayout", &NotEnoughCurrencyPopup::_dynamicContentVerticalLayout)
        .Field("_smallContainerLayoutPrefab", &NotEnoughCurrencyPopup::_smallContainerLayoutPrefab)
        .Field("_purchaseContainerPrefab", &NotEnoughCurrencyPopup::_purchaseContainerPrefab)
        .Field("_okButtonPrefab", &NotEnoughCurrencyPopup::_okButtonPrefab)
        .Field("_buyMoreInStoreLabelPrefab", &NotEnoughCurrencyPopup::_buyMoreInStoreLabelPrefab)
        .Field("_emptySpaceAboveDynamicContent", &NotEnoughCurrencyPopup::_emptySpaceAboveDynamicContent)
        .Field("_bgOutline", &NotEnoughCurrencyPopup::_bgOutline)
        .Field("_closeButton", &NotEnoughCurrencyPopup::_closeButton)
        .Field("_coinsForAdButton", &NotEnoughCurrencyPopup::_coinsForAdButton)
        .Handler("OnOkClicked", &NotEnoughCurrencyPopup::OnOkClicked)
        .Handler("OnCancelClicked", &NotEnoughCurrencyPopup::OnCancelClicked);
}

void NotEnoughCurrencyPopup::RequestPopup(int price, ItemType currency) {
    // Without a navigation there is nothing to push to, and `popupData` is left untouched.
    if (!Navigation::IsInstanced()) {
        return;
    }
    const bool isCoins = currency == ItemType::Coins;
    // A currency other than coins is counted as keys. With a price of 500 and 380 coins in hand,
    // 120 are missing.
    const int missing = price - (isCoins ? InventorySave::coins() : InventorySave::keys());
    // Filled before the push, because RefreshContent draws nothing while it is empty.
    popupData = NotEnoughCurrencyPopupData{
        .popupTitle = Strings::Get(isCoins ? "NOT_ENOUGH_COINS" : "NOT_ENOUGH_KEYS"),
        .popupDescription =
            Format(Strings::Get(isCoins ? "NOT_ENOUGH_COINS_POPUP_ADD_ON_COINS" : "NOT_ENOUGH_COINS_POPUP_ADD_ON_KEYS"),
                   missing),
        // The offer area holds nothing but the coins video, so it opens only when that video can be watched; the
        // notice's OK and store note stand in its place otherwise.
        .canMakePurchase = CanOfferCoinsVideo(isCoins),
        .isCoinsPack = isCoins,
        .currencyMissing = missing,
    };
    Navigation::PushPopup(POPUP_NAME);
}

// Narrower than IsRunInProgress: the in-game screen must also be on top. It decides whether the
// store note may lead to the store.
bool NotEnoughCurrencyPopup::isInRun() {
    return IsRunInProgress() && Navigation::GetTopScreenName() == UIScreens::INGAME_SCREEN;
}

void NotEnoughCurrencyPopup::Show() {
    RefreshContent();
}

// Runs at Show and again after a video that left a shortfall, so it has to replace what an earlier
// pass built.
void NotEnoughCurrencyPopup::RefreshContent() {
    if (!popupData) {
        return;
    }
    const Ref<ColorData> colors = ColorData::instance();
    if (_popupTitle) {
        _popupTitle->SetText(popupData->popupTitle);
        _popupTitle->SetColor(colors->midnight);
    }
    if (_popupDescription) {
        // The text made in RequestPopup still names the first shortfall. After a video has covered
        // a part, `_newCoinPrice` holds the rest: with 120 missing and 50 paid, the text says 70.
        _popupDescription->SetText(_newCoinPrice != 0
                                       ? Format(Strings::Get("NOT_ENOUGH_COINS_POPUP_ADD_ON_COINS"), _newCoinPrice)
                                       : popupData->popupDescription);
        _popupDescription->SetColor(colors->peacock);
    }
    if (_uiContentCoins) {
        _uiContentCoins->SetActive(popupData->isCoinsPack);
    }
    if (_uiContentKeys) {
        _uiContentKeys->SetActive(!popupData->isCoinsPack);
    }
    if (parentScreen == CHARACTER_NAME_EVENT_POPUP) {
        Flurry::LogEvent(popupData->isCoinsPack ? Flurry::EVENT_ATTEMPT_TO_BUY_COINS_FOR_CHARACTER_NAME_EVENT
                                                : Flurry::EVENT_ATTEMPT_TO_BUY_KEYS_FOR_CHARACTER_NAME_EVENT);
    }
    if (_dynamicContentRoot) {
        // The loop ends because DestroyNow takes the child away at once; with a delayed
        // destruction the count would not fall and the loop would not finish.
        while (_dynamicContentRoot->Node().ChildCount() > 0) {
            DestroyNow(Ref<SceneObject>(&_dynamicContentRoot->Node().Child(0).Owner()));
        }
    }
    // The container was a child of the root just emptied. Clearing the reference makes
    // BuildOfferArea create a new one, and clearing the flag lets the new panels have their depth
    // raised.
    _smallContainerLayoutInstance = {};
    _panelDepthHasBeenSet = false;

    if (popupData->canMakePurchase) {
        BuildOfferArea();
    } else {
        BuildNoticeArea();
    }
    // Aligned from the inside out: first the new content, then the layout around it, and last the
    // anchors of the outline and the close button, which follow the result.
    if (_dynamicContentVerticalLayout) {
        _dynamicContentVerticalLayout->Align();
    }

    if (_contentVerticalLayout) {
        _contentVerticalLayout->Align();
    }
    for (const Ref<Widget>& widget : {_bgOutline, _closeButton}) {
        if (widget) {
            Widgets::UpdateAnchors(widget->Node());
        }
    }
    // Kept for the closing event. An exhausted cooldown is reported as not tried, whether or not a
    // video is loaded; with a charge left, the value tells whether one was ready when the popup
    // was drawn.
    if (!CooldownManager::HasCharge(COINS_COOLDOWN)) {
        _flurryVideoAvailable = VIDEO_AVAIL_NO_TRY;
    } else {
        _flurryVideoAvailable =
            AdSystemManager::IsCached(AdLocations::FREE_COINS_POPUP_VIDEOS) ? VIDEO_AVAIL_YES : VIDEO_AVAIL_FAIL;
    }
}

// Asks again at the moment of building instead of relying on `canMakePurchase`, since a video may
// have become unavailable since the request.
bool NotEnoughCurrencyPopup::CoinsVideoOffered() {
    return CanOfferCoinsVideo(IsCoinsRequest());
}

void NotEnoughCurrencyPopup::BuildOfferArea() {
    if (!_dynamicContentRoot) {
        return;
    }
    if (!_smallContainerLayoutInstance && _smallContainerLayoutPrefab) {
        _smallContainerLayoutInstance = Widgets::AddCopy(*_dynamicContentRoot, _smallContainerLayoutPrefab);
    }
    if (_smallContainerLayoutInstance && _purchaseContainerPrefab && CoinsVideoOffered()) {
        const Ref<SceneObject> cell = Widgets::AddCopy(*_smallContainerLayoutInstance, _purchaseContainerPrefab);
        // The cell is filled in only if the copy was made and carries the expected component.
        if (const Ref<StoreContainerSmall> container = cell ? cell->Get<StoreContainerSmall>() : nullptr) {
            const Ref<ColorData> colors = ColorData::instance();
            // The same payload gives the cell its icon and text and later supplies the video and
            // the reward, so what is shown matches what is played.
            const VideoButtonPayload& payload = RewardForVideoButtonHelper::coinsForVideo();
            container->Setup({
                .frameTopColor = CELL_FRAME_TOP.ToColor(),
                .frameBottomColor = CELL_FRAME_BOTTOM.ToColor(),
                .fillTopColor = CELL_FILL_TOP.ToColor(),
                .fillBottomColor = CELL_FILL_BOTTOM.ToColor(),
                .iconName = payload.iconName,
                .valueText = Strings::Get(payload.description),
                .valueColor = colors->midnight,
                .valueEffectColor = colors->lightShadow,
                .priceText = Strings::Get("STORE_VIDEO_WATCH"),
                .showAdIcon = true,
                .onButtonClicked = {this, &NotEnoughCurrencyPopup::PlayCoinsVideo},
            });
        }
    }
    if (_smallContainerLayoutInstance) {
        // The table must place its cells before CentreRow measures them.
        if (const Ref<TableLayout> grid = _smallContainerLayoutInstance->Get<TableLayout>()) {
            grid->Align();
        }
        CentreRow(_smallContainerLayoutInstance->Node());
    }
    // Comes after the copies are made, because it looks for panels among what already stands under
    // the root.
    RaisePanelDepths();
    UpdateCoinsForAdButton();
}

void NotEnoughCurrencyPopup::CentreRow(Transform& grid) const {
    // The table fills from the grid's origin rightwards: the cells are moved so that they stand in the middle.
    if (!_dynamicContentRoot) {
        return;
    }
    std::optional<Bounds> cells;
    for (const Transform* cell : grid.Children()) {
        // Hidden cells are left out, or they would pull the middle of the row to one side.
        if (cell->Owner().ActiveSelf()) {
            const Bounds box = Widgets::Measure(*cell, _dynamicContentRoot->Node());
            cells ? cells->Include(box) : void(cells = box);
        }
    }
    if (cells) {
        // Cells that span 0 to 300 have their centre at 150, so the grid moves 150 to the left and
        // they span -150 to 150. The height and depth of the grid stay as they are.
        grid.SetLocalPosition(grid.LocalPosition() - Vec3(cells->centre.x, 0, 0));
    }
}

void NotEnoughCurrencyPopup::RaisePanelDepths() {
    // The depth is added to what a panel already has, so a second pass would count it twice: with
    // the popup at 20, a panel at 1 becomes 21, and would then become 41. RefreshContent clears
    // the flag once the old panels are destroyed.
    if (_panelDepthHasBeenSet || !_dynamicContentRoot || !_popupPanel) {
        return;
    }
    _panelDepthHasBeenSet = true;
    for (const Ref<Panel>& panel : _dynamicContentRoot->GetAll<Panel>(Reach::Subtree)) {
        panel->SetDepth(panel->Depth() + _popupPanel->Depth());
    }
}

void NotEnoughCurrencyPopup::UpdateCoinsForAdButton() {
    if (!_coinsForAdButton) {
        return;
    }
    const bool loaded = AdSystemManager::IsCached(AdLocations::FREE_COINS_POPUP_VIDEOS);
    // The same conditions as for the cell in the offer area, but with the loaded state kept apart,
    // because the log below needs it by itself.
    const bool shown = !IsRunInProgress() && loaded && IsCoinsRequest() && CooldownManager::HasCharge(COINS_COOLDOWN);
    _coinsForAdButton->SetActive(shown);
    // A shown button is logged as filled, and a coins request without a loaded video as not
    // filled. A loaded video held back by a run or by the cooldown is not logged here.
    if (shown) {
        Flurry::LogEventWithAParameter(Flurry::EVENT_SHOW_COINS_VIDEO_BUTTON, "Result", "Fill;popup");
    } else if (!loaded && IsCoinsRequest()) {
        Flurry::LogEventWithAParameter(Flurry::EVENT_SHOW_COINS_VIDEO_BUTTON, "Result", "No_Fill;popup");
    }
}

void NotEnoughCurrencyPopup::BuildNoticeArea() {
    if (_emptySpaceAboveDynamicContent) {
        _emptySpaceAboveDynamicContent->SetActive(true);
    }
    if (!_dynamicContentRoot) {
        return;
    }
    if (_okButtonPrefab) {
        const Ref<SceneObject> ok = Widgets::AddCopy(*_dynamicContentRoot, _okButtonPrefab);
        // The helper may sit anywhere below the copy, even on an inactive object. The handler is
        // added to a new copy, so refreshing the popup does not make one click count twice.
        if (const Ref<OkButtonHelper> helper = ok ? ok->GetInChildren<OkButtonHelper>(Inactive::Include) : nullptr) {
            helper->OkButtonClicked.Add(this, &NotEnoughCurrencyPopup::OnOkClicked);
        }
    }
    if (_buyMoreInStoreLabelPrefab) {
        const Ref<SceneObject> note = Widgets::AddCopy(*_dynamicContentRoot, _buyMoreInStoreLabelPrefab);
        if (const Ref<BuyMoreInStoreLabelHelper> helper = note ? note->Get<BuyMoreInStoreLabelHelper>() : nullptr) {
            helper->UpdateBuyMoreInStoreLabel();
            // During a run the note stays as information and does not open the store.
            helper->SetLeadsToStore(!isInRun());
            helper->OnClicked.Add(this, &NotEnoughCurrencyPopup::OnStoreClicked);
        }
    }
}

void NotEnoughCurrencyPopup::PlayCoinsVideo() {
    const VideoButtonPayload& payload = RewardForVideoButtonHelper::coinsForVideo();
    // Tested again at the click, as the payload is fetched anew and its location is optional.
    if (payload.adLocation) {
        AdSystemManager::Show(*payload.adLocation, {this, &NotEnoughCurrencyPopup::OnCoinsVideoWatched});
    }
}

void NotEnoughCurrencyPopup::OnCoinsVideoWatched() {
    const VideoButtonPayload& payload = RewardForVideoButtonHelper::coinsForVideo();
    // Read before the payload's own handler runs, which may change what the next reading gives.
    // The same amount is then queued, logged and taken off the shortfall.
    const int amount = payload.getRewardAmount ? payload.getRewardAmount() : 0;
    if (payload.onVideoWatched) {
        payload.onVideoWatched();
    }
    QueueVideoReward(payload, amount);
    // Set before the event is sent, so that the revive is not skipped for a player who has just
    // earned coins. Hide also sees it and sends no second event.
    _closingAction = PopupClosingAction::VideoCoins;
    _flurryButtonName = BUTTON_NAME_VIDEO;
    _flurryVideoReward = std::to_string(amount);
    // Taken after the payload's handler, so it reflects the charges as that handler left them.
    _flurryCooldownStep = CooldownStep();
    SendClosingEvent();

    if (!popupData) {
        return;
    }
    const int left = popupData->currencyMissing - amount;
    // With 120 missing, a reward of 50 leaves 70 and the popup is drawn again; a reward of 120 or
    // more leaves nothing, and the popup goes.
    if (left < 1) {
        _newCoinPrice = 0;
        Navigation::RemovePopup(POPUP_NAME);
        return;
    }
    popupData->currencyMissing = left;
    _newCoinPrice = left;
    // The offer area holds nothing but the coins video: once none can be watched, the last charge used or the next
    // video not loaded, the notice's OK and way to the store stand in its place rather than an empty body.
    popupData->canMakePurchase = popupData->canMakePurchase && CanOfferCoinsVideo(IsCoinsRequest());
    RefreshContent();
}

std::string NotEnoughCurrencyPopup::CooldownStep() const {
    // With no charge used the fixed text is returned; otherwise the number used is put into the
    // step's name.
    const int used = CooldownManager::GetChargesUsed(COINS_COOLDOWN);
    return used > 0 ? Format(BUTTON_COOLDOWN, used) : std::string(BUTTON_NO_COOLDOWN);
}

// Sends what the `_flurry` fields and `_closingAction` hold, so callers fill them first. The
// general event goes out even without `popupData`; the rest needs it.
void NotEnoughCurrencyPopup::SendClosingEvent() {
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_UI_SCREEN_NOT_ENOUGH_CURRENCY_POPUP,
                                          Flurry::Parameters{
                                              {"Video_Available", _flurryVideoAvailable},
                                              {"Button_Name", _flurryButtonName},
                                              {"Video_Reward", _flurryVideoReward},
                                              {"Cooldown_step", _flurryCooldownStep},
                                          });
    if (!popupData) {
        return;
    }
    const bool coins = popupData->isCoinsPack;
    const bool fromNameEvent = parentScreen == CHARACTER_NAME_EVENT_POPUP;
    switch (_closingAction) {
        case PopupClosingAction::Ok:
            // Giving up the purchase, by OK or by cancelling, also gives up a revive that was
            // waiting for it.
            SaveMeManager::SkipReviveIfPurchaseFailed();
            if (fromNameEvent) {
                Flurry::LogEvent(coins ? Flurry::EVENT_UNABLE_TO_BUY_COINS_FOR_CHARACTER_NAME_EVENT
                                       : Flurry::EVENT_UNABLE_TO_BUY_KEYS_FOR_CHARACTER_NAME_EVENT);
            }
            break;
        case PopupClosingAction::Cancel:
            SaveMeManager::SkipReviveIfPurchaseFailed();
            if (fromNameEvent) {
                Flurry::LogEvent(coins ? Flurry::EVENT_CANCELED_BUYING_COINS_FOR_CHARACTER_NAME_EVENT
                                       : Flurry::EVENT_CANCELED_BUYING_KEYS_FOR_CHARACTER_NAME_EVENT);
            }
            break;
        case PopupClosingAction::None:
        // Neither value is a refusal by the player, so the revive is left alone and no further
        // event is sent.
        case PopupClosingAction::VideoCoins:
            break;
    }
}

void NotEnoughCurrencyPopup::Close(PopupClosingAction action) {
    _flurryVideoReward = STANDARD_VIDEO_REWARD;
    _flurryButtonName = BUTTON_NAME_CLOSE;
    _flurryCooldownStep = CooldownStep();
    _closingAction = action;
    // Sent before the popups close, because Hide resets `popupData`, which the event reads. The
    // action stored above keeps Hide from sending it again.
    SendClosingEvent();
    Navigation::CloseActivePopups(screenName);
}

void NotEnoughCurrencyPopup::OnOkClicked() {
    Close(PopupClosingAction::Ok);
}

void NotEnoughCurrencyPopup::OnStoreClicked() {
    // The popup is closed and reported first, so the store does not open beneath it.
    Close(PopupClosingAction::Ok);
    Navigation::ShowStore();
}

void NotEnoughCurrencyPopup::OnCancelClicked() {
    Close(PopupClosingAction::Cancel);
}

void NotEnoughCurrencyPopup::Hide() {
    UIPopup::Hide();
    // Still `None` means that the popup went away without passing through Close or a watched
    // video; that is reported as a cancel.
    if (_closingAction == PopupClosingAction::None) {
        _flurryVideoReward = STANDARD_VIDEO_REWARD;
        _flurryButtonName = BUTTON_NAME_CLOSE;
        _flurryCooldownStep = CooldownStep();
        _closingAction = PopupClosingAction::Cancel;
        SendClosingEvent();
    }
    // These members and the static data outlast the showing, so they are reset after the event has
    // used them. A leftover `_newCoinPrice` would replace the next request's description.
    _closingAction = PopupClosingAction::None;
    popupData.reset();
    _newCoinPrice = 0;
}

void NotEnoughCurrencyPopup::BackButtonPressed() {
    UIPopup::BackButtonPressed();
    // Leaving with the back button during a run also declines the revive; without a run or a
    // revive object there is nothing to decline.
    if (IsRunInProgress()) {
        if (const Ref<Revive> revive = Revive::Instance()) {
            revive->SendSkipRevive();
        }
    }
}

}  // namespace zemlin
