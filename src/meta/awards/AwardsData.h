#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "foundation/UsingEngine.h"
#include "meta/awards/AwardStaticData.h"

namespace zemlin {

/// The catalogue of awards, built in code on first use and never changed after. Main thread only.
class AwardsData {
public:
    static constexpr std::string_view ICON_NAME_DIAMOND = "icon_gemstone";
    static constexpr std::string_view ICON_NAME_GOLDBAR = "icon_goldbar";
    static constexpr std::string_view ICON_NAME_CLOCK = "icon_classyclock";
    static constexpr std::string_view ICON_NAME_DOLLAR = "icon_dollarchain";
    static constexpr std::string_view ICON_NAME_SKULL = "icon_paperweight";
    static constexpr std::string_view ICON_NAME_HEADPHONES = "icon_headphones";
    static constexpr std::string_view ICON_NAME_PLATINUMRECORD = "icon_record";
    static constexpr std::string_view ICON_NAME_CASSETTE = "icon_cassettetape";

    /// One entry for each award, at the index of its id.
    static std::vector<AwardStaticData>& awards();
    static void SetAwards(std::vector<AwardStaticData> value);
    /// The order of the awards screen.
    static std::span<const AwardId> awardOrder();

    /// The catalogue in display order, as a new list.
    static std::vector<AwardStaticData> GetAwardStaticDataList();
    /// Throws `ArgumentError` for an index outside the catalogue.
    static const AwardStaticData& GetAwardStaticDataItem(int index);

    /// At the start of each word weekend: the weekend award's statistic falls back to the sum of the goals of the
    /// tiers already completed, so that the tier in progress starts from nothing again.
    static void ResetVizudOvuvivoChallengeOneWeekend();
};

}  // namespace zemlin
