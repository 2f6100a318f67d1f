/*
 * Keeps the table of built-in A/B tests in one shared object, reached through FirstUse, and
 * searches it by exact identifier.
 */
#include "analytics/abtests/ABTestData.h"

#include <algorithm>

#include "engine/runtime/FirstUse.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

namespace {

struct Catalogue {
    // Members left out keep their defaults, so both tests have forceDisable false and testRange
    // Tarvo.
    std::vector<ABTestData::ABTestDataItem> tests = {
        {.identifier = std::string(ABTestData::ABTEST_SLOWER_REVIVE_TIMER), .defaultPayload = "4"},
        {.identifier = std::string(ABTestData::ABTEST_INFINITE_REVIVE),
         .defaultPayload = "D_3",
         .debugTitle = "Infinite Revive A/B Test",
         .debugPayload = {"A_50", "B_50", "C_2", "D_2"}},
    };
};

constinit FirstUse<Catalogue> catalogue;

}  // namespace

const std::vector<ABTestData::ABTestDataItem>& ABTestData::testData() {
    return catalogue->tests;
}

const ABTestData::ABTestDataItem* ABTestData::Find(std::string_view identifier) {
    const auto& tests = testData();
    const auto found = std::ranges::find(tests, identifier, &ABTestDataItem::identifier);
    // Points into the shared table, so the caller does not own it.
    return found == tests.end() ? nullptr : &*found;
}

}  // namespace zemlin
