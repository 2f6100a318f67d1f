#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "meta/hunts/WeeklyHuntData.h"

namespace engine {
class Collider;
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

/// The tab of one period of the weekly hunt. The active tab reaches down into the page and takes no taps.
class WeekCell : public Component {
public:
    static void Describe(TypeBuilder<WeekCell>& type);

    struct WeekCellPayload {
        Callback<WeeklyHuntData::PrizePeriodId> clicked;
        WeeklyHuntData::PrizePeriodId periodId = WeeklyHuntData::PrizePeriodId::None;
        std::string label = "N/A";
    };

    void Init(const WeekCellPayload& payload);
    void SetCellActive(bool active);
    void UpdateStatus();
    void OnClicked();

    WeeklyHuntData::PrizePeriodId periodId() const { return _periodId; }

private:
    Ref<Sprite> _cellBG;
    Ref<Sprite> _dottedLine;
    Ref<Label> _weekLabel;
    Ref<Label> _statusLabel;
    Ref<Collider> _collider;
    int _inactiveBottomAnchorOffset = 3;  ///< Units below the tab row.
    int _activeBottomAnchorOffset = -14;  ///< Units: the active tab reaches into the page under it.

    Callback<WeeklyHuntData::PrizePeriodId> _clickedAction;
    WeeklyHuntData::PrizePeriodId _periodId = WeeklyHuntData::PrizePeriodId::None;
};

}  // namespace zemlin
