/*
 * Sorts spawned things by name into global counters and stamps the start and end of the counted
 * stretch. Each counted name is normalised, matched against an ordered table of names and
 * counters, and added to one counter and, for most names, to a total. The state is static, so
 * there is a single tally for the whole program, and closing it clears the counters for the next
 * one.
 */
#include "debug/tools/SpawnedObjects.h"

#include <algorithm>
#include <string>

#include "engine/runtime/text/Text.h"
#include "foundation/time/CDateTime.h"

namespace zemlin {

namespace {

/// The tally's times count from eight hours after the Unix epoch.
const DateTime TALLY_EPOCH = DateTime(1970, 1, 1, 8, 0, 0, DateKind::Utc);

// The epoch cancels out when one stamp is subtracted from another, so it matters only to a reader
// of a single stamp.
double SecondsSinceTallyEpoch() {
    return (CDateTime::UtcNow() - TALLY_EPOCH).InSeconds();
}

enum class Match { Equals, Contains };

struct CountedName {
    Match match;
    std::string_view name;
    int* counter;
};

/// Tried in order; the first that fits counts. Only the exact name is a plain mystery box, so a super one falls through
/// to its own line.
const CountedName COUNTED_NAMES[] = {
    {Match::Equals, "dailyletter", &SpawnedObjects::dailyLetterCounter},
    {Match::Equals, "doublescoremultiplier", &SpawnedObjects::doubleScoreMultiplierCounter},
    {Match::Contains, "jetpack", &SpawnedObjects::jetpackPickupCounter},
    {Match::Equals, "jumpbooster", &SpawnedObjects::jumpBoosterCounter},
    {Match::Equals, "magnetbooster", &SpawnedObjects::magnetBoosterCounter},
    {Match::Equals, "mysterybox", &SpawnedObjects::mysteryBoxCounter},
    {Match::Equals, "savemetoken", &SpawnedObjects::saveMeTokenCounter},
    {Match::Contains, "hunttoken", &SpawnedObjects::huntTokenCounter},
    {Match::Equals, "coin", &SpawnedObjects::coinCounter},
    {Match::Equals, "meter", &SpawnedObjects::metersCounter},
    {Match::Equals, "pogo", &SpawnedObjects::pogoCounter},
    {Match::Contains, "supermysterybox", &SpawnedObjects::superMysteryBoxCounter},
};

/// Counted, but not towards the total.
constexpr std::string_view OUTSIDE_TOTAL[] = {"dailyletter", "coin", "hunttoken", "meter"};

}  // namespace

// Walking the same table that countUP uses means that a new row is cleared without a change here;
// others and total have no row and need their own lines.
void SpawnedObjects::resetCounter() {
    for (const CountedName& counted : COUNTED_NAMES) {
        *counted.counter = 0;
    }
    others = 0;
    total = 0;
}

void SpawnedObjects::countUP(std::string_view powerUp) {
    const std::string name = Text::ToLower(Text::Trimmed(powerUp));
    // A name that fits no row, an empty one included, stays with others.
    int* counter = &others;
    for (const CountedName& counted : COUNTED_NAMES) {
        if (counted.match == Match::Equals ? name == counted.name : Text::Contains(name, counted.name)) {
            counter = counted.counter;
            break;
        }
    }
    ++*counter;
    // This compares the whole name, unlike the Contains rows above: "hunttoken" leaves the total
    // alone, while "bighunttoken" raises both huntTokenCounter and total.
    if (std::ranges::find(OUTSIDE_TOTAL, name) == std::end(OUTSIDE_TOTAL)) {
        ++total;
    }
}

void SpawnedObjects::startPowerUpCount() {
    startTime = SecondsSinceTallyEpoch();
}

void SpawnedObjects::endPowerUpCount() {
    endTime = SecondsSinceTallyEpoch();
}

void SpawnedObjects::printInConsole() {
    [[maybe_unused]] const double seconds = endTime - startTime;
    resetCounter();
}

}  // namespace zemlin
