#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// How often one kind of video reward can be had.
struct Cooldown {
    static void Describe(TypeBuilder<Cooldown>& type);

    std::string id;
    int totalCharges = 0;  ///< In each period; -1 is no limit.
    int usedCharges = 0;
    int seconds = 0;     ///< The length of a period.
    DateTime startTime;  ///< UTC. A period starts with its first charge.
};

/// The cooldown of every kind of reward. Only those that have been used or configured are saved.
struct Cooldowns {
    static void Describe(TypeBuilder<Cooldowns>& type);

    static constexpr const char* HOVERBOARD_ID = "hoverboard";
    static constexpr const char* COINS_ID = "coins";
    static constexpr const char* SCORE_BOOSTER_ID = "score_booster";
    static constexpr const char* HEADSTART_ID = "headstart";
    static constexpr const char* DOUBLE_COINS_VIDEO_ID = "doublecoinsvideo";

    Cooldowns();

    /// Activates a built-in kind on first use. For an unknown one, logs an error and answers none.
    Shared<Cooldown> Get(const std::string& id);
    /// A kind that is already active takes only the new limits, and keeps its count and its start.
    void Add(const Shared<Cooldown>& cooldown);
    std::string AsString() const;

    OrderedMap<std::string, Shared<Cooldown>> activeCooldowns;

private:
    OrderedMap<std::string, Shared<Cooldown>> _defaultCooldowns;
};

}  // namespace zemlin
