#pragma once

// The store: one scrolling list built from templates. A header, then the limited deals (the live promotions and event
// sales, in up to two wide cells and a table of small ones), then the special deals (the daily gift, the mystery box
// and the token mystery box). The list is built once the screen is loaded and rebuilt whole when something asks for
// it, or when what it would show has changed; between rebuilds a showing costs one comparison. Other screens ask it,
// through the two static calls, to rebuild or to scroll to a deal the next time it shows. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "ui/UIScreen.h"
#include "ui/menus/store/StoreContainerSmall.h"
#include "ui/menus/store/cells/SegmentDivider.h"

namespace engine {
class Panel;
class ScrollPane;
class Spring;
}  // namespace engine

namespace zemlin {

class Layout;
class PromotionDefinition;
class ShopHeader;
class StoreEventContainerPayload;
enum class UpgradeType : int;

class StoreScreen : public UIScreen {
public:
    ENGINE_NESTED_ENUM(StoreInterestPoint, None = 0, MysteryBox = 1, Sale = 2, LimitedDeals = 3);

    static constexpr int SEGMENT_SPACING_HEIGHT = 13;  ///< Units, around section titles.
    static constexpr int ELEMENT_SPACING_HEIGHT = 8;   ///< Units, between rows.
    /// Units. Under it a wide special deal's title and button would crowd each other, so the cells take another shape.
    static constexpr int MIN_WIDE_SPECIAL_DEAL_HEIGHT = 100;

    static void Describe(TypeBuilder<StoreScreen>& type);

    /// The next showing, or return of focus, rebuilds the list.
    static void RefreshOnNextShow() { _refreshOnNextShow = true; }
    /// Remembered until the store shows; a later call replaces an earlier one.
    static void ScrollToInterestPointOnNextShow(StoreInterestPoint point);
    static bool refreshOnNextShow() { return _refreshOnNextShow; }
    /// None when no scroll waits.
    static StoreInterestPoint interestPointOnNextShow();

    void Init() override;
    void Show() override;
    void Hide() override;
    std::string GetFlurryName() const override { return "CoinsUI_shop"; }
    void GainFocus() override;

    Ref<Layout> contentLayout() const { return _contentLayout; }
    Ref<ShopHeader> shopHeader() const { return _shopHeaderInstance; }
    /// The daily gift's cell, and the last wide promotion cell placed.
    Ref<SceneObject> mysteryBoxObject() const { return _mysteryBoxObject; }
    Ref<SceneObject> limitedDealsObject() const { return _limitedDealsObject; }
    const std::vector<std::string>& currentScreenContent() const { return _currentScreenContent; }
    const std::vector<Ref<PromotionDefinition>>& promotions() const { return _promotions; }
    const std::vector<Ref<StoreEventContainerPayload>>& eventSales() const { return _eventSales; }

private:
    struct LimitedDealsPlacement;
    /// How the special deals share the list's width: the first cell's width and that of the others, in units, and
    /// whether the others too may give up height where the view is short.
    struct SpecialDealsShape {
        int firstWidth = 0;
        int otherWidth = 0;
        bool othersGiveHeight = false;
    };

    void FillTable();
    void CreateHeader();
    void CreateLimitedDeals();
    bool LimitedDealsWanted() const;
    void PlacePromotions(LimitedDealsPlacement& placement);
    void PlaceEventSales(LimitedDealsPlacement& placement);
    void FinishLimitedDeals(LimitedDealsPlacement& placement);
    void MakeSmallTableIfNeeded(LimitedDealsPlacement& placement);
    Ref<SceneObject> PlaceWide(LimitedDealsPlacement& placement, const Ref<SceneObject>& wideTemplate);
    bool PlaceCell(LimitedDealsPlacement& placement, const Ref<StoreEventContainerPayload>& payload, bool canBeWide,
                   Ref<SceneObject>* wideCell);
    void PlaceDuo(LimitedDealsPlacement& placement, const Ref<PromotionDefinition>& promotion,
                  const Ref<StoreEventContainerPayload>& payload);
    /// A cell's payload made from a promotion, destroyed with the list.
    Ref<StoreEventContainerPayload> PayloadFor(const Ref<PromotionDefinition>& promotion);
    void CreateSpecialDeals();
    void CreateSpecialDealCells();
    StoreContainerSmallPayload SpecialDealPayload(UpgradeType type);
    /// Stands the special deals one under another, each as wide as the list, where the list then still fits the view;
    /// else the first as wide as the list over the others side by side, where that fits; else three to a row.
    void FitSpecialDealsToView();
    void CreateSegmentDivider(const SegmentDivider::SegmentDividerPayload& payload);
    void CreateSpacer(int height);
    void RefreshContent();
    void DestroyContent();
    std::vector<std::string> CreateContentList() const;
    bool ScreenContentChanged();
    void ScrollToInterestPoint();
    void CenterOnTransform(const Transform& target);
    void HandleSafeArea();
    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    void OnOnlineSettingsFinishedDownloading() { _refreshOnNextShow = true; }
    static void LogError(std::string_view message);
    /// On sale now: enabled, started and with time left.
    static bool IsLive(const PromotionDefinition& promotion);
    /// Where a table of small cells takes its cells: the object of its table layout.
    static Ref<SceneObject> CellsOf(const Ref<SceneObject>& table);
    /// Out of the list's next layout at once, though destroyed only at the end of the frame.
    static void RemoveRow(Ref<SceneObject>& row);

    void ResetScrollToTop();
    void RestoreScrollPosition(Vec3 position);
    void EnableSpring();

    static bool DailyGiftAvailable();
    void TakeDailyGift();
    void RefreshDailyGift(StoreContainerSmall& cell);
    void BuyMysteryBox();
    void OnMysteryBoxBought();
    void BuyTokenMysteryBox();
    void OnTokenMysteryBoxBought();
    void DoNothing() {}

    Ref<ScrollPane> _scrollView;
    Ref<Layout> _contentLayout;
    Ref<SceneObject> _shopHeaderPrefab;
    Ref<SceneObject> _segmentDividerPrefab;
    Ref<SceneObject> _limitedDealsContainerLayoutPrefab;
    Ref<SceneObject> _smallContainerLayoutPrefab;
    Ref<SceneObject> _purchaseContainerPrefab;
    Ref<SceneObject> _storeEventContainerSmallPrefab;
    Ref<SceneObject> _storeEventContainerBigPrefab;
    Ref<SceneObject> _storeBundleContainerPrefab;
    Ref<SceneObject> _smallTokenSaleEventPrefab;
    std::string _promotionFolder = "Promotions";
    std::string _eventSaleFolder = "EventSales";

    std::vector<Ref<PromotionDefinition>> _promotions;
    std::vector<Ref<StoreEventContainerPayload>> _eventSales;
    std::vector<Ref<StoreEventContainerPayload>> _promotionPayloads;
    Ref<ShopHeader> _shopHeaderInstance;
    std::optional<SegmentDivider::SegmentDividerPayload> _firstSegmentDivider;
    bool _dailyGiftCurrentlyAvailable = true;
    bool _subscribedToEvents = false;
    bool _safeAreaHandled = false;
    bool _tokensAvailablePreviously = true;
    bool _freeTokenBoxAvailablePreviously = true;
    Ref<SceneObject> _mysteryBoxObject;
    Ref<SceneObject> _limitedDealsObject;
    Ref<SceneObject> _specialDealsTable;    ///< The object of the special deals' table layout, with their cells.
    glm::ivec2 _specialDealCellSize{0, 0};  ///< Units: the cells' own size, three to a row.
    Ref<Spring> sp;
    float _scrollviewTopPosition = 0;
    bool refreshScreenPos = true;
    std::vector<std::string> _currentScreenContent;

    static inline constinit bool _refreshOnNextShow = false;
    static inline constinit StoreInterestPoint _interestPoint = StoreInterestPoint::None;
    static inline constinit bool _scrollToInterestPoint = false;
};

}  // namespace zemlin
