#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"
#include "meta/missions/Mission.h"
#include "meta/missions/MissionSkip.h"
#include "meta/missions/MissionTemplate.h"

namespace zemlin {

/// A mission slot whose content a version of the set sequence changed, so that progress saved for it is void.
struct MissionIndicator {
    std::int32_t versionNo = 0;           ///< The version that made the change.
    std::int32_t missionSet = 0;          ///< Counted from 1 within its list.
    std::int32_t missionNumberInSet = 0;  ///< 0 to 2.
};

/// The fixed catalogue of missions: the 29 storyline sets that every player plays once, the 44 repeatable sets that
/// follow them for ever, a template for every kind of mission, the skip prices, and what each version of the sequence
/// changed, so that older saves can be carried over. Built on first use and never changed.
class MissionsData {
public:
    using MissionSet = std::array<Mission, 3>;

    static constexpr int MISSION_COUNT_IN_SET = 3;
    /// Of the set sequence. Progress saved for an older one is carried over by the missions manager.
    static constexpr int MISSIONS_VERSION = 3;

    static std::span<const MissionIndicator> missionsModificationsForStoryline();
    static std::span<const MissionIndicator> missionsModificationsForRepeatable();
    /// By version: the positions, counted from 1 in the list that the version left, of the repeatable sets that it
    /// inserted, ascending.
    static const OrderedMap<std::int32_t, std::vector<std::int32_t>>& missionsInsertedForRepeatable();
    static std::span<const MissionSet> repeatableMissions();
    static std::span<const MissionSet> storylineMissions();
    /// One for every kind, `none` included.
    static const OrderedMap<MissionType, MissionTemplate>& missionTemplates();
    /// One for each mission slot.
    static const std::array<MissionSkip, 3>& skipData();
};

}  // namespace zemlin
