/*
 * Dresses the tab of one period and passes taps on it to whoever set it up. Init stores the period
 * and the callback that UpdateStatus and OnClicked rely on, so it comes first. WeeklyHuntPage then
 * calls SetCellActive and UpdateStatus on each refresh, and finds the selected tab by comparing
 * periodId with its own period.
 */
#include "ui/menus/challenges/weekly/WeekCell.h"

#include "data/colors/GlobalColorsGenerated.h"
#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "ui/helpers/IfSet.h"

namespace zemlin {

ENGINE_REGISTER(WeekCell);

namespace {

using Colors = GlobalColorsGenerated;

}  // namespace

void WeekCell::Describe(TypeBuilder<WeekCell>& type) {
    type.Base<Component>()
        .Field("_cellBG", &WeekCell::_cellBG)
        .Field("_dottedLine", &WeekCell::_dottedLine)
        .Field("_weekLabel", &WeekCell::_weekLabel)
        .Field("_statusLabel", &WeekCell::_statusLabel)
        .Field("_collider", &WeekCell::_collider)
        .Field("_inactiveBottomAnchorOffset", &WeekCell::_inactiveBottomAnchorOffset)
        .Field("_activeBottomAnchorOffset", &WeekCell::_activeBottomAnchorOffset)
        .Handler("OnClicked", &WeekCell::OnClicked);
}

void WeekCell::Init(const WeekCellPayload& payload) {
    _clickedAction = payload.clicked;
    _periodId = payload.periodId;
    if (_weekLabel) {
        _weekLabel->SetText(payload.label);
    }
    if (_dottedLine) {
        _dottedLine->SetColor(Colors::WEEKLYHUNT_DIVIDER.ToColor());
    }
}

// The same cell goes back and forth between the two states, so each branch sets again whatever the
// other one changed.
void WeekCell::SetCellActive(bool active) {
    if (_dottedLine) {
        _dottedLine->Owner().SetActive(active);
    }
    // With its collider off, the selected tab cannot be tapped again, which would rebuild a page
    // that is already showing.
    if (_collider) {
        _collider->SetEnabled(!active);
    }
    if (_cellBG) {
        _cellBG->SetAnchorOffset(Edge::Bottom, active ? _activeBottomAnchorOffset : _inactiveBottomAnchorOffset);
        _cellBG->SetHasGradient(!active);
        if (active) {
            // This flat colour is the top colour of the gradient that WeeklyHuntPage gives the
            // card below, so the tab and the card meet in one colour.
            _cellBG->SetColor(Colors::WEEKLYHUNT_ACTIVE_BG_GRADIENT_TOP.ToColor());
        } else {
            _cellBG->SetColor(Color::WHITE);
            _cellBG->SetGradient(Colors::WEEKLYHUNT_REWARD_BG_GRADIENT_TOP.ToColor(),
                                 Colors::WEEKLYHUNT_REWARD_BG_GRADIENT_BOTTOM.ToColor());
        }
    }
    if (active) {
        SetColors(_weekLabel, Colors::WEEKLYHUNT_ACTIVE_TITLE_TEXT, Colors::WEEKLYHUNT_ACTIVE_TITLE_TEXT_SHADOW);
        SetColors(_statusLabel, Colors::WEEKLYHUNT_ACTIVE_STATUS_TEXT, Colors::WEEKLYHUNT_ACTIVE_STATUS_TEXT_SHADOW);
    } else {
        SetColors(_weekLabel, Colors::WEEKLYHUNT_INACTIVE_TITLE_TEXT, Colors::WEEKLYHUNT_INACTIVE_TITLE_TEXT_SHADOW);
        SetColors(_statusLabel, Colors::WEEKLYHUNT_INACTIVE_STATUS_TEXT,
                  Colors::WEEKLYHUNT_INACTIVE_STATUS_TEXT_SHADOW);
    }
}

void WeekCell::UpdateStatus() {
    if (!_statusLabel) {
        return;
    }
    // There is no default: a status outside these three would leave the previous text standing.
    switch (WeeklyHuntManager::GetPeriodStatus(static_cast<int>(_periodId))) {
        case WeeklyHuntData::PeriodStatus::Unstarted:
            _statusLabel->SetText(Strings::Get("WEEKLY_HUNT_UPCOMING"));
            break;
        case WeeklyHuntData::PeriodStatus::Expired:
            _statusLabel->SetText(Strings::Get("WEEKLY_HUNT_EVENT_ENDED_SHORT"));
            break;
        case WeeklyHuntData::PeriodStatus::Current:
            _statusLabel->SetText(Strings::Get("WEEKLY_HUNT_CURRENT"));
            break;
    }
}

void WeekCell::OnClicked() {
    // A tab that was never given a callback ignores the tap.
    if (_clickedAction) {
        _clickedAction(_periodId);
    }
}

}  // namespace zemlin
