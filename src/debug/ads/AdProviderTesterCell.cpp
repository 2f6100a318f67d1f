/*
 * Shows how one provider stands for one cache slot, and loads or shows an ad from it through
 * `AdSystemManager`. `Init` stores provider, slot and cache id together; without the first two,
 * refreshes and buttons do nothing. The base class calls `UpdateStatusLabel` again when the cell
 * is enabled or the ad system reports a change.
 */
#include "debug/ads/AdProviderTesterCell.h"

#include "ads/AdSystemManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(AdProviderTesterCell);

void AdProviderTesterCell::Describe(TypeBuilder<AdProviderTesterCell>& type) {
    type.Base<AdTesterCell>()
        .Field("_providerName", &AdProviderTesterCell::_providerName)
        .Field("_cachedIcon", &AdProviderTesterCell::_cachedIcon)
        .Field("_cachingIcon", &AdProviderTesterCell::_cachingIcon)
        .Field("_noFillIcon", &AdProviderTesterCell::_noFillIcon)
        .Handler("Cache", &AdProviderTesterCell::Cache)
        .Handler("Show", &AdProviderTesterCell::Show);
}

void AdProviderTesterCell::Init(const AdProviderInfo& provider, const AdCacheSlotInfo& slot,
                                const std::string& cacheId) {
    // The provider is copied, so the caller's list may go away after this call. The slot is kept
    // by address and has to outlive the cell.
    _adProviderInfo = provider;
    _adCacheSlotInfo = &slot;
    _cacheID = cacheId;
    UpdateStatusLabel();
}

void AdProviderTesterCell::UpdateStatusLabel() {
    if (!_adProviderInfo || !_adCacheSlotInfo) {
        return;
    }
    if (_providerName) {
        _providerName->SetText(Format("[c]{0}{1}\n{2}[sub]cid : {3}", MAIN_TEXT_COLOR, _adProviderInfo->providerTier,
                                      SECONDARY_TEXT_COLOR, _cacheID));
    }
    const bool cached = AdSystemManager::IsProviderCachedDebug(*_adProviderInfo, *_adCacheSlotInfo);
    const bool caching = AdSystemManager::IsProviderCachingDebug(*_adProviderInfo, *_adCacheSlotInfo);
    // The third state is inferred, not reported: with `cached` and `caching` both false, only
    // `_noFillIcon` is on. That also covers a provider that has not been asked for an ad yet.
    const struct {
        const Ref<SceneObject>& icon;
        bool shown;
    } icons[] = {{_cachedIcon, cached}, {_cachingIcon, caching}, {_noFillIcon, !cached && !caching}};
    for (const auto& [icon, shown] : icons) {
        // An icon that is not assigned is skipped, and the others still change.
        if (icon) {
            icon->SetActive(shown);
        }
    }
}

void AdProviderTesterCell::Cache() {
    if (_adProviderInfo && _adCacheSlotInfo) {
        AdSystemManager::DebugCacheAdForProvider(*_adProviderInfo, *_adCacheSlotInfo);
    }
}

void AdProviderTesterCell::Show() {
    if (_adProviderInfo && _adCacheSlotInfo) {
        AdSystemManager::DebugShowAdForProvider(*_adProviderInfo, *_adCacheSlotInfo,
                                                {this, &AdProviderTesterCell::GiveDebugReward});
    }
}

}  // namespace zemlin
