#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// The challenges screen: the daily challenge, the missions and the weekly hunt, a page each.
// TODO(menus): the screen itself, which opens on the page chosen here
class ChallengesScreen {
public:
    ENGINE_NESTED_ENUM(PageIndex, DailyChallengePage = 0, MissionsPage = 1, WeeklyHuntPage = 2);

    /// The page that the screen shows when it next opens.
    static void SetPageIndex(PageIndex index) { _pageIndex = index; }
    static PageIndex pageIndex() { return _pageIndex; }

private:
    static inline PageIndex _pageIndex = PageIndex::DailyChallengePage;
};

}  // namespace zemlin
