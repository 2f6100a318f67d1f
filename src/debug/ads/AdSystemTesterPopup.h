#pragma once

#include <vector>

#include "ui/popups/UIPopup.h"

namespace zemlin {

class TableLayout;
struct AdCacheSlotInfo;

/// "AdSystemTesterPopup": for each ad cache slot a row, followed by a row for each provider of its waterfall, to
/// watch and drive the ads one by one. It acts only in debug builds with the ad system started; elsewhere it lists
/// the slots alone.
class AdSystemTesterPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<AdSystemTesterPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    /// Makes the rows, once: later waterfalls show in their states, not as new rows.
    void Init() override;

private:
    Ref<SceneObject> _adCacheSlotCellPrefab;
    Ref<SceneObject> _cellParent;
    Ref<SceneObject> _adProviderCellPrefab;
    Ref<TableLayout> _cellParentTable;
    std::vector<const AdCacheSlotInfo*> _adSlots;
};

/// Marks a screen while the debug save has switched the ad system off.
class DebugAdSystemDisabledIndicator : public Component {
public:
    static void Describe(TypeBuilder<DebugAdSystemDisabledIndicator>& type);

private:
    void WhenCreated() override;

    Ref<SceneObject> _indicatorObject;
};

}  // namespace zemlin
