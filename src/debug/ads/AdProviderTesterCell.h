#pragma once

#include <optional>
#include <string>

#include "ads/system/AdProviderInfo.h"
#include "debug/ads/AdTesterCell.h"

namespace engine {
class Label;
}

namespace zemlin {

/// A row of the ad tester for one provider of a slot's waterfall: its tier and placement, whether it holds an ad,
/// is loading one or has none, and buttons that load and show one from that provider alone.
class AdProviderTesterCell : public AdTesterCell {
public:
    static void Describe(TypeBuilder<AdProviderTesterCell>& type);

    void Init(const AdProviderInfo& provider, const AdCacheSlotInfo& slot, const std::string& cacheId);
    void UpdateStatusLabel() override;
    void Cache();
    void Show();

private:
    Ref<Label> _providerName;
    Ref<SceneObject> _cachedIcon;
    Ref<SceneObject> _cachingIcon;
    Ref<SceneObject> _noFillIcon;
    std::optional<AdProviderInfo> _adProviderInfo;
    std::string _cacheID;
};

}  // namespace zemlin
