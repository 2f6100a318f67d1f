#pragma once

#include "save/stats/Stat.h"

namespace zemlin {

/// The short way to the player's statistics.
class StatTools {
public:
    static int GetValue(Stat stat);
    static void SetValue(Stat stat, int value);
    static void IncrementValue(Stat stat) { AddValue(stat, 1); }
    static void AddValue(Stat stat, int value) { SetValue(stat, GetValue(stat) + value); }
};

}  // namespace zemlin
