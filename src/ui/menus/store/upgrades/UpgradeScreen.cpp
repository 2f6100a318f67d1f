/*
 * Builds the scrolling list of boosts and keeps the clock that its rows pulse by. Init creates the
 * header, both sections and their spacers as children of one content layout, in the order in which
 * they appear, then aligns them and scrolls to the top. Each row is given UpdateTimeIfNecessary as
 * its time source, so all of them read one shared time. Show only sets the existing rows up again
 * from the save.
 */
#include "ui/menus/store/upgrades/UpgradeScreen.h"

#include "data/catalogues/Upgrades.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "foundation/frames/Timer.h"
#include "foundation/scene/TransformUtility.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/Layout.h"
#include "ui/menus/footers/UIFooterHandler.h"
#include "ui/menus/store/cells/ShopHeader.h"
#include "ui/menus/store/cells/StoreLists.h"
#include "ui/menus/store/upgrades/UpgradeContainer.h"

namespace zemlin {

ENGINE_REGISTER(UpgradeScreen);

void UpgradeScreen::Describe(TypeBuilder<UpgradeScreen>& type) {
    type.Base<UIScreen>()
        .Field("_scrollView", &UpgradeScreen::_scrollView)
        .Field("_upgradePrefab", &UpgradeScreen::_upgradePrefab)
        .Field("_contentLayout", &UpgradeScreen::_contentLayout)
        .Field("_segmentDividerPrefab", &UpgradeScreen::_segmentDividerPrefab)
        .Field("_shopHeaderPrefab", &UpgradeScreen::_shopHeaderPrefab);
}

void UpgradeScreen::Init() {
    // The panel and content are fitted first, so that the rows are created and aligned in their
    // final space.
    HandleSafeArea();
    CreateHeader();
    CreateUpgrades();
    if (_contentLayout) {
        // One alignment after all children exist, instead of one for each row or spacer.
        _contentLayout->Align(true);
    }
    if (_scrollView) {
        Reset(_scrollView->Node());
    }
    // Scrolls on the next frame rather than here, after the content has been laid out.
    FrameTimer::ExecuteWithDelay(1, {this, &UpgradeScreen::ResetScrollToTop});
}

void UpgradeScreen::ResetScrollToTop() {
    if (_scrollView) {
        _scrollView->ScrollToStart();
    }
}

void UpgradeScreen::HandleSafeArea() {
    const Ref<Panel> panel = _scrollView ? _scrollView->GetPanel() : nullptr;
    if (panel && _contentLayout) {
        StoreLists::FitToScreen(*panel, _contentLayout->Node());
    }
}

void UpgradeScreen::CreateHeader() {
    if (!_contentLayout || !_shopHeaderPrefab) {
        return;
    }
    const Ref<SceneObject> row = Widgets::AddCopy(_contentLayout->Owner(), _shopHeaderPrefab);
    const Ref<ShopHeader> header = row ? row->Get<ShopHeader>() : nullptr;
    if (!header) {
        return;
    }
    const Ref<ColorData> colors = ColorData::instance();
    // The header brings the title of the single-use section with it, which is why CreateUpgrades
    // adds a divider only ahead of the permanent upgrades.
    header->Setup({
        .headerText = Strings::Get("BOOSTS_TITLE"),
        .segmentDividerPayload =
            SegmentDivider::SegmentDividerPayload{
                .headerText = Strings::Get("UPGRADE_SCREEN_SINGLE_USE"),
                .backgroundColor = colors->storm,
                .textColor = colors->white,
                .textShadowColor = colors->shadow,
            },
        .headerCharacter = CharacterId::zivudo,
    });
}

// The order of the calls is the order on screen, since each one appends to the same layout. Every
// row is followed by its own spacer, so the last row of a section has the element spacing and then
// the section's end, 8 + 5 = 13 units, beneath it.
void UpgradeScreen::CreateUpgrades() {
    CreateSpacer(SEGMENT_SPACING_HEIGHT);
    for (const UpgradeType type : Upgrades::consumableUpgradeTypes) {
        CreateUpgrade(type);
        CreateSpacer(ELEMENT_SPACING_HEIGHT);
    }
    CreateSpacer(SECTION_END_HEIGHT);
    const Ref<ColorData> colors = ColorData::instance();
    CreateSegmentDivider({
        .headerText = Strings::Get("UPGRADES_TITLE"),
        .backgroundColor = colors->storm,
        .textColor = colors->white,
        .textShadowColor = colors->shadow,
    });
    CreateSpacer(SEGMENT_SPACING_HEIGHT);
    for (const UpgradeType type : Upgrades::permanentUpgradeTypes) {
        CreateUpgrade(type);
        CreateSpacer(ELEMENT_SPACING_HEIGHT);
    }
    CreateSpacer(SECTION_END_HEIGHT);
}

Ref<UpgradeContainer> UpgradeScreen::CreateUpgrade(UpgradeType type) {
    if (!_contentLayout || !_upgradePrefab) {
        return nullptr;
    }
    const Ref<SceneObject> row = Widgets::AddCopy(_contentLayout->Owner(), _upgradePrefab);
    const Ref<UpgradeContainer> container = row ? row->Get<UpgradeContainer>() : nullptr;
    if (!container) {
        return nullptr;
    }
    // The delegate is bound to this screen, so the rows depend on the screen for as long as they
    // pulse.
    container->Setup({.upgradeType = type, .getAnimationTime = {this, &UpgradeScreen::UpdateTimeIfNecessary}});
    // Only rows with a container are kept, which lets RefreshContent use the list without null
    // checks.
    _upgradeContainers.push_back(container);
    return container;
}

// Advances the clock at most once a frame, however many rows ask. With three rows pulsing at a
// delta of 0.016, the first call adds 0.016 and the other two read the same time; without the
// frame check the pulse would run three times too fast. On a frame in which no row asks, the clock
// stands still.
float UpgradeScreen::UpdateTimeIfNecessary() {
    if (Time::Frame() != _updatedAnimationTimeOnFrame) {
        _animationTime += Time::Delta();
        _updatedAnimationTimeOnFrame = Time::Frame();
    }
    return _animationTime;
}

void UpgradeScreen::CreateSegmentDivider(const SegmentDivider::SegmentDividerPayload& payload) {
    if (_contentLayout) {
        StoreLists::AddSegmentDivider(_contentLayout->Owner(), _segmentDividerPrefab, payload);
    }
}

void UpgradeScreen::CreateSpacer(int height) {
    if (_contentLayout) {
        StoreLists::AddSpacer(_contentLayout->Owner(), height);
    }
}

// Runs at each showing, as amounts, tiers and coins may have changed elsewhere since the rows were
// last set up.
void UpgradeScreen::RefreshContent() {
    if (const Ref<UIFooterHandler> footer = footerHandler()) {
        footer->HandleStickers();
    }
    for (const Ref<UpgradeContainer>& row : _upgradeContainers) {
        row->Refresh();
    }
}

}  // namespace zemlin
