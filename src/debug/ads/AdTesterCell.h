#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct AdCacheSlotInfo;
struct AdLocationInfo;

/// What the ad tester's slot and provider cells share: they refresh their looks on every event of the ad system
/// about their slot, and on every waterfall change, while they are enabled; and a video watched from them pays
/// nothing.
class AdTesterCell : public Component {
public:
    static void Describe(TypeBuilder<AdTesterCell>& type);

    /// The colours of the two lines of a cell's label, in the labels' markup.
    static constexpr char MAIN_TEXT_COLOR[] = "[004A80FF]";
    static constexpr char SECONDARY_TEXT_COLOR[] = "[0374A5FF]";

    virtual void UpdateStatusLabel() {}
    /// Says so on a banner; nothing is paid out.
    void GiveDebugReward();

    void OnCacheStateChanged(const std::string& waterfallId);
    void OnCacheStateChanged(const AdCacheSlotInfo& slot);
    void OnCacheStateChanged(const AdCacheSlotInfo& slot, bool wasAlreadyCached);
    void OnCacheStateChanged(const AdCacheSlotInfo& slot, const AdLocationInfo& location);

protected:
    const AdCacheSlotInfo* _adCacheSlotInfo = nullptr;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Subscribe(bool subscribe);
    void RefreshFor(const AdCacheSlotInfo& slot);
};

}  // namespace zemlin
