#pragma once

#include <string_view>

namespace zemlin {

/// A tally of the pickups and other counted things that a stretch of play produced, between a start and an end time,
/// for whoever inspects what a run laid out.
struct SpawnedObjects {
    static inline int dailyLetterCounter = 0;
    static inline int doubleScoreMultiplierCounter = 0;
    static inline int jetpackPickupCounter = 0;
    static inline int jumpBoosterCounter = 0;
    static inline int magnetBoosterCounter = 0;
    static inline int mysteryBoxCounter = 0;
    static inline int saveMeTokenCounter = 0;
    static inline int huntTokenCounter = 0;
    static inline int coinCounter = 0;
    static inline int pogoCounter = 0;
    static inline int superMysteryBoxCounter = 0;
    static inline int others = 0;
    static inline int metersCounter = 0;
    /// The power-ups and boxes counted, without letters, coins, hunt tokens of the plain name, or metres.
    static inline int total = 0;
    /// Seconds from 1 January 1970 08:00 UTC.
    static inline double startTime = 0;
    static inline double endTime = 0;

    /// Every counter to 0; the times stay.
    static void resetCounter();
    /// Counts one of the thing with that name, in any letter case and with blanks around it.
    static void countUP(std::string_view powerUp);
    static void startPowerUpCount();
    static void endPowerUpCount();
    /// Closes the tally: takes the time between start and end and starts the counters over.
    static void printInConsole();
};

}  // namespace zemlin
