/*
 * Builds the two sides of a save conflict from the current resolver and carries out the player's
 * choice. Showing the popup refreshes the local data, then fills one block per copy from the same
 * ordered rows. A block's button doesn't settle anything: it prepares a confirmation question and
 * pushes that popup, whose good answer calls KeepLocal or KeepCloud. Those two are static and
 * fetch the resolver again, since the conflict may have been settled while the question was open.
 */
#include "ui/popups/cloudsave/CloudSaveComparisonPopup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analytics/Flurry.h"
#include "cloud/CloudSave.h"
#include "cloud/CloudSaveDecorator.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "foundation/frames/Timer.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/popups/cloudsave/CloudSaveConfirmationPopup.h"
#include "ui/popups/cloudsave/CloudSaveConflictBlock.h"
#include "ui/popups/cloudsave/CloudSavePopupSteps.h"

namespace zemlin {

ENGINE_REGISTER(CloudSaveComparisonPopup);

namespace {

using CellPayload = CloudSaveProgressCell::CloudSaveProgressCellPayload;
using ConfirmationState = CloudSaveConfirmationPopupPayload::ConfirmationState;

/// Figures that differ by less than this count as equal: the awards are a percentage.
constexpr float DIFFERENCE = 0.5f;
/// How many figures each block shows below its age.
constexpr std::size_t SHOWN_FIGURES = 2;
/// The popups in front when a kept local copy closes them: the question, this popup and the one it came from.
constexpr int POPUPS_CLOSED_BY_KEEPING_LOCAL = 3;

std::string SourceOf(CloudSaveRecommendation recommendation) {
    switch (recommendation) {
        case CloudSaveRecommendation::Mine:
            return "FromComparisonRecommendingMine";
        case CloudSaveRecommendation::Theirs:
            return "FromComparisonRecommendingTheirs";
        case CloudSaveRecommendation::None:
            break;
    }
    // Reached for None, and also for a value outside the enum.
    return "FromComparisonRecommendingNone";
}

/// The rows whose copies differ first, each group in element order.
std::vector<CloudSaveComparisonRow> DifferingFirst(std::vector<CloudSaveComparisonRow> rows) {
    // The order looks only at whether a row differs, not by how much, and the stable sort keeps
    // the rest in place. If rows 2 and 4 of four differ, the result is 2, 4, 1, 3. Values of 80.2
    // and 80.5 are 0.3 apart and count as equal.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CloudSaveComparisonRow& one, const CloudSaveComparisonRow& other) {
                         const auto differs = [](const CloudSaveComparisonRow& row) {
                             return std::abs(row.localValue - row.onlineValue) > DIFFERENCE;
                         };
                         return differs(one) && !differs(other);
                     });
    return rows;
}

void ReportResolution(const std::string& source, const char* outcome) {
    // The source is sent twice, as the value of "Source" and as a key of its own, so outcomes can
    // be split by recommendation: "FromComparisonRecommendingMine" then maps to "UsingMine" or
    // "UsingTheirs".
    Flurry::LogEventWithSeveralParameters("CloudSave Conflict Resolved", {{"Source", source}, {source, outcome}});
}

}  // namespace

void CloudSaveComparisonPopup::Describe(TypeBuilder<CloudSaveComparisonPopup>& type) {
    type.Base<UIPopup>()
        .Field("_headline", &CloudSaveComparisonPopup::_headline)
        .Field("_subline", &CloudSaveComparisonPopup::_subline)
        .Field("_subtext", &CloudSaveComparisonPopup::_subtext)
        .Field("_conflictPrefab", &CloudSaveComparisonPopup::_conflictPrefab)
        .Field("_conflictLayout", &CloudSaveComparisonPopup::_conflictLayout)
        .Handler("MoreInformationClicked", &CloudSaveComparisonPopup::MoreInformationClicked);
}

void CloudSaveComparisonPopup::Init() {
    Paint(_headline, &ColorData::midnight);
    Paint(_subline, &ColorData::peacock);
    Paint(_subtext, &ColorData::peacock);
    SetText(_headline, Strings::Get("CLOUDSAVE_COMPARISON_HEADER"));
    SetText(_subline, Strings::Get("CLOUDSAVE_COMPARISON_DESCRIPTION"));
    SetText(_subtext, "[u]" + Strings::Get("CLOUDSAVE_COMPARISON_INFOBUTTON"));
}

void CloudSaveComparisonPopup::Show() {
    SetupConflict();
}

void CloudSaveComparisonPopup::SetupConflict() {
    const Shared<CloudSaveConflictResolver> resolver = CloudSave::conflictResolver();
    // Without a conflict the popup keeps whatever the layout already holds, because the return
    // comes before the clearing.
    if (!resolver) {
        return;
    }
    // Must come before the recommendation and the rows are read, so that both blocks compare the
    // cloud copy with the present local progress.
    resolver->RefreshLocalUserData();
    // Removes the blocks of an earlier showing, which would otherwise stand beside the new pair.
    ClearLayout(_conflictLayout);
    // Fixed when the blocks are made, so analytics name the recommendation the player actually
    // saw.
    const std::string source = SourceOf(resolver->recommendation());
    AddBlock(*resolver, true, source);
    AddBlock(*resolver, false, source);
    Align(_conflictLayout);
}

void CloudSaveComparisonPopup::AddBlock(const CloudSaveConflictResolver& resolver, bool local,
                                        const std::string& source) {
    if (!_conflictPrefab || !_conflictLayout) {
        return;
    }
    CloudSaveConflictBlock::ConflictBlockPayload payload;
    payload.topSpriteName = local ? "ic_phone" : "ic_cloud";
    payload.buttonText = Strings::Get(local ? "CLOUDSAVE_COMPARISON_KEEPLOCAL" : "CLOUDSAVE_COMPARISON_KEEPCLOUD");
    // At most one of the two blocks is marked, and neither is when the recommendation is None.
    payload.isImprovement =
        resolver.recommendation() == (local ? CloudSaveRecommendation::Mine : CloudSaveRecommendation::Theirs);
    // The age always takes the first cell; the figures follow below it.
    payload.cellPayloads.push_back(
        {.iconName = CloudSaveDecorator::GetIconName(CloudSaveComparisonElement::LastModifiedTime),
         .text =
             CloudSaveDecorator::FormatDateTime(local ? resolver.lastModifiedMine() : resolver.lastModifiedTheirs())});
    // Ordering ignores which side is being built, so both blocks show the same figures in the same
    // rows and can be read across.
    const std::vector<CloudSaveComparisonRow> rows = DifferingFirst(resolver.GetComparisonRows());
    // The smaller bound covers a resolver with fewer than two rows. When fewer than two figures
    // differ, equal ones fill the places left.
    for (std::size_t index = 0; index < std::min(SHOWN_FIGURES, rows.size()); ++index) {
        const CloudSaveComparisonRow& row = rows[index];
        payload.cellPayloads.push_back(
            {.iconName = CloudSaveDecorator::GetIconName(row.id),
             .text = CloudSaveDecorator::FormatValueWithTitle(row.id, local ? row.localValue : row.onlineValue),
             .isImprovement = local ? row.isLocalImprovement : row.isOnlineImprovement});
    }
    // Each choice is asked once more; the answer settles the conflict for the side that was kept.
    const ConfirmationState question = local ? ConfirmationState::KeepLocal : ConfirmationState::KeepOnline;
    // Both functions are static, so the pointer stays valid without this popup.
    void (*const keep)(const std::string&) = local ? &KeepLocal : &KeepCloud;
    // Captures copies and no pointer to the popup, because the answer comes later, from another
    // popup.
    payload.onButtonClicked = Unowned([question, keep, source] {
        // Preparing has to precede the push, since the confirmation popup reads the active
        // question when it is shown. The bad answer just closes that question and leaves the
        // comparison open for another choice.
        CloudSaveConfirmationPopupPayload::PreparePayload(question, Unowned([keep, source] { keep(source); }),
                                                          &Navigation::ClosePopup);
        Navigation::PushPopup(UIScreens::CLOUDSAVE_CONFIRMATION_POPUP);
    });
    const Ref<CloudSaveConflictBlock> block = Instantiate(_conflictPrefab, Ref<Transform>(&_conflictLayout->Node()));
    block->Owner().SetActive(true);
    block->Setup(std::move(payload));
}

void CloudSaveComparisonPopup::MoreInformationClicked() {
    OpenAdvancedComparison("FromComparisonPopup");
}

void CloudSaveComparisonPopup::KeepLocal(const std::string& source) {
    const Shared<CloudSaveConflictResolver> resolver = CloudSave::conflictResolver();
    if (!resolver) {
        // Settled meanwhile, as by a sync on resume: nothing is left to keep, and the question goes.
        Navigation::ClosePopup();
        return;
    }
    resolver->ResolveToMine();
    QueueCloudSaveMessage("CLOUDSAVE_SLIDEIN_CONFLICT_RESOLVED_LOCAL");
    ReportResolution(source, "UsingMine");
    // ClosePopup is called once for each popup in the stack, from the question backwards, so the
    // count has to match the way this popup was reached.
    for (int closed = 0; closed < POPUPS_CLOSED_BY_KEEPING_LOCAL; ++closed) {
        Navigation::ClosePopup();
    }
}

// Takes the cloud copy. Unlike KeepLocal it closes no popup itself after resolving, and its
// message is held back until the refresh has begun.
void CloudSaveComparisonPopup::KeepCloud(const std::string& source) {
    const Shared<CloudSaveConflictResolver> resolver = CloudSave::conflictResolver();
    if (!resolver) {
        Navigation::ClosePopup();
        return;
    }
    resolver->ResolveToTheirs();
    // The delayed call captures nothing, so it works even if the popups are gone half a second
    // later.
    Timer::ExecuteWithDelay(SLIDEIN_DELAY, [] { QueueCloudSaveMessage("CLOUDSAVE_SLIDEIN_CONFLICT_RESOLVED_CLOUD"); });
    ReportResolution(source, "UsingTheirs");
}

}  // namespace zemlin
