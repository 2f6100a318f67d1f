#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// The challenges screen: missions, awards and the daily challenges, a page each.
// TODO(menus): the screen itself, which opens on the page chosen here
class ChallengesScreen {
public:
    ENGINE_NESTED_ENUM(PageIndex, AwardsPage = 0, MissionsPage = 1, DailyChallengesPage = 2);

    /// The page that the screen shows when it next opens.
    static void SetPageIndex(PageIndex index) { _pageIndex = index; }
    static PageIndex pageIndex() { return _pageIndex; }

private:
    static inline PageIndex _pageIndex = PageIndex::MissionsPage;
};

}  // namespace zemlin
