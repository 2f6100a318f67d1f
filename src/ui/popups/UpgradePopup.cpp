/*
 * Fills a scrolling list with one row per upgrade type and keeps the rows for later showings. Init
 * builds the list: rows and spacers go into the layout, then the layout is aligned, and a frame
 * later the list is scrolled to its start. Show only refreshes the rows that Init made. The rows
 * share one animation clock, which they get as a delegate.
 */
#include "ui/popups/UpgradePopup.h"

#include <limits>

#include "data/catalogues/Upgrades.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "foundation/frames/Timer.h"
#include "foundation/scene/TransformUtility.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/menus/store/cells/StoreLists.h"
#include "ui/menus/store/upgrades/UpgradeContainer.h"

namespace zemlin {

ENGINE_REGISTER(UpgradePopup);

void UpgradePopup::Describe(TypeBuilder<UpgradePopup>& type) {
    type.Base<UIPopup>()
        .Field("_header", &UpgradePopup::_header)
        .Field("_scrollView", &UpgradePopup::_scrollView)
        .Field("_upgradePrefab", &UpgradePopup::_upgradePrefab)
        .Field("_contentLayout", &UpgradePopup::_contentLayout);
}

void UpgradePopup::Init() {
    for (const UpgradeType type : Upgrades::consumableUpgradeTypes) {
        CreateUpgrade(type);
    }
    for (const UpgradeType type : Upgrades::permanentUpgradeTypes) {
        CreateUpgrade(type);
    }
    // Follows the last row's own spacer of 8, so the list closes with 8 + 5 = 13 units of spacers.
    CreateSpacer(LIST_END_HEIGHT);
    // Aligned after the last child is added, so that the pass covers the rows and spacers alike.
    if (_contentLayout) {
        _contentLayout->Align(true);
    }
    if (_scrollView) {
        Reset(_scrollView->Node());
    }
    // The list knows its full length only once the rows have been laid out.
    FrameTimer::ExecuteWithDelay(1, {this, &UpgradePopup::ResetScrollPosition});
    SetText(_header, Strings::Get("BOOSTS_TITLE"));
    if (const Ref<ColorData> colors = ColorData::instance()) {
        SetColor(_header, colors->midnight);
    }
}

void UpgradePopup::Show() {
    for (const Ref<UpgradeContainer>& row : _upgradeContainers) {
        if (row) {
            row->Refresh();
        }
    }
}

// Adds nothing without a layout or a prefab. A copy that lacks an UpgradeContainer is neither set
// up nor refreshed later, but still gets its spacer.
void UpgradePopup::CreateUpgrade(UpgradeType type) {
    if (!_contentLayout || !_upgradePrefab) {
        return;
    }
    const Ref<SceneObject> row = Widgets::AddCopy(_contentLayout->Owner(), _upgradePrefab);
    if (const Ref<UpgradeContainer> container = row ? row->Get<UpgradeContainer>() : nullptr) {
        container->Setup({.upgradeType = type, .getAnimationTime = {this, &UpgradePopup::AnimationTime}});
        _upgradeContainers.push_back(container);
    }
    CreateSpacer(ELEMENT_SPACING_HEIGHT);
}

void UpgradePopup::CreateSpacer(int height) {
    if (!_contentLayout) {
        return;
    }
    const Ref<Widget> spacer = _contentLayout->Owner().AddChild("Spacer").Add<Widget>();
    spacer->SetSize(StoreLists::SPACER_WIDTH, height);
    spacer->SetDepth(std::numeric_limits<std::int32_t>::max());
}

void UpgradePopup::ResetScrollPosition() {
    if (_scrollView) {
        _scrollView->ScrollToStart();
    }
}

// The first call in a frame adds the delta and later calls return the same sum: three rows asking
// in a frame of 0.02 s add 0.02, not 0.06. Frames in which no row asks add nothing, so the clock
// stands still meanwhile.
float UpgradePopup::AnimationTime() {
    if (Time::Frame() != _animationTimeFrame) {
        _animationTime += Time::Delta();
        _animationTimeFrame = Time::Frame();
    }
    return _animationTime;
}

}  // namespace zemlin
