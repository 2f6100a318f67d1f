#pragma once

// The boosts: the consumables bought one at a time (board, score booster, mega head start), then the permanent
// upgrades that grow longer tier by tier. The rows are made once and set up again at each showing and after each
// purchase. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIScreen.h"
#include "ui/menus/store/cells/SegmentDivider.h"

namespace engine {
class ScrollPane;
}  // namespace engine

namespace zemlin {

class Layout;
class UpgradeContainer;
enum class UpgradeType : int;

class UpgradeScreen : public UIScreen {
public:
    static constexpr int SEGMENT_SPACING_HEIGHT = 13;  ///< Units, around section titles.
    static constexpr int ELEMENT_SPACING_HEIGHT = 8;   ///< Units, between rows.
    static constexpr int SECTION_END_HEIGHT = 5;       ///< Units, after each section.

    static void Describe(TypeBuilder<UpgradeScreen>& type);

    void Init() override;
    void Show() override { RefreshContent(); }
    std::string GetFlurryName() const override { return "UpgradesUI_shop"; }

    const std::vector<Ref<UpgradeContainer>>& upgradeContainers() const { return _upgradeContainers; }

private:
    void HandleSafeArea();
    void CreateHeader();
    void CreateUpgrades();
    Ref<UpgradeContainer> CreateUpgrade(UpgradeType type);
    void CreateSegmentDivider(const SegmentDivider::SegmentDividerPayload& payload);
    void CreateSpacer(int height);
    void RefreshContent();
    float UpdateTimeIfNecessary();
    void ResetScrollToTop();

    Ref<ScrollPane> _scrollView;
    Ref<SceneObject> _upgradePrefab;
    Ref<Layout> _contentLayout;
    Ref<SceneObject> _segmentDividerPrefab;
    Ref<SceneObject> _shopHeaderPrefab;

    std::vector<Ref<UpgradeContainer>> _upgradeContainers;
    float _animationTime = 0;
    std::int64_t _updatedAnimationTimeOnFrame = -1;
};

}  // namespace zemlin
