/*
 * Builds the store's scrolling list from copied templates, fits the special deals to the visible
 * height and turns a tapped deal into a purchase and a reward. Init loads and sorts the promotion
 * and sale assets and fills the list for the first time; RefreshContent later empties and refills
 * it, when Show or GainFocus finds a request waiting, when Show sees that saved state or live
 * offers changed, or after the free token box is taken. The requests to rebuild and to scroll are
 * static, so they hold without a pointer to the screen. Scroll positions are set one frame after a
 * fill, and each deal's cell calls back into the screen through its payload.
 */
#include "ui/menus/store/StoreScreen.h"

#include <algorithm>
#include <cmath>

#include "analytics/Flurry.h"
#include "data/catalogues/Upgrades.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "engine/widgets/scroll/Spring.h"
#include "foundation/frames/Timer.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "meta/events/IEventManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/events/promotions/PromotionDefinition.h"
#include "meta/rewards/MysteryBox.h"
#include "meta/rewards/RewardManager.h"
#include "save/facades/UserSave.h"
#include "save/purchase/PurchaseHandler.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/Layout.h"
#include "ui/layout/TableLayout.h"
#include "ui/menus/footers/UIFooterHandler.h"
#include "ui/menus/store/cells/ShopHeader.h"
#include "ui/menus/store/cells/StoreLists.h"
#include "ui/menus/store/events/StoreEventContainerPayload.h"

namespace zemlin {

ENGINE_REGISTER(StoreScreen);

namespace {

constexpr float CENTRING_STRENGTH = 6;

// Splits 0xRRGGBB into channels from 0 to 1 with full opacity. 0x2F6CEC gives 47, 108 and 236, so
// about 0.18, 0.42 and 0.93.
constexpr Color Hex(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1};
}

/// The colours of a special deal's cell.
struct SpecialDealLook {
    UpgradeType type;
    Color fillTop, fillBottom, frameTop, frameBottom, value;
};

// The mystery box's look serves any other type.
const SpecialDealLook SPECIAL_DEAL_LOOKS[] = {
    {UpgradeType::dailyGiftMiniMysteryBox, Hex(0x39A50E), Hex(0xA5E93A), Hex(0x367300), Hex(0x60AC1C), Hex(0x016501)},
    {UpgradeType::mysterybox, Hex(0x2F6CEC), Hex(0x7CCCFF), Hex(0x093C7B), Hex(0x397DB4), Hex(0x004E7A)},
    {UpgradeType::tokenmysterybox, Hex(0x00BB9D), Hex(0x95F5CA), Hex(0x05857D), Hex(0x11B9B3), Hex(0x026762)},
};

// The fallback is taken by position, so the mystery box's entry has to stay second in the table;
// reordering the rows would change the look of types that have no entry.
const SpecialDealLook& LookOf(UpgradeType type) {
    for (const SpecialDealLook& look : SPECIAL_DEAL_LOOKS) {
        if (look.type == type) {
            return look;
        }
    }
    return SPECIAL_DEAL_LOOKS[1];
}

bool BiggerJackpotRuns() {
    return static_cast<bool>(ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::BiggerJackpot));
}

// A null object gives a null layout, so callers need only the one check on the result.
Ref<Layout> LayoutOf(const Ref<SceneObject>& object) {
    return object ? object->Get<Layout>() : nullptr;
}

}  // namespace

void StoreScreen::Describe(TypeBuilder<StoreScreen>& type) {
    // Only the scene references, the templates and the two asset folders are described. What the
    // screen fills in while it runs, such as the loaded assets, the built cells and the remembered
    // states, is left out.
    type.Base<UIScreen>()
        .Field("_scrollView", &StoreScreen::_scrollView)
        .Field("_contentLayout", &StoreScreen::_contentLayout)
        .Field("_shopHeaderPrefab", &StoreScreen::_shopHeaderPrefab)
        .Field("_segmentDividerPrefab", &StoreScreen::_segmentDividerPrefab)
        .Field("_limitedDealsContainerLayoutPrefab", &StoreScreen::_limitedDealsContainerLayoutPrefab)
        .Field("_smallContainerLayoutPrefab", &StoreScreen::_smallContainerLayoutPrefab)
        .Field("_purchaseContainerPrefab", &StoreScreen::_purchaseContainerPrefab)
        .Field("_storeEventContainerSmallPrefab", &StoreScreen::_storeEventContainerSmallPrefab)
        .Field("_storeEventContainerBigPrefab", &StoreScreen::_storeEventContainerBigPrefab)
        .Field("_storeBundleContainerPrefab", &StoreScreen::_storeBundleContainerPrefab)
        .Field("_smallTokenSaleEventPrefab", &StoreScreen::_smallTokenSaleEventPrefab)
        .Field("_promotionFolder", &StoreScreen::_promotionFolder)
        .Field("_eventSaleFolder", &StoreScreen::_eventSaleFolder);
}

// The point and the flag are kept apart: Show clears the flag at once, while the point must last
// until ScrollToInterestPoint reads it a frame later.
void StoreScreen::ScrollToInterestPointOnNextShow(StoreInterestPoint point) {
    _interestPoint = point;
    _scrollToInterestPoint = true;
}

StoreScreen::StoreInterestPoint StoreScreen::interestPointOnNextShow() {
    // The stored point outlives the scroll it was meant for, so the flag decides whether it still
    // counts.
    return _scrollToInterestPoint ? _interestPoint : StoreInterestPoint::None;
}

void StoreScreen::LogError(std::string_view message) {
    QuexDebug::LogError("[Shop Screen] " + std::string(message));
}

// A promotion starting at this very moment is live, and one whose time has just run out is not.
bool StoreScreen::IsLive(const PromotionDefinition& promotion) {
    return promotion.IsEnabled() && promotion.StartTime() <= CDateTime::Now() && promotion.TimeLeft() > Duration();
}

// Inactive children are searched too, so a table that is switched off still yields its layout.
// Without a table layout the given object itself takes the cells, and null stays null.
Ref<SceneObject> StoreScreen::CellsOf(const Ref<SceneObject>& table) {
    const Ref<TableLayout> layout = table ? table->GetInChildren<TableLayout>(Inactive::Include) : nullptr;
    return layout ? Ref<SceneObject>(&layout->Owner()) : table;
}

// Takes the reference itself in order to clear it, so the caller is not left holding an object due
// for destruction. A null reference is left alone.
void StoreScreen::RemoveRow(Ref<SceneObject>& row) {
    if (row) {
        row->SetActive(false);
        Destroy(row);
        row = nullptr;
    }
}

// Showing and hiding.

void StoreScreen::Init() {
    // These two record the state that the first fill is built from, so that ScreenContentChanged
    // compares later showings with what the cells really display.
    _freeTokenBoxAvailablePreviously = !UserSave::hasUserRecievedFreeTokenMysteryBox();
    _tokensAvailablePreviously = MysteryBox::AreTokensAvailable();
    _promotions = Resources::LoadAll<PromotionDefinition>(_promotionFolder);
    _eventSales = Resources::LoadAll<StoreEventContainerPayload>(_eventSaleFolder);
    // Promotions offer their look through a method and event sales through a field; the requires
    // test picks the one the asset has, so a single lambda sorts both lists. An asset with no look
    // counts as priority 0.
    const auto priority = [](const auto& asset) {
        const auto& look = [&] {
            if constexpr (requires { asset->CellAppearancePayload(); }) {
                return asset->CellAppearancePayload();
            } else {
                return asset->cellAppearancePayload;
            }
        }();
        return look ? look->cellPriority : 0;
    };
    // Lower priorities come first and equal ones keep their loading order: A with 2, B with none,
    // C with 1 and D with none end up as B, D, C, A.
    std::ranges::stable_sort(_promotions, {}, priority);
    std::ranges::stable_sort(_eventSales, {}, priority);
    FillTable();
    HandleSafeArea();
    FitSpecialDealsToView();  // The view has its height on this screen only now.
}

void StoreScreen::Show() {
    SubscribeToEvents();
    if (const Ref<UIFooterHandler> footer = footerHandler()) {
        footer->HandleStickers();
    }
    // A waiting request skips the comparison, since the list is rebuilt either way. The flag is
    // static and must be cleared here, or the next return of focus would rebuild again.
    if (_refreshOnNextShow) {
        _refreshOnNextShow = false;
        RefreshContent();
    } else if (ScreenContentChanged()) {
        RefreshContent();
    }
    if (_scrollToInterestPoint) {
        // Waits a frame because a rebuild just above queues its own return to the top for the next
        // frame; centring now would be undone by it.
        Timer::ExecuteNextFrame({this, &StoreScreen::ScrollToInterestPoint});
        _scrollToInterestPoint = false;
    }
}

// Answers an explicit request only, such as the one left when the last tokens were handed out.
// Unlike Show it does not compare the content, so an offer that starts or ends meanwhile waits for
// the next showing.
void StoreScreen::GainFocus() {
    if (_refreshOnNextShow) {
        _refreshOnNextShow = false;
        RefreshContent();
    }
}

void StoreScreen::Hide() {
    UnsubscribeFromEvents();
}

// The flag keeps a second Show without a Hide between them from adding the handler twice. The
// handler does not rebuild at once but only leaves a request for the next Show or GainFocus.
void StoreScreen::SubscribeToEvents() {
    if (_subscribedToEvents) {
        return;
    }
    _subscribedToEvents = true;
    Info::OnlineSettings::instance().AddOnFinishedDownloadingOnlineSettingsHandler(
        {this, &StoreScreen::OnOnlineSettingsFinishedDownloading});
}

void StoreScreen::UnsubscribeFromEvents() {
    Info::OnlineSettings::instance().RemoveOnFinishedDownloadingOnlineSettingsHandler(
        {this, &StoreScreen::OnOnlineSettingsFinishedDownloading});
    _subscribedToEvents = false;
}

// Runs once in the screen's life, since rebuilding replaces the rows but keeps the panel and the
// content layout that are fitted here.
void StoreScreen::HandleSafeArea() {
    if (_safeAreaHandled) {
        return;
    }
    _safeAreaHandled = true;
    const Ref<Panel> panel = _scrollView ? _scrollView->GetPanel() : nullptr;
    if (panel && _contentLayout) {
        StoreLists::FitToScreen(*panel, _contentLayout->Node());
    }
}

// Building the list.

void StoreScreen::FillTable() {
    CreateHeader();
    CreateLimitedDeals();
    CreateSpecialDeals();
    CreateSpacer(SEGMENT_SPACING_HEIGHT);
    // The header is the first row but is set up last: the divider payload it displays is known
    // only once the deals have asked for their dividers.
    if (_shopHeaderInstance) {
        _shopHeaderInstance->Setup({
            .headerText = Strings::Get("STORE_TITLE"),
            .segmentDividerPayload = _firstSegmentDivider,
            .headerCharacter = CharacterId::tricky,
        });
    }
    if (_contentLayout) {
        _contentLayout->Align(true);
    }
    // Measures the aligned list, so it follows the alignment. When it finds nothing to fit it
    // returns early, and the alignment above is then the one that stands.
    FitSpecialDealsToView();
    Timer::ExecuteNextFrame({this, &StoreScreen::ResetScrollToTop});
}

void StoreScreen::ResetScrollToTop() {
    if (!_scrollView) {
        return;
    }
    _scrollView->ScrollToStart();
    if (const Ref<Panel> panel = _scrollView->GetPanel()) {
        // Remembered as the lowest y the panel may take, which CenterOnTransform uses as its
        // limit.
        _scrollviewTopPosition = panel->Node().LocalPosition().y;
    }
}

void StoreScreen::CreateHeader() {
    if (!_contentLayout || !_shopHeaderPrefab) {
        return;
    }
    const Ref<SceneObject> header = Widgets::AddCopy(_contentLayout->Owner(), _shopHeaderPrefab);
    _shopHeaderInstance = header ? header->Get<ShopHeader>() : nullptr;
}

// The first payload after a fill begins makes no row: it is kept for the header, which shows it as
// part of itself. Later ones become rows of their own. With no divider before it, the special
// deals' title therefore appears in the header.
void StoreScreen::CreateSegmentDivider(const SegmentDivider::SegmentDividerPayload& payload) {
    if (!_firstSegmentDivider) {
        _firstSegmentDivider = payload;
        return;
    }
    if (_contentLayout) {
        StoreLists::AddSegmentDivider(_contentLayout->Owner(), _segmentDividerPrefab, payload);
    }
}

void StoreScreen::CreateSpacer(int height) {
    if (_contentLayout) {
        StoreLists::AddSpacer(_contentLayout->Owner(), height);
    }
}

// The special deals.

void StoreScreen::CreateSpecialDeals() {
    const Ref<ColorData> colors = ColorData::instance();
    CreateSegmentDivider({
        .headerText = Strings::Get("STORE_HEADER_SPECIAL_DEALS"),
        .backgroundColor = colors->crimson,
        .textColor = colors->white,
        .textShadowColor = colors->shadow,
    });
    CreateSpacer(SEGMENT_SPACING_HEIGHT);
    CreateSpecialDealCells();
}

// A missing template leaves out the cells without stopping the rest of the fill.
void StoreScreen::CreateSpecialDealCells() {
    if (!_contentLayout || !_smallContainerLayoutPrefab) {
        return;
    }
    const Ref<SceneObject> table = CellsOf(Widgets::AddCopy(_contentLayout->Owner(), _smallContainerLayoutPrefab));
    if (!table) {
        return;
    }
    // Kept for FitSpecialDealsToView, which reads the cells from this object's children and takes
    // its parent as the row in the content layout. The table layout must therefore sit exactly one
    // level below the row, or the spacing under the deals is not found.
    _specialDealsTable = table;
    for (const UpgradeType type : Upgrades::specialDealBoxTypes) {
        const Ref<SceneObject> cell =
            _purchaseContainerPrefab ? Widgets::AddCopy(*table, _purchaseContainerPrefab) : nullptr;
        const Ref<StoreContainerSmall> container = cell ? cell->Get<StoreContainerSmall>() : nullptr;
        if (!container) {
            continue;
        }
        container->Setup(SpecialDealPayload(type));
        // Measured once, from the first cell, before any fitting has changed it. A width of 0
        // means not yet measured, and later rebuilds keep the first measurement.
        if (const Ref<Widget> widget = cell->Get<Widget>(); widget && _specialDealCellSize.x <= 0) {
            _specialDealCellSize = widget->Size();
        }
        // The object behind StoreInterestPoint::MysteryBox is the daily gift's cell, so a scroll
        // to that point ends here and not at the full mystery box.
        if (type == UpgradeType::dailyGiftMiniMysteryBox) {
            _mysteryBoxObject = cell;
        }
    }
    // This spacer and the one FillTable adds after the deals, 8 and 13 units, are what the fitting
    // lets slip below the view.
    CreateSpacer(ELEMENT_SPACING_HEIGHT);
    if (const Ref<Layout> layout = LayoutOf(table)) {
        layout->Align(true);
    }
}

// Tries the shapes by really laying them out and reading the height that results. Any missing
// piece, or a cell size not yet measured, leaves the cells as they are.
void StoreScreen::FitSpecialDealsToView() {
    const Ref<Panel> panel = _scrollView ? _scrollView->GetPanel() : nullptr;
    const Ref<TableLayout> table = _specialDealsTable ? _specialDealsTable->Get<TableLayout>() : nullptr;
    const Ref<Transform> tableRow = _specialDealsTable ? _specialDealsTable->Node().Parent() : Ref<Transform>();
    const Ref<Widget> area = tableRow ? tableRow->Owner().Get<Widget>() : nullptr;
    if (!panel || !_contentLayout || !table || !area || _specialDealCellSize.x <= 0) {
        return;
    }
    std::vector<Ref<Widget>> cells;
    for (Transform* child : _specialDealsTable->Node().Children()) {
        if (const Ref<Widget> cell = child->Owner().Get<Widget>(); cell && child->Owner().ActiveSelf()) {
            cells.push_back(cell);
        }
    }
    // A single cell has no others to share the width with, and the side-by-side width below
    // divides by the count less one.
    if (cells.size() < 2) {
        return;
    }
    // The rows under the deals are spacing alone, which may scroll out of the view.
    float spacingUnder = 0;
    bool underTheDeals = false;
    for (Transform* row : _contentLayout->Node().Children()) {
        if (underTheDeals && row->Owner().ActiveSelf()) {
            const Ref<Widget> widget = row->Owner().Get<Widget>();
            spacingUnder += widget ? static_cast<float>(widget->Height()) : 0;
        }
        // Set after the row has been looked at, so the deals' own row is not added to the spacing
        // and counting begins with the one after it.
        underTheDeals = underTheDeals || tableRow == row;
    }
    // Applies a shape and returns how far it overshoots: zero or less means it fits. It changes
    // the real cells, so the last call made is the arrangement that stays.
    const auto arrange = [&](const SpecialDealsShape& shape, int height) {
        for (std::size_t index = 0; index < cells.size(); ++index) {
            const bool first = index == 0;
            cells[index]->SetSize(first ? shape.firstWidth : shape.otherWidth,
                                  first || shape.othersGiveHeight ? height : _specialDealCellSize.y);
        }
        // The table goes first because the content layout's height depends on the height of the
        // table's row.
        table->Align(true);
        for (const Ref<Widget>& cell : cells) {  // The picture was fitted to the cell's size as it was set up.
            if (const Ref<Transform> icon = cell->Node().Find("IconBox/Icon")) {
                if (const Ref<FitSpriteToWidget> fitter = icon->Owner().Get<FitSpriteToWidget>()) {
                    fitter->FitNow();
                }
            }
        }
        _contentLayout->Align(true);
        // Units by which the last deal would end under the view.
        return _contentLayout->calculatedHeight() - spacingUnder - panel->ClipSize().y;
    };
    const int count = static_cast<int>(cells.size());
    const int full = area->Width();
    // Rounded up so that the cells and their gaps never add up to more than the width: a padding
    // of 4.5 counts as 5.
    const int gap = static_cast<int>(std::ceil(table->HorizontalPadding()));
    // From the roomiest to the tightest; the first that the view holds stands, else the cells keep their own size.
    // Side by side the cells keep their height: lower, their picture would crowd their title and button.
    const SpecialDealsShape shapes[] = {
        {.firstWidth = full, .otherWidth = full, .othersGiveHeight = true},
        {.firstWidth = full, .otherWidth = (full - gap * (count - 2)) / (count - 1), .othersGiveHeight = false},
    };
    for (const SpecialDealsShape& shape : shapes) {
        // Cells are never made narrower than their own width, so a shape that would need it is
        // passed over.
        if (shape.otherWidth < _specialDealCellSize.x) {
            continue;
        }
        // The overshoot is shared by the cells stacked in height. With 25 units over and three
        // stacked cells, each gives up 9, so 120 becomes 111; side by side, the first cell alone
        // gives up all 25.
        const int rowsGivingHeight = shape.othersGiveHeight ? count : 1;
        // A little short of room, as under a phone's cut-outs: the cells give up some of their height, as long as
        // they keep the least that their title and button need.
        int height = _specialDealCellSize.y;
        float over = arrange(shape, height);
        // Measures again after each cut, because the layout may not shrink by exactly the amount
        // asked. Every pass takes at least one unit or lands on the minimum, so the loop ends.
        while (over > 0 && height > MIN_WIDE_SPECIAL_DEAL_HEIGHT) {
            height = std::max(MIN_WIDE_SPECIAL_DEAL_HEIGHT,
                              height - static_cast<int>(std::ceil(over / static_cast<float>(rowsGivingHeight))));
            over = arrange(shape, height);
        }
        if (over <= 0) {
            return;
        }
    }
    // No shape fitted, so the sizes left by the last attempt must be overwritten: every cell
    // returns to its own width and height, and the list may then scroll.
    arrange({.firstWidth = _specialDealCellSize.x, .otherWidth = _specialDealCellSize.x}, _specialDealCellSize.y);
}

// Starts from the catalogue's title, icon and first-tier price, then lets each type override what
// differs. A type missing from the catalogue gets empty texts instead of failing.
StoreContainerSmallPayload StoreScreen::SpecialDealPayload(UpgradeType type) {
    const Ref<ColorData> colors = ColorData::instance();
    const SpecialDealLook& look = LookOf(type);
    const auto entry = Upgrades::upgrades().find(type);
    const bool known = entry != Upgrades::upgrades().end();
    const std::string title = known ? Strings::Get(entry->second.name) : std::string();
    const std::string price = known ? std::to_string(entry->second.GetPriceToIncreaseTier(0)) : std::string();

    StoreContainerSmallPayload payload{
        .frameTopColor = look.frameTop,
        .frameBottomColor = look.frameBottom,
        .fillTopColor = look.fillTop,
        .fillBottomColor = look.fillBottom,
        .iconName = known ? entry->second.iconNameMenu : std::string(),
        .valueText = title,
        .valueColor = look.value,
        .valueEffectColor = colors->white,
        .priceText = price,
    };
    switch (type) {
        case UpgradeType::dailyGiftMiniMysteryBox: {
            const bool available = DailyGiftAvailable();
            payload.valueText = Strings::Get(available ? "STORE_DAILY_GIFT_TITLE" : "STORE_DAILY_GIFT_UNAVAILABLE");
            payload.priceText = available ? Strings::Get("STORE_DAILY_GIFT_BUTTON_TEXT") : std::string();
            payload.clickable = available;
            payload.showStars = available;
            payload.showTimerIcon = !available;
            payload.onButtonClicked = {this, &StoreScreen::TakeDailyGift};
            payload.onInfoButtonClicked = {this, [] { Navigation::PushPopup("PrizeMMBPopup"); }};
            payload.onContainerShouldRefresh = {this, &StoreScreen::RefreshDailyGift};
            break;
        }
        case UpgradeType::mysterybox: {
            payload.priceTypeIconName = "icon_coin_large";
            payload.showEventSubIcon = BiggerJackpotRuns();
            payload.onButtonClicked = {this, &StoreScreen::BuyMysteryBox};
            payload.onInfoButtonClicked = {this, [] { Navigation::PushPopup("PrizeMBPopup"); }};
            break;
        }
        case UpgradeType::tokenmysterybox:
            // Tested before the free box, so that once the tokens have run out the cell reads as
            // finished even for a player who never took the free one. The key icon appears only
            // when the box has a price; otherwise the price text is replaced.
            if (!MysteryBox::AreTokensAvailable()) {
                payload.priceText = Strings::Get("TOKEN_BOX_FINISHED");
                payload.clickable = false;
                payload.showcheckedSubIcon = true;
            } else if (UserSave::hasUserRecievedFreeTokenMysteryBox()) {
                payload.priceTypeIconName = "icon_key";
            } else {
                payload.priceText = Strings::Get("FREE");
            }
            payload.onButtonClicked = {this, &StoreScreen::BuyTokenMysteryBox};
            payload.onInfoButtonClicked = {this, [] { Navigation::PushPopup("TokenMysteryBoxPrizesPopup"); }};
            break;
        default:
            payload.valueEffectColor = colors->lightShadow;
            break;
    }
    return payload;
}

bool StoreScreen::DailyGiftAvailable() {
    // Compares calendar days, not elapsed hours: a gift taken at 23:50 is followed by the next one
    // ten minutes later, while one taken at 00:10 means waiting almost the whole day.
    return UserSave::dailyGiftLastGiven().Midnight() < CDateTime::Now().Midnight();
}

void StoreScreen::TakeDailyGift() {
    // Checked again at the tap, since the cell changes its button only when it is next refreshed.
    if (!DailyGiftAvailable()) {
        return;
    }
    // The time zone's offset is added to UTC so that the stored day is the player's own, as
    // DailyGiftAvailable compares it by midnight. The stamp is written before the reward is
    // queued, so a second tap is turned away above.
    const DateTime now = CDateTime::UtcNow() + TimeUtility::GetCurrentTimeZoneUTCOffset(CDateTime::Now());
    UserSave::SetDailyGiftLastGiven(now);
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::MysteryBoxMini, ObtainableItemSource::FreeUnlock, {}, {});
    Navigation::PushCelebrationPopup();
    Flurry::LogEvent("Daily Gift Collected");
}

// Called by the cell itself through onContainerShouldRefresh. The full setup runs only when
// availability flips; otherwise an available gift needs nothing and a taken one just gets its
// countdown updated.
void StoreScreen::RefreshDailyGift(StoreContainerSmall& cell) {
    const bool available = DailyGiftAvailable();
    if (_dailyGiftCurrentlyAvailable != available) {
        _dailyGiftCurrentlyAvailable = available;
        if (const Ref<UIFooterHandler> footer = footerHandler()) {
            footer->HandleStickers();
        }
        // Works on a copy of the cell's present payload, which carries over the colours, the icon
        // and the callbacks, so only what depends on availability is set here.
        StoreContainerSmallPayload payload = cell.payload();
        payload.valueText = Strings::Get(available ? "STORE_DAILY_GIFT_TITLE" : "STORE_DAILY_GIFT_UNAVAILABLE");
        // A taken gift's button shows its timer alone, as a cell built after the gift was taken does.
        payload.priceText = available ? Strings::Get("STORE_DAILY_GIFT_BUTTON_TEXT") : std::string();
        payload.priceTypeIconName.clear();
        payload.showTimerIcon = !available;
        payload.clickable = available;
        payload.showcheckedSubIcon = !available;
        payload.showStars = available;
        cell.Setup(payload);
    }
    if (_dailyGiftCurrentlyAvailable) {
        return;
    }
    // Counts down to the midnight after the day the gift was taken: taken at 15:00 and read at
    // 21:30 the same day, it shows 2 hours 30 minutes.
    const Duration timeLeft = UserSave::dailyGiftLastGiven().Midnight() + Duration::Days(1) - CDateTime::Now();
    if (timeLeft <= Duration()) {
        _refreshOnNextShow = true;
    }
    cell.SetButtonTimeLeft(timeLeft);
}

void StoreScreen::BuyMysteryBox() {
    // The reward is queued in the first callback, so the box is handed out only when the purchase
    // handler reports back through it; the second does nothing.
    PurchaseHandler::Instance().PurchaseUpgrade(UpgradeType::mysterybox, {this, &StoreScreen::OnMysteryBoxBought},
                                                {this, &StoreScreen::DoNothing});
}

void StoreScreen::OnMysteryBoxBought() {
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::MysteryBox, ObtainableItemSource::IngameCurrencyPurchase,
                                     {}, {});
    Navigation::PushCelebrationPopup();
    Flurry::LogEvent("Shop MysteryBox purchased");
}

void StoreScreen::BuyTokenMysteryBox() {
    // Taking the free box changes the cell from free to priced. The rebuild waits a frame so that
    // it comes after the purchase call below, and the remembered state is set now so that the next
    // Show does not take the same change for a new one.
    if (!UserSave::hasUserRecievedFreeTokenMysteryBox()) {
        _freeTokenBoxAvailablePreviously = false;
        // Asks RefreshContent to bring the player back to the same place in the list instead of
        // leaving it at the top.
        refreshScreenPos = false;
        Timer::ExecuteNextFrame({this, &StoreScreen::RefreshContent});
    }
    PurchaseHandler::Instance().PurchaseUpgrade(
        UpgradeType::tokenmysterybox, {this, &StoreScreen::OnTokenMysteryBoxBought}, {this, &StoreScreen::DoNothing});
}

void StoreScreen::OnTokenMysteryBoxBought() {
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::TokenMysteryBox,
                                     ObtainableItemSource::IngameCurrencyPurchase, {}, {});
    Navigation::PushCelebrationPopup();
    Flurry::LogEventWithAParameter("Character Token Box Opened", "ScreenName", screenName);
    // The last token is gone, so the cell must turn to its finished state; the request waits for
    // the store to show or regain focus.
    if (!MysteryBox::AreTokensAvailable()) {
        _refreshOnNextShow = true;
    }
}

// Rebuilding.

std::vector<std::string> StoreScreen::CreateContentList() const {
    std::vector<std::string> content;
    for (const Ref<PromotionDefinition>& promotion : _promotions) {
        if (promotion && !IsLive(*promotion)) {
            content.push_back(promotion->Name());
        }
    }
    for (const Ref<StoreEventContainerPayload>& sale : _eventSales) {
        if (sale && !sale->IsLive()) {
            content.push_back(sale->Name());
        }
    }
    return content;
}

// Not a plain question: it stores the new token states as it finds them changed, so the same
// change is reported once. A difference in the offers is reported until RefreshContent records the
// new list.
bool StoreScreen::ScreenContentChanged() {
    const bool tokensAvailable = MysteryBox::AreTokensAvailable();
    const bool freeTokenBoxAvailable = !UserSave::hasUserRecievedFreeTokenMysteryBox();
    if (tokensAvailable != _tokensAvailablePreviously || freeTokenBoxAvailable != _freeTokenBoxAvailablePreviously) {
        _tokensAvailablePreviously = tokensAvailable;
        _freeTokenBoxAvailablePreviously = freeTokenBoxAvailable;
        return true;
    }
    return CreateContentList() != _currentScreenContent;
}

void StoreScreen::RefreshContent() {
    _refreshOnNextShow = false;
    const Ref<Panel> panel = _scrollView ? _scrollView->GetPanel() : nullptr;
    // Read before the content is destroyed, because DestroyContent scrolls to the start and the
    // player's place would be lost.
    const Vec3 position = panel ? panel->Node().LocalPosition() : Vec3(0);
    DestroyContent();
    FillTable();
    _currentScreenContent = CreateContentList();
    if (!refreshScreenPos) {
        // Queued after the return to the top that FillTable queued for the same frame, so the
        // saved position is the one meant to remain.
        Timer::ExecuteNextFrame({this, [this, position] { RestoreScrollPosition(position); }});
    }
}

void StoreScreen::RestoreScrollPosition(Vec3 position) {
    // Set back before the panel is checked, so that one request restores one position and later
    // rebuilds start at the top again.
    refreshScreenPos = true;
    const Ref<Panel> panel = _scrollView ? _scrollView->GetPanel() : nullptr;
    if (!panel) {
        return;
    }
    const Vec3 moved = position - panel->Node().LocalPosition();
    panel->Node().SetLocalPosition(position);
    // The clip offset moves against the panel, which keeps the visible window still while the
    // content slides under it: moving the panel up by 240 lowers the offset by 240, and their sum
    // stays the same.
    panel->SetClipOffset(panel->ClipOffset() - Vec2(moved));
}

void StoreScreen::DestroyContent() {
    if (_contentLayout) {
        // Works on a copy of the children, so removing rows cannot disturb the loop.
        const std::vector<Transform*> rows = _contentLayout->Node().Children();
        for (Transform* row : rows) {
            Ref<SceneObject> object(&row->Owner());
            RemoveRow(object);
        }
    }
    // Only the payloads made for promotions belong to one fill. The loaded promotions and event
    // sales stay, as the next fill and the comparison of content use them again.
    for (const Ref<StoreEventContainerPayload>& payload : _promotionPayloads) {
        Destroy(payload);
    }
    _promotionPayloads.clear();
    _shopHeaderInstance = nullptr;
    // Must be empty before the next fill, or its first divider would become a row and the header
    // would show the old one.
    _firstSegmentDivider.reset();
    if (_contentLayout) {
        _contentLayout->Align(true);
    }
    if (_scrollView) {
        _scrollView->ScrollToStart();
    }
}

// Scrolling to a deal.

void StoreScreen::ScrollToInterestPoint() {
    // Only the mystery box and limited deals points have an anchor; Sale and None start no new
    // centring. The anchor can also be null when no such cell was built.
    Ref<SceneObject> anchor;
    if (_interestPoint == StoreInterestPoint::MysteryBox) {
        anchor = _mysteryBoxObject;
    } else if (_interestPoint == StoreInterestPoint::LimitedDeals) {
        anchor = _limitedDealsObject;
    }
    if (anchor) {
        CenterOnTransform(anchor->Node());
    }
    if (sp) {
        Timer::ExecuteNextFrame({this, &StoreScreen::EnableSpring});
    }
}

void StoreScreen::EnableSpring() {
    if (sp) {
        sp->SetEnabled(true);
    }
}

// Finds how far the target lies from the middle of the visible window, both in the panel's own
// space, and springs the panel by the opposite amount. With the target at y -500, the middle at
// -200 and the panel at 100, the offset is -300 and the goal 400.
void StoreScreen::CenterOnTransform(const Transform& target) {
    const Ref<Panel> panel = _scrollView ? _scrollView->GetPanel() : nullptr;
    if (!panel) {
        return;
    }
    Transform& node = panel->Node();
    const Vec3 clipCentre = Vec3(panel->ClipCentre() + panel->ClipOffset(), 0) + node.LocalPosition();
    const Vec3 worldCentre = node.Parent() ? node.Parent()->PointToWorld(clipCentre) : clipCentre;
    // Leftover momentum from a drag would pull against the spring.
    _scrollView->SetMomentum(Vec3(0));
    Vec3 offset = node.PointToLocal(target.Position()) - node.PointToLocal(worldCentre);
    // An axis the view does not scroll along keeps its position, even when the target is off
    // centre on it.
    if (!_scrollView->MovesHorizontally()) {
        offset.x = 0;
    }
    if (!_scrollView->MovesVertically()) {
        offset.y = 0;
    }
    Vec3 goal = node.LocalPosition() - offset;
    // A deal near the top cannot be centred without pulling the list down below its start. With
    // the top at 0, a goal of -80 becomes 0.
    goal.y = std::max(goal.y, _scrollviewTopPosition);
    sp = Spring::Start(panel->Owner(), goal, CENTRING_STRENGTH);
}

}  // namespace zemlin
