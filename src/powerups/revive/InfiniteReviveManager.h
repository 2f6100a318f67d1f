#pragma once

#include <string>

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The rules, set by the A/B test "infiniterevive" and the downloaded settings, by which the key price of a revive
/// grows and how many video revives one run may have. The test's payload is a group and a number, as in "D_3": in
/// group "D" keys double after each key revive only, and the settings give the video limit; in "B" keys double after
/// either kind until they reach the cap; in "A" and "C" keys double after key revives and the number is the limit.
class InfiniteReviveManager {
public:
    static constexpr const char* ONLINESETTINGS_KEYCAP = "revive_key_cap";
    static constexpr int ONLINESETTINGS_KEYCAP_DEFAULT_VALUE = 1024;
    static constexpr const char* DefaultGroup = "D";

    static int keyCap();
    /// The payload's part before the first "_", or `defaultGroup` when that is empty.
    static std::string GetTestGroup(const std::string& defaultGroup = DefaultGroup);
    static bool CanBeOverriddenByOnlineSettings();
    /// The payload's part after the first "_", or `defaultValue` when it is missing or not a whole number.
    static int GetMaxNumberOfRevives(int defaultValue);
    static bool NeedsKeyIncreaseWhenUsingVideos();
    static bool NeedsKeyIncreaseWhenUsingKeys();
};

}  // namespace zemlin
