#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/abtests/TestRange.h"

namespace zemlin {

/// The A/B tests that the game knows. The online settings decide which of them run, and for whom.
struct ABTestData {
    struct ABTestDataItem {
        bool forceDisable = false;
        std::string identifier;
        std::string defaultPayload;
        TestRange testRange = TestRange::Tarvo;
        std::string debugTitle;
        std::vector<std::string> debugPayload;  ///< The choices that the A/B tester offers.
    };

    /// Seconds that the revive offer waits.
    static constexpr std::string_view ABTEST_SLOWER_REVIVE_TIMER = "slowrevivetimer";
    /// The group that sets how often a run can be revived.
    static constexpr std::string_view ABTEST_INFINITE_REVIVE = "infiniterevive";

    static const std::vector<ABTestDataItem>& testData();
    /// Null for an identifier that is not a built-in test.
    static const ABTestDataItem* Find(std::string_view identifier);
};

}  // namespace zemlin
