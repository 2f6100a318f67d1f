/*
 * Defines the two sets of counters, constant-initialised before any code runs.
 */
#include "powerups/coins/CoinStats.h"

namespace zemlin {

constinit CoinStats CoinStats::New;
constinit CoinStats CoinStats::Old;

}  // namespace zemlin
