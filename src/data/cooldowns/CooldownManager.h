#pragma once

#include <string>

#include "data/cooldowns/Cooldowns.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Shared.h"

namespace zemlin {

namespace Info {
class OnlineSettings;
}

/// Whether a rewarded video for a coin or consumable prize may be watched now, and the charge that watching uses.
///
/// The counts are in the save's `Cooldowns`. The older downloaded settings can change each kind's limits with
/// "video_reward_cooldowns": entries such as "coins:3:14400" (three charges every four hours), separated by commas.
/// A kind that the defaults lack is added. Main thread only.
class CooldownManager : public Object {
public:
    static constexpr const char* OS_KEY = "video_reward_cooldowns";
    static constexpr char OS_ENTRY_SEPARATOR = ',';
    static constexpr char OS_COMPONENT_SEPARATOR = ':';
    static constexpr int INFINITE_CHARGES_VALUE = -1;

    /// Made on first use.
    static CooldownManager& instance();

    /// False for a kind that neither the save nor the defaults know.
    static bool HasCharge(const std::string& id);
    static void Consume(const std::string& id);
    /// As stored: a period that has run out is reset only by the next `HasCharge`. 0 for an unknown kind.
    static int GetChargesUsed(const std::string& id);

    /// Applies the setting to the save's table. An entry that can't be read is logged and skipped.
    void LoadAndParseFromOnlineSettings();

private:
    friend class engine::FirstUse<CooldownManager>;

    CooldownManager() = default;
    void Initialize();

    /// The table of the save that is loaded now. A save that was loaded since the last call gets the setting too.
    Cooldowns& CurrentCooldowns();
    static bool HasCharge(Cooldown& cooldown);

    Info::OnlineSettings* _onlineSettings = nullptr;
    Shared<Cooldowns> _cooldowns;
};

}  // namespace zemlin
