/*
 * Shows one badge for whichever of its chosen events need attention: a cloud save sign, or a count
 * of new missions and hunts. EnableListeners picks the events, and EachFrame then polls the save
 * data and redraws, with no subscriptions. An event is new while its current value differs from
 * the one Consume last stored, so consuming it lowers the count at the next poll.
 */
#include "ui/menus/breadcrumbs/Breadcrumb.h"

#include <algorithm>
#include <string>

#include "cloud/CloudSave.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "save/facades/EventsSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"

namespace zemlin {

ENGINE_REGISTER(Breadcrumb);

namespace {

constexpr std::string_view NORMAL_SPRITE = "notification_counter_sticker";
constexpr std::string_view CONFLICT_SPRITE = "ic_brdrcmb_conflict";
constexpr std::string_view ERROR_SPRITE = "ic_brdrcmb_error";
constexpr std::string_view OK_SPRITE = "ic_check";

// Tests for any difference, not for a higher count, so a count that drops below the stored one is
// new as well.
bool IsNewMissionSet() {
    return PlayerSave::missionSetCompletedCount() != UserSave::breadcrumbs().lastMissionSet;
}

// The end time identifies the period: a new hunt ends at another tick and so counts as new. The
// activity test comes first, so no end time is read without a hunt.
bool IsNewWeeklyHunt() {
    return WeeklyHuntManager::IsHuntStillActive() && WeeklyHuntManager::GetEndTimeForActivePeriod().Ticks() !=
                                                         UserSave::breadcrumbs().weeklyHuntPeriodExpireDateTicks;
}

bool IsNewWordHunt() {
    return EventsSave::wordHuntDailyWord() != UserSave::breadcrumbs().lastDailyWord;
}

}  // namespace

void Breadcrumb::Describe(TypeBuilder<Breadcrumb>& type) {
    type.Base<Component>()
        .Field("_newMissionSet", &Breadcrumb::_newMissionSet)
        .Field("_newWeeklyHunt", &Breadcrumb::_newWeeklyHunt)
        .Field("_newWordHunt", &Breadcrumb::_newWordHunt)
        .Field("_cloudSaveError", &Breadcrumb::_cloudSaveError)
        .Field("_cloudSaveConflict", &Breadcrumb::_cloudSaveConflict)
        .Field("_cloudSaveOk", &Breadcrumb::_cloudSaveOk)
        .Field("_normalBackground", &Breadcrumb::_normalBackground)
        .Field("_exclamationMark", &Breadcrumb::_exclamationMark)
        .Field("_number", &Breadcrumb::_number);
}

// Replaces the whole choice: an event left out of the span is switched off, and an empty span
// hides the badge.
void Breadcrumb::EnableListeners(std::span<const BreadcrumbEvent> events) {
    const auto listens = [&](BreadcrumbEvent event) { return std::ranges::find(events, event) != events.end(); };
    _newWordHunt = listens(BreadcrumbEvent::WordHunt);
    _newWeeklyHunt = listens(BreadcrumbEvent::WeeklyHunt);
    _newMissionSet = listens(BreadcrumbEvent::MissionSet);
    _cloudSaveError = listens(BreadcrumbEvent::CloudSaveError);
    _cloudSaveConflict = listens(BreadcrumbEvent::CloudSaveConflict);
    _cloudSaveOk = listens(BreadcrumbEvent::CloudSaveOk);
    CheckIfListening();
}

void Breadcrumb::Consume(BreadcrumbEvent event) {
    // Changes a copy and writes it back whole, so the marks of the other events are kept.
    BreadcrumbSave seen = UserSave::breadcrumbs();
    switch (event) {
        case BreadcrumbEvent::MissionSet:
            seen.lastMissionSet = PlayerSave::missionSetCompletedCount();
            break;
        case BreadcrumbEvent::WeeklyHunt:
            // Without a running hunt there is no period to mark, so nothing is saved.
            if (!WeeklyHuntManager::IsHuntStillActive()) {
                return;
            }
            seen.weeklyHuntPeriodExpireDateTicks = WeeklyHuntManager::GetEndTimeForActivePeriod().Ticks();
            break;
        case BreadcrumbEvent::WordHunt:
            seen.lastDailyWord = EventsSave::wordHuntDailyWord();
            break;
        // The cloud events follow the live state and have no seen mark to store.
        default:
            return;
    }
    UserSave::SetBreadcrumbs(std::move(seen));
}

// Count 0 hides everything, 1 shows the exclamation mark, and 2 or 3 show the number.
void Breadcrumb::SetupNormalBreadcrumb(int count) {
    if (_normalBackground) {
        _normalBackground->SetSpriteName(NORMAL_SPRITE);
        // The special signs may have been fitted to a widget, so the natural size is set again.
        const glm::ivec2 size = _normalBackground->NaturalSize();
        _normalBackground->SetSize(size.x, size.y);
    }
    SetShown(_normalBackground, count > 0);
    SetShown(_exclamationMark, count == 1);
    if (_number) {
        _number->Owner().SetActive(count > 1);
        _number->SetText(std::to_string(count));
    }
}

void Breadcrumb::SetupSpecialBreadcrumb(std::string_view spriteName) {
    if (_normalBackground) {
        _normalBackground->SetSpriteName(spriteName);
        if (const Ref<FitSpriteToWidget> fit = _normalBackground->Owner().Get<FitSpriteToWidget>()) {
            fit->FitNow();
        }
    }
    SetShown(_normalBackground, true);
    SetShown(_exclamationMark, false);
    if (_number) {
        _number->Owner().SetActive(false);
    }
}

void Breadcrumb::FakeSetupConflictBreadcrumb() {
    // Disabled first, so that EachFrame does not replace the sign with the real state.
    SetEnabled(false);
    SetupSpecialBreadcrumb(CONFLICT_SPRITE);
}

void Breadcrumb::WhenStarted() {
    CheckIfListening();
    if (_normalBackground) {
        _normalBackground->SetSpriteName("");
    }
}

void Breadcrumb::EachFrame() {
    CheckListeners();
}

// Keeps the object active only while at least one event is chosen. EnableListeners calls this
// itself, so it can wake a badge that was hidden.
void Breadcrumb::CheckIfListening() {
    Owner().SetActive(_newMissionSet || _newWeeklyHunt || _newWordHunt || _cloudSaveError || _cloudSaveConflict ||
                      _cloudSaveOk);
}

// A cloud sign replaces the count, with a conflict tested first. Each sign needs its own flag: in
// the Error state a badge that listens only for conflicts goes on to the count.
void Breadcrumb::CheckListeners() {
    const CloudSaveState cloud = CloudSave::state();
    if (_cloudSaveConflict && cloud == CloudSaveState::Conflict) {
        SetupSpecialBreadcrumb(CONFLICT_SPRITE);
        return;
    }
    if (_cloudSaveError && cloud == CloudSaveState::Error) {
        SetupSpecialBreadcrumb(ERROR_SPRITE);
        return;
    }
    if (_cloudSaveOk && cloud == CloudSaveState::Active) {
        SetupSpecialBreadcrumb(OK_SPRITE);
        return;
    }
    // Each chosen event adds at most 1, so a new mission set and a new word hunt give 2, however
    // many missions were completed.
    const int count = (_newMissionSet && IsNewMissionSet() ? 1 : 0) + (_newWeeklyHunt && IsNewWeeklyHunt() ? 1 : 0) +
                      (_newWordHunt && IsNewWordHunt() ? 1 : 0);
    SetupNormalBreadcrumb(count);
}

}  // namespace zemlin
