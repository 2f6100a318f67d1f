#pragma once

// The free-stuff screen: coins and consumables without paying. A stack of cells under a header: the daily video, the
// social-network login or its weekly gift, coins for a video, a row of consumables for a video, the offer wall, and
// the links to social pages and to links that the downloaded settings add. The stack is built again only when
// `updateScreen` says that what ought to be listed has changed.

#include <vector>

#include "data/earning/EarnCoinsData.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"
#include "ui/UIScreen.h"
#include "ui/menus/freestuff/FreeStuffContainerBig.h"
#include "ui/menus/store/cells/SegmentDivider.h"

namespace engine {
class ScrollPane;
}  // namespace engine

namespace zemlin {

class CoinEarnerVideoAds;
class FreeStuffContainerSmall;
class FreeStuffSocialContainer;
class Layout;
class ShopHeader;

class FreeStuffScreen : public UIScreen {
public:
    static void Describe(TypeBuilder<FreeStuffScreen>& type);

    static constexpr int ELEMENT_SPACING_HEIGHT = 10;  ///< Units between cells.
    static constexpr int SEGMENT_SPACING_HEIGHT = 16;  ///< Units under the links' title.
    static constexpr int SPACER_WIDTH = 100;
    static constexpr int SPACER_DEPTH = 2147483647;
    /// A row of more cells than this is followed by a spacer.
    static constexpr int ROW_CELLS_WITHOUT_SPACER = 3;

    /// The content must be built again.
    static inline constinit bool updateScreen = true;
    /// The TV icons of the ready video cells start over together in the next frame.
    static inline constinit bool updateTvIcons = false;
    static inline std::vector<Ref<FreeStuffContainerSmall>> tvIconsSmall;
    static inline std::vector<Ref<FreeStuffContainerBig>> tvIconsBig;
    /// At the end of every showing.
    static inline constinit Event<> onGainFocus;

    /// Where rewarded videos can be shown at all.
    static bool isVideoAdsSupported();

    void Init() override;
    void Show() override;
    void Hide() override;
    void GainFocus() override;

    void SetUpdateScreen() { updateScreen = true; }
    void OfferWallRequestSuccess() { RefreshContent(); }

    const std::vector<Ref<Transform>>& screenContent() const { return _screenContent; }
    Ref<Layout> smallLayoutContainer() const { return _smallLayoutContainer; }

private:
    void EachFrame() override;
    void WhenFocused(bool focused) override;

    void HandleSafeArea();
    void CheckForScreenUpdate();
    void RefreshContent();
    void DeleteContent();
    void CreateHeader();
    void CreateContent();
    void CreateDailyVideoContent();
    void CreateFacebookContent();
    void CreateBigContainer(const BigFreeStuffContainerPayload& payload);
    void CreateSmallRewardForVideo();
    void CreateSocialLinkContent();
    void CreateCustomLinkContent();
    Ref<Layout> CreateSmallLayoutContainer();
    void CreateSmallContainer(const SmallFreeStuffContainerPayload& payload, const Ref<Layout>& row);
    void CreateSpacer(int height);
    void CreateSegmentDivider(const SegmentDivider::SegmentDividerPayload& payload);
    void CreateSocialLinkBar();

    void AddLinkCell(const EarnCoinsData::EarnCurrencyProfile& profile);
    /// Aligns the link row, and puts a spacer after it once, when it is long.
    void FinishLinkRow();
    void ResetScrollView();
    Ref<Transform> ContentParent() const;

    Ref<ScrollPane> _scrollView;
    Ref<Layout> _contentLayout;
    Ref<Layout> _smallContainerLayout;
    Ref<FreeStuffContainerBig> _bigContainerPrefab;
    Ref<FreeStuffContainerSmall> _smallContainerPrefab;
    Ref<FreeStuffSocialContainer> _socialContainerPrefab;
    Ref<CoinEarnerVideoAds> _dailyVideoPrefab;
    Ref<ShopHeader> _shopHeaderPrefab;
    Ref<SegmentDivider> _segmentDividerPrefab;

    std::vector<Ref<Transform>> _screenContent;
    Ref<Layout> _smallLayoutContainer;
    bool _socialDeviderCreated = false;
    bool _linkSpacerCreated = false;
    bool _coinoffersShown = false;
    bool _coinsForAdShowing = false;
    bool _hoverBoardForAdShowing = false;
    bool _headstartForAdShowing = false;
    bool _scoreboosterForAdShowing = false;
};

}  // namespace zemlin
