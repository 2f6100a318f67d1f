#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ads/AdCacheSlots.h"
#include "engine/platform/Configuration.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A network's placement for one cache slot.
struct SlotCacheID {
    const AdCacheSlotInfo* slot;
    std::string_view cacheID;
};

using CacheIDTable = std::span<const SlotCacheID>;

/// One platform's and audience's accounts with the ad networks. An empty value is a network that the set lacks.
struct IAdConstants {
    /// Which of the values below a set holds.
    struct Values {
        ConfigValue adColonyAppId;
        ConfigValue tapJoyAppId;
        ConfigValue tapJoyAppKey;
        ConfigValue chartboostAppId;
        ConfigValue chartboostAppSignature;
        ConfigValue inmobiAccountId;
        ConfigValue vungleAppId;
        ConfigValue supersonicAppId;
        ConfigValue mobVistaAppId;
        ConfigValue mobVistaAppSdkKey;
    };

    /// The placements that the test accounts were set up with, per network. The ad system never reads them: the
    /// cache ids in use come from the online settings alone. Sets other than the test sets carry none, and the
    /// Kindle sets' SuperAwesome table stays empty.
    struct CacheIDs {
        CacheIDTable AdColonyCacheIDs;
        CacheIDTable TapJoyCacheIDs;
        CacheIDTable ChartboostCacheIDs;
        CacheIDTable InmobiCacheIDs;
        CacheIDTable VungleCacheIDs;
        CacheIDTable SupersonicCacheIDs;
        CacheIDTable FacebookCacheIDs;
        CacheIDTable MobVistaCacheIDs;
        CacheIDTable SuperAwesomeCacheIDs;
    };

    std::string_view name;
    bool isRestricted = false;  ///< For players whom the age gate restricts: accounts of their own.
    Values values;
    CacheIDs cacheIDs;
};

/// The set of ad-network accounts in force: by platform, by whether the age gate restricts the player, and the test
/// sets of builds made with the test switch. It is chosen again whenever the restriction changes. Main thread only.
class AdConstants : public Object {
public:
    static AdConstants& instance();

    /// Raised after every choice of a set, also when the set stays the same.
    static inline constinit Event<> constantsChanged;

    /// The outside analytics service's key for this platform; empty on a platform it does not serve.
    static std::string FlurryApiKey();

    void SetPlatformDependentConstants();
    const IAdConstants& constants() const { return *_constants; }

    bool isRestricted() const { return _constants->isRestricted; }
    std::string AdColonyAppId() const { return Read(_constants->values.adColonyAppId); }
    std::string TapJoyAppId() const { return Read(_constants->values.tapJoyAppId); }
    std::string TapJoyAppKey() const { return Read(_constants->values.tapJoyAppKey); }
    std::string ChartboostAppId() const { return Read(_constants->values.chartboostAppId); }
    std::string ChartboostAppSignature() const { return Read(_constants->values.chartboostAppSignature); }
    std::string InmobiAccountId() const { return Read(_constants->values.inmobiAccountId); }
    std::string VungleAppId() const { return Read(_constants->values.vungleAppId); }
    std::string SupersonicAppId() const { return Read(_constants->values.supersonicAppId); }
    std::string MobVistaAppId() const { return Read(_constants->values.mobVistaAppId); }
    std::string MobVistaAppSdkKey() const { return Read(_constants->values.mobVistaAppSdkKey); }
    const IAdConstants::CacheIDs& cacheIDs() const { return _constants->cacheIDs; }

    /// Each set by the name that support tools show.
    static const IAdConstants& SetNamed(std::string_view name);

private:
    friend class engine::FirstUse<AdConstants>;

    AdConstants();
    void Initialize();
    static std::string Read(const ConfigValue& value) { return value.name.empty() ? std::string() : value.Get(); }

    const IAdConstants* _constants;
};

}  // namespace zemlin
