#pragma once

// The boosts in a popup: every consumable and then every permanent upgrade, each on the upgrade screen's own row with
// its buy button, in one list that scrolls. The rows are made once, when the popup is first loaded, and refreshed at
// each opening so that amounts, tiers and prices are current. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "data/catalogues/UpgradeType.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class ScrollPane;
}  // namespace engine

namespace zemlin {

class Layout;
class UpgradeContainer;

class UpgradePopup : public UIPopup {
public:
    static constexpr int ELEMENT_SPACING_HEIGHT = 8;  ///< Units, after each row.
    static constexpr int LIST_END_HEIGHT = 5;         ///< Units, after the last row's spacer.

    static void Describe(TypeBuilder<UpgradePopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    std::string GetFlurryName() const override { return "UpgradesUI_quick"; }
    void BackButtonPressed() override { ClosePopup(); }

    const std::vector<Ref<UpgradeContainer>>& upgradeContainers() const { return _upgradeContainers; }

private:
    void CreateUpgrade(UpgradeType type);
    void CreateSpacer(int height);
    void ResetScrollPosition();
    /// The clock that the rows' affordable tiers pulse by, advanced once a frame whichever row asks.
    float AnimationTime();

    Ref<Label> _header;
    Ref<ScrollPane> _scrollView;
    Ref<SceneObject> _upgradePrefab;
    Ref<Layout> _contentLayout;
    std::vector<Ref<UpgradeContainer>> _upgradeContainers;

    float _animationTime = 0;
    std::int64_t _animationTimeFrame = -1;
};

}  // namespace zemlin
