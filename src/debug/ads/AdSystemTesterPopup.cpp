/*
 * Builds the ad tester's list from two templates and also holds the small component that marks a
 * disabled ad system. `Init` walks the slots, adds a slot row, then the rows of that slot's
 * providers, and lays out the table at the end. After that the cells refresh themselves through
 * their own event handlers.
 */
#include "debug/ads/AdSystemTesterPopup.h"

#include "ads/AdCacheSlots.h"
#include "ads/AdSystemManager.h"
#include "data/globals/Globals.h"
#include "debug/ads/AdCacheSlotTesterCell.h"
#include "debug/ads/AdProviderTesterCell.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "save/facades/DebugSave.h"
#include "ui/layout/TableLayout.h"

namespace zemlin {

ENGINE_REGISTER(AdSystemTesterPopup);
ENGINE_REGISTER(DebugAdSystemDisabledIndicator);

namespace {

/// A copy of the template as the last child of `parent`, switched on.
template <class Cell>
Ref<Cell> AddCell(const Ref<SceneObject>& prefab, SceneObject& parent) {
    const Ref<SceneObject> cell = Instantiate(prefab, Ref<Transform>(&parent.Node()));
    cell->SetActive(true);  // The templates wait switched off inside the popup.
    // Null if the template holds no such cell, which is why the callers test the result before
    // `Init`.
    return cell->GetInChildren<Cell>();
}

}  // namespace

void AdSystemTesterPopup::Describe(TypeBuilder<AdSystemTesterPopup>& type) {
    type.Base<UIPopup>()
        .Field("_adCacheSlotCellPrefab", &AdSystemTesterPopup::_adCacheSlotCellPrefab)
        .Field("_cellParent", &AdSystemTesterPopup::_cellParent)
        .Field("_adProviderCellPrefab", &AdSystemTesterPopup::_adProviderCellPrefab)
        .Field("_cellParentTable", &AdSystemTesterPopup::_cellParentTable);
}

void AdSystemTesterPopup::Init() {
    _adSlots = AdCacheSlots::adCacheSlots();
    // Without the parent or either template no row is made; a missing table only leaves out the
    // final alignment.
    if (!_cellParent || !_adCacheSlotCellPrefab || !_adProviderCellPrefab) {
        return;
    }
    for (const AdCacheSlotInfo* slot : _adSlots) {
        // Recognised by its address, so the list has to hold pointers to the original slots, not
        // to copies.
        if (slot == &AdCacheSlots::UNDETERMINED_SLOT) {
            continue;
        }
        if (const Ref<AdCacheSlotTesterCell> cell =
                AddCell<AdCacheSlotTesterCell>(_adCacheSlotCellPrefab, *_cellParent)) {
            cell->Init(*slot);
        }
        const auto providers = AdSystemManager::DebugGetProviderListForSlot(*slot);
        // The slot's own row has been added by now and stays, with no provider rows under it.
        if (!providers) {
            continue;
        }
        for (const AdProviderInfo& provider : *providers) {
            if (const Ref<AdProviderTesterCell> cell =
                    AddCell<AdProviderTesterCell>(_adProviderCellPrefab, *_cellParent)) {
                cell->Init(provider, *slot, AdSystemManager::DebugGetCacheIdForProvider(provider, *slot).value_or(""));
            }
        }
    }
    if (_cellParentTable) {
        // Runs once all the rows exist, so that one pass places them all.
        _cellParentTable->Align();
    }
}

void DebugAdSystemDisabledIndicator::Describe(TypeBuilder<DebugAdSystemDisabledIndicator>& type) {
    type.Base<Component>().Field("_indicatorObject", &DebugAdSystemDisabledIndicator::_indicatorObject);
}

void DebugAdSystemDisabledIndicator::WhenCreated() {
    if (!_indicatorObject) {
        // With nothing to switch, the component turns its own object off.
        Owner().SetActive(false);
        return;
    }
    // Read once, at creation: a later change of the debug save does not move the indicator.
    _indicatorObject->SetActive(Globals::DEBUG && DebugSave::disableAdSystem());
}

}  // namespace zemlin
