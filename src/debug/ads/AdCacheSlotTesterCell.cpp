/*
 * Shows one cache slot's id, provider tier and cached state, and passes the two buttons on to
 * `AdSystemManager`. `Init` supplies the slot; until then refreshes and buttons do nothing. Later
 * refreshes come from the base class, when the cell is enabled or an ad event concerns it.
 */
#include "debug/ads/AdCacheSlotTesterCell.h"

#include "ads/AdSystemManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(AdCacheSlotTesterCell);

void AdCacheSlotTesterCell::Describe(TypeBuilder<AdCacheSlotTesterCell>& type) {
    type.Base<AdTesterCell>()
        .Field("_statusLabel", &AdCacheSlotTesterCell::_statusLabel)
        .Field("_successIcon", &AdCacheSlotTesterCell::_successIcon)
        .Handler("Cache", &AdCacheSlotTesterCell::Cache)
        .Handler("Show", &AdCacheSlotTesterCell::Show);
}

void AdCacheSlotTesterCell::Init(const AdCacheSlotInfo& slot) {
    // Only the address is kept, so the slot has to outlive the cell. The base class also compares
    // events with it by address.
    _adCacheSlotInfo = &slot;
    UpdateStatusLabel();
}

std::string AdCacheSlotTesterCell::GetProviderTierForCacheSlot(const AdCacheSlotInfo& slot) {
    const std::string tier = AdSystemManager::GetCurrentProviderTierForCacheSlot(slot);
    return tier.empty() ? "none" : tier;
}

void AdCacheSlotTesterCell::UpdateStatusLabel() {
    // Enabling the cell calls this too, which can happen before `Init`.
    if (!_adCacheSlotInfo) {
        return;
    }
    if (_statusLabel) {
        _statusLabel->SetText(Format("[c]{0}{1}\n{2}cp: {3}", MAIN_TEXT_COLOR, _adCacheSlotInfo->id,
                                     SECONDARY_TEXT_COLOR, GetProviderTierForCacheSlot(*_adCacheSlotInfo)));
    }
    // Label and icon are tested separately, so a cell that lacks one still updates the other.
    if (_successIcon) {
        _successIcon->SetActive(AdSystemManager::IsCachedDebug(*_adCacheSlotInfo));
    }
}

void AdCacheSlotTesterCell::Cache() {
    if (_adCacheSlotInfo) {
        AdSystemManager::DebugCacheAdOnSlot(*_adCacheSlotInfo);
    }
}

void AdCacheSlotTesterCell::Show() {
    if (_adCacheSlotInfo) {
        AdSystemManager::DebugShowAdOnSlot(*_adCacheSlotInfo, {this, &AdCacheSlotTesterCell::GiveDebugReward});
    }
}

}  // namespace zemlin
