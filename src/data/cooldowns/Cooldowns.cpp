/*
 * Holds the table of video reward limits and counts, with built-in limits for five kinds. Get
 * moves a built-in kind into the active map, and Add lays configured limits over it. Only the
 * active map is described for saving; the defaults are made afresh by each constructor.
 */
#include "data/cooldowns/Cooldowns.h"

#include "data/cooldowns/CooldownManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Text.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

void Cooldown::Describe(TypeBuilder<Cooldown>& type) {
    type.Field("id", &Cooldown::id)
        .Field("totalCharges", &Cooldown::totalCharges)
        .Field("usedCharges", &Cooldown::usedCharges)
        .Field("seconds", &Cooldown::seconds)
        .Field("startTime", &Cooldown::startTime);
}

void Cooldowns::Describe(TypeBuilder<Cooldowns>& type) {
    type.Field("activeCooldowns", &Cooldowns::activeCooldowns);
}

Cooldowns::Cooldowns() {
    constexpr int EIGHT_HOURS = 8 * 60 * 60;
    constexpr int UNLIMITED = CooldownManager::INFINITE_CHARGES_VALUE;
    const Cooldown defaults[] = {
        {.id = HOVERBOARD_ID, .totalCharges = 2, .seconds = EIGHT_HOURS, .startTime = {}},
        {.id = DOUBLE_COINS_VIDEO_ID, .totalCharges = UNLIMITED, .seconds = 0, .startTime = {}},
        {.id = COINS_ID, .totalCharges = 2, .seconds = EIGHT_HOURS, .startTime = {}},
        {.id = SCORE_BOOSTER_ID, .totalCharges = 2, .seconds = EIGHT_HOURS, .startTime = {}},
        {.id = HEADSTART_ID, .totalCharges = 2, .seconds = EIGHT_HOURS, .startTime = {}},
    };
    // Filed under its own id, so the key and the id in the entry can't differ.
    for (const Cooldown& cooldown : defaults) {
        _defaultCooldowns[cooldown.id] = MakeShared<Cooldown>(cooldown);
    }
}

Shared<Cooldown> Cooldowns::Get(const std::string& id) {
    if (activeCooldowns.contains(id)) {
        return activeCooldowns.at(id);
    }
    if (_defaultCooldowns.contains(id)) {
        // Both maps now share one object. Merely asking for a kind is enough to make it active,
        // and so to have it saved.
        return activeCooldowns[id] = _defaultCooldowns.at(id);
    }
    QuexDebug::LogError("[Cooldown] Could not find: " + id);
    return nullptr;
}

void Cooldowns::Add(const Shared<Cooldown>& cooldown) {
    // An existing entry wins over the new one. If coins has 2 charges with 1 used and
    // "coins:3:14400" arrives, it keeps the 1 and its start, and has 2 left. A new kind is stored
    // as the very object passed in, so the two assignments change nothing.
    const Shared<Cooldown>& active = activeCooldowns.try_emplace(cooldown->id, cooldown).first->second;
    active->totalCharges = cooldown->totalCharges;
    active->seconds = cooldown->seconds;
}

std::string Cooldowns::AsString() const {
    std::vector<std::string> kinds;
    for (const auto& [id, cooldown] : activeCooldowns) {
        // The same form as the setting's entries, without the counts or the start. The parser
        // trims blanks, so it accepts the space after each comma.
        kinds.push_back(Format("{0}:{1}:{2}", id, cooldown->totalCharges, cooldown->seconds));
    }
    return Text::Join(kinds, ", ");
}

}  // namespace zemlin
