#include "analytics/abtests/ABTestData.h"

#include <algorithm>

namespace zemlin {

const std::vector<ABTestData::ABTestDataItem>& ABTestData::testData() {
    static const std::vector<ABTestDataItem> tests = {
        {.identifier = std::string(ABTEST_SLOWER_REVIVE_TIMER), .defaultPayload = "4"},
        {.identifier = std::string(ABTEST_INFINITE_REVIVE),
         .defaultPayload = "D_3",
         .debugTitle = "Infinite Revive A/B Test",
         .debugPayload = {"A_50", "B_50", "C_2", "D_2"}},
    };
    return tests;
}

const ABTestData::ABTestDataItem* ABTestData::Find(std::string_view identifier) {
    const auto& tests = testData();
    const auto found = std::ranges::find(tests, identifier, &ABTestDataItem::identifier);
    return found == tests.end() ? nullptr : &*found;
}

}  // namespace zemlin
