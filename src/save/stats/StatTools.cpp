/*
 * Forwards statistic reads and writes to PlayerSave and keeps no copy itself.
 */
#include "save/stats/StatTools.h"

#include "save/facades/PlayerSave.h"

namespace zemlin {

int StatTools::GetValue(Stat stat) {
    return PlayerSave::GetStatValue(stat);
}

void StatTools::SetValue(Stat stat, int value) {
    PlayerSave::SetStatValue(stat, value);
}

}  // namespace zemlin
