#pragma once

#include <string>

#include "debug/ads/AdTesterCell.h"

namespace engine {
class Label;
}

namespace zemlin {

/// A row of the ad tester for one cache slot: its id, its current provider, whether it holds an ad, and buttons that
/// load and show one through the slot's waterfall.
class AdCacheSlotTesterCell : public AdTesterCell {
public:
    static void Describe(TypeBuilder<AdCacheSlotTesterCell>& type);

    void Init(const AdCacheSlotInfo& slot);
    void UpdateStatusLabel() override;
    void Cache();
    void Show();
    static std::string GetProviderTierForCacheSlot(const AdCacheSlotInfo& slot);

private:
    Ref<Label> _statusLabel;
    Ref<SceneObject> _successIcon;
};

}  // namespace zemlin
