/*
 * Presents the cloud copy of a conflicting save and starts loading it after a confirmation. Init
 * sets the colours and the fixed texts; Show adds the player's name and has BuildCells make the
 * rows from the current conflict resolver. The main button pushes the confirmation popup and hands
 * it LoadCloudProgress, which fetches the resolver again and settles the conflict in favour of the
 * cloud. Hide queues the banner for whatever state the cloud save is in by then.
 */
#include "ui/popups/cloudsave/CloudSavePromotionPopup.h"

#include <algorithm>
#include <vector>

#include "analytics/Flurry.h"
#include "cloud/CloudSave.h"
#include "cloud/CloudSaveDecorator.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/Timer.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/popups/cloudsave/CloudSaveConfirmationPopup.h"
#include "ui/popups/cloudsave/CloudSavePopupSteps.h"
#include "ui/popups/cloudsave/CloudSaveProgressCell.h"

namespace zemlin {

ENGINE_REGISTER(CloudSavePromotionPopup);

namespace {

using CellPayload = CloudSaveProgressCell::CloudSaveProgressCellPayload;

// The date row comes on top of these, so the popup shows at most three rows.
constexpr std::size_t SHOWN_FIGURES = 2;
constexpr char SOURCE[] = "FromPromotionPopup";

/// The figures in which the cloud copy is ahead first, each group in element order.
std::vector<CloudSaveComparisonRow> CloudAheadFirst(std::vector<CloudSaveComparisonRow> rows) {
    // The sort must be stable to keep element order within each group. With Multiplier behind,
    // Highscore ahead, Keys behind and Awards ahead, the result is Highscore, Awards, Multiplier,
    // Keys. Two rows of the same group compare false both ways, as a strict ordering requires.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CloudSaveComparisonRow& one, const CloudSaveComparisonRow& other) {
                         return one.isOnlineImprovement && !other.isOnlineImprovement;
                     });
    return rows;
}

}  // namespace

void CloudSavePromotionPopup::Describe(TypeBuilder<CloudSavePromotionPopup>& type) {
    type.Base<UIPopup>()
        .Field("_cellPrefab", &CloudSavePromotionPopup::_cellPrefab)
        .Field("_cellLayout", &CloudSavePromotionPopup::_cellLayout)
        .Field("_headline", &CloudSavePromotionPopup::_headline)
        .Field("_subline", &CloudSavePromotionPopup::_subline)
        .Field("_bannerTopLabel", &CloudSavePromotionPopup::_bannerTopLabel)
        .Field("_bannerBottomLabel", &CloudSavePromotionPopup::_bannerBottomLabel)
        .Field("_subtext", &CloudSavePromotionPopup::_subtext)
        .Field("_buttonLabel", &CloudSavePromotionPopup::_buttonLabel)
        .Field("_banner", &CloudSavePromotionPopup::_banner)
        .Field("_skyline", &CloudSavePromotionPopup::_skyline)
        .Handler("ButtonClicked", &CloudSavePromotionPopup::ButtonClicked)
        .Handler("MoreInformationClicked", &CloudSavePromotionPopup::MoreInformationClicked);
}

void CloudSavePromotionPopup::Init() {
    Paint(_headline, &ColorData::midnight);
    Paint(_subline, &ColorData::peacock);
    Paint(_subtext, &ColorData::peacock);
    Paint(_banner, &ColorData::yolk);
    Paint(_bannerTopLabel, &ColorData::mahogany);
    Paint(_bannerBottomLabel, &ColorData::safran);
    // Paint covers a plain colour but no gradient, so the palette and the widget are checked here
    // by hand.
    if (const Ref<ColorData> colors = ColorData::instance(); colors && _skyline) {
        _skyline->SetColor(colors->white);
        _skyline->SetGradient(colors->royale, colors->smurf);
    }
    Paint(_buttonLabel, &ColorData::white, &ColorData::shadow);
    SetText(_headline, Strings::Get("CLOUDSAVE_PROMOTION_TITLE"));
    SetText(_bannerTopLabel, Strings::Get("CLOUDSAVE_PROMOTION_LABELTITLE"));
    SetText(_bannerBottomLabel, Strings::Get("CLOUDSAVE_PROMOTION_LABELSUBTITLE"));
    SetText(_buttonLabel, Strings::Get("CLOUDSAVE_PROMOTION_BUTTON"));
    SetText(_subtext, "[u]" + Strings::Get("CLOUDSAVE_COMPARISON_INFOBUTTON"));
}

// The name is filled in here rather than in Init, so that each showing uses the current one.
void CloudSavePromotionPopup::Show() {
    SetText(_subline,
            Format(Strings::cultureInfo(), Strings::Get("CLOUDSAVE_PROMOTION_DESCRIPTION"), CloudSave::userName()));
    BuildCells();
}

// Without a resolver, a layout or a cell template it returns before clearing, and the layout keeps
// the children it had.
void CloudSavePromotionPopup::BuildCells() {
    const Shared<CloudSaveConflictResolver> resolver = CloudSave::conflictResolver();
    if (!resolver || !_cellLayout || !_cellPrefab) {
        return;
    }
    // The local side is refreshed before the rows are compared, so that progress made since the
    // conflict arose counts in deciding where the cloud is ahead.
    resolver->RefreshLocalUserData();
    const std::vector<CloudSaveComparisonRow> rows = CloudAheadFirst(resolver->GetComparisonRows());
    // Rows of an earlier showing go first; otherwise a second Show would add its rows below them.
    ClearLayout(_cellLayout);
    const Ref<Widget> area = _cellLayout->Owner().Get<Widget>();
    std::vector<CellPayload> cells;
    // The age of the cloud copy leads the list. It isn't marked as an improvement, so its text
    // stays white.
    cells.push_back({.iconName = CloudSaveDecorator::GetIconName(CloudSaveComparisonElement::LastModifiedTime),
                     .text = CloudSaveDecorator::FormatDateTime(resolver->lastModifiedTheirs()),
                     .showBackground = true});
    // The smaller of the two counts guards against a short comparison: with one row, one figure is
    // shown, and with none the date stands alone. The background at index 1 falls on the third
    // cell, since the date cell is the first, so the backgrounds alternate: on, off, on.
    for (std::size_t index = 0; index < std::min(SHOWN_FIGURES, rows.size()); ++index) {
        const CloudSaveComparisonRow& row = rows[index];
        cells.push_back({.iconName = CloudSaveDecorator::GetIconName(row.id),
                         .text = CloudSaveDecorator::FormatValueWithTitle(row.id, row.onlineValue),
                         .isImprovement = row.isOnlineImprovement,
                         .showBackground = index == 1});
    }
    // The cells take the width of the layout's own widget. Without that widget the width is 0,
    // which SetupCell reads as keeping the template's.
    for (CellPayload& cell : cells) {
        cell.backgroundWidth = area ? area->Width() : 0;
        cell.contentLeftOffset = CELL_CONTENT_LEFT_OFFSET;
        cell.backgroundHeight = CELL_HEIGHT;
        const Ref<CloudSaveProgressCell> made = Instantiate(_cellPrefab, Ref<Transform>(&_cellLayout->Node()));
        // A copy of an inactive template starts out inactive, so each row is switched on
        // explicitly.
        made->Owner().SetActive(true);
        made->SetupCell(cell);
    }
    // One alignment after the loop places all the rows together.
    _cellLayout->Align();
}

void CloudSavePromotionPopup::Hide() {
    QueueCloudSaveSlideIn(CloudSave::state());
}

void CloudSavePromotionPopup::MoreInformationClicked() {
    OpenAdvancedComparison(SOURCE);
}

// The payload must be prepared before the push, since the confirmation takes its question and
// callbacks from it. LoadCloudProgress is static and needs no popup, while the other callback is
// bound to this one.
void CloudSavePromotionPopup::ButtonClicked() {
    CloudSaveConfirmationPopupPayload::PreparePayload(
        CloudSaveConfirmationPopupPayload::ConfirmationState::LoadProgress, &CloudSavePromotionPopup::LoadCloudProgress,
        {this, &CloudSavePromotionPopup::ClosePopup});
    Navigation::PushPopup(UIScreens::CLOUDSAVE_CONFIRMATION_POPUP);
}

void CloudSavePromotionPopup::LoadCloudProgress() {
    const Shared<CloudSaveConflictResolver> resolver = CloudSave::conflictResolver();
    if (!resolver) {
        // Settled meanwhile: nothing is left to load, and the question goes.
        Navigation::ClosePopup();
        return;
    }
    resolver->ResolveToTheirs();
    // The lambda captures nothing, so the message doesn't depend on this popup still being there
    // when the delay ends.
    Timer::ExecuteWithDelay(SLIDEIN_DELAY, [] { QueueCloudSaveMessage("CLOUDSAVE_SLIDEIN_CONFLICT_RESOLVED_CLOUD"); });
    Flurry::LogEventWithSeveralParameters("CloudSave Conflict Resolved", {{SOURCE, "UsingTheirs"}, {"Source", SOURCE}});
}

}  // namespace zemlin
