/*
 * Applies the downloaded limits to the cooldown table of the save, then answers and counts charges
 * on that same table. The static calls go through CurrentCooldowns, which notices when another
 * save has been loaded. There is no timer: a period that has run out is noticed only when a charge
 * is next tested.
 */
#include "data/cooldowns/CooldownManager.h"

#include <optional>

#include "data/settings/OnlineSettings.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/time/CDateTime.h"
#include "save/facades/AdsSave.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

constinit FirstUse<CooldownManager> theManager;

/// "coins:3:14400", with blanks around it allowed. None unless it has an id and two decimal numbers, and a period
/// that doesn't end before it starts: the charge test could not compute the end of such a period.
std::optional<Cooldown> ParseEntry(std::string_view entry) {
    const std::vector<std::string> parts = Text::Split(Text::Trimmed(entry), CooldownManager::OS_COMPONENT_SEPARATOR);
    if (parts.size() != 3 || parts[0].empty()) {
        return std::nullopt;
    }
    const std::optional<int> charges = TryParseNumber<int>(parts[1]);
    const std::optional<int> seconds = TryParseNumber<int>(parts[2]);
    // A count below zero passes: -1 means no limit, and any other negative count, like 0, never
    // grants a charge.
    if (!charges || !seconds || *seconds < 0) {
        return std::nullopt;
    }
    return Cooldown{.id = parts[0], .totalCharges = *charges, .usedCharges = 0, .seconds = *seconds, .startTime = {}};
}

}  // namespace

CooldownManager& CooldownManager::instance() {
    return *theManager;
}

void CooldownManager::Initialize() {
    _onlineSettings = &Info::OnlineSettings::instance();
    // The handler applies settings that arrive later; the direct call below applies those already
    // at hand.
    _onlineSettings->AddOnFinishedDownloadingOnlineSettingsHandler(
        {this, &CooldownManager::LoadAndParseFromOnlineSettings});
    LoadAndParseFromOnlineSettings();
}

bool CooldownManager::HasCharge(const std::string& id) {
    const Shared<Cooldown> cooldown = instance().CurrentCooldowns().Get(id);
    return cooldown && HasCharge(*cooldown);
}

void CooldownManager::Consume(const std::string& id) {
    const Shared<Cooldown> cooldown = instance().CurrentCooldowns().Get(id);
    if (!cooldown || !HasCharge(*cooldown)) {
        return;
    }
    // The test above may just have set the count back to 0, so this also starts the new period
    // after an old one has ended. Later charges leave the start alone. A kind without a limit is
    // counted too, and its count is never reset.
    if (cooldown->usedCharges == 0) {
        cooldown->startTime = CDateTime::UtcNow();
    }
    ++cooldown->usedCharges;
}

int CooldownManager::GetChargesUsed(const std::string& id) {
    const Shared<Cooldown> cooldown = instance().CurrentCooldowns().Get(id);
    return cooldown ? cooldown->usedCharges : 0;
}

void CooldownManager::LoadAndParseFromOnlineSettings() {
    // The table is shared with the save, not copied, so every charge counted here changes the
    // save's own data.
    _cooldowns = AdsSave::cooldowns();
    if (!_cooldowns) {  // A save that holds null for the table.
        _cooldowns = MakeShared<Cooldowns>();
        AdsSave::SetCooldowns(_cooldowns);
    }
    std::string setting;
    if (!_onlineSettings->TryGetValue(OS_KEY, setting)) {
        return;
    }
    for (const std::string& entry : Text::Split(setting, OS_ENTRY_SEPARATOR)) {
        if (const std::optional<Cooldown> cooldown = ParseEntry(entry)) {
            _cooldowns->Add(MakeShared<Cooldown>(*cooldown));
        } else {
            QuexDebug::LogErrorFormat(
                "[CooldownManager] Skipped the entry \"{0}\" of {1}: not id:charges:seconds, or a negative period.",
                entry, OS_KEY);
        }
    }
}

Cooldowns& CooldownManager::CurrentCooldowns() {
    // Compares which table it is, not what it holds: a different one means that another save has
    // been loaded.
    if (AdsSave::cooldowns() != _cooldowns) {
        LoadAndParseFromOnlineSettings();
    }
    return *_cooldowns;
}

bool CooldownManager::HasCharge(Cooldown& cooldown) {
    if (cooldown.totalCharges == INFINITE_CHARGES_VALUE) {
        return true;
    }
    // With 2 charges in 28800 seconds, the first used at 10:00 and the second at 17:00, both come
    // back at 18:00. A period of 0 seconds is over at once.
    if (CDateTime::UtcNow() >= cooldown.startTime + Duration::Seconds(cooldown.seconds)) {
        cooldown.usedCharges = 0;  // The period is over. Its start moves with the next charge used.
    }
    return cooldown.usedCharges < cooldown.totalCharges;
}

}  // namespace zemlin
