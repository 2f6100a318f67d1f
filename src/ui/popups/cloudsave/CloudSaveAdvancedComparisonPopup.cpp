/*
 * Shows a save conflict as a table, with the local save's values beside the online ones. Show
 * takes the conflict resolver from CloudSave, empties the layout, and turns each compared item
 * into a payload that AddRow hands to a fresh copy of the row prefab. The row then writes and
 * paints itself. Once the rows are in, the layout is aligned and the banner of the recommended
 * side is shown.
 */
#include "ui/popups/cloudsave/CloudSaveAdvancedComparisonPopup.h"

#include "cloud/CloudSave.h"
#include "cloud/CloudSaveDecorator.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/popups/cloudsave/CloudSavePopupSteps.h"

namespace zemlin {

ENGINE_REGISTER(CloudSaveAdvancedComparisonRow);
ENGINE_REGISTER(CloudSaveAdvancedComparisonPopup);

namespace {

// The row strips use the same colour as the header background, at this lower opacity.
constexpr float ROW_BACKGROUND_ALPHA = 0.4f;
/// Units right and down that the better figure's shadow falls: about a third of the figures' strokes, so that it
/// reads as depth under the pale figure. As far as a whole stroke (the outline of the labels' number style) and it
/// stands apart as a second figure.
constexpr Vec2 IMPROVEMENT_SHADOW{1, 1};

using Element = CloudSaveComparisonElement;
using RowPayload = CloudSaveAdvancedComparisonRow::CloudSaveComparisonRowPayload;

// Both branches set effect and colour in full, so a label that was marked as better loses the
// shadow when it is painted again as ordinary.
void PaintValue(const Ref<Label>& value, bool improvement) {
    if (!value) {
        return;
    }
    value->SetEffect(improvement ? TextEffect::Shadow : TextEffect::None);
    if (improvement) {
        value->SetEffectDistance(IMPROVEMENT_SHADOW);
        Paint(value, &ColorData::grape, &ColorData::royale);
    } else {
        Paint(value, &ColorData::midnight);
    }
}

}  // namespace

void CloudSaveAdvancedComparisonRow::Describe(TypeBuilder<CloudSaveAdvancedComparisonRow>& type) {
    type.Base<Component>()
        .Field("_name", &CloudSaveAdvancedComparisonRow::_name)
        .Field("_localValue", &CloudSaveAdvancedComparisonRow::_localValue)
        .Field("_onlineValue", &CloudSaveAdvancedComparisonRow::_onlineValue)
        .Field("_background", &CloudSaveAdvancedComparisonRow::_background);
}

void CloudSaveAdvancedComparisonRow::SetupRow(const CloudSaveComparisonRowPayload& payload) {
    SetText(_name, payload.name);
    SetText(_localValue, payload.localValue);
    SetText(_onlineValue, payload.onlineValue);
    // The two sides are marked independently of each other, so a row can highlight one value, both
    // or neither, as the payload says.
    PaintValue(_localValue, payload.isLocalImprovement);
    PaintValue(_onlineValue, payload.isOnlineImprovement);
    SetShown(_background, payload.showBackground);
    Paint(_background, &ColorData::smurf, ROW_BACKGROUND_ALPHA);
}

void CloudSaveAdvancedComparisonPopup::Describe(TypeBuilder<CloudSaveAdvancedComparisonPopup>& type) {
    type.Base<UIPopup>()
        .Field("_localHeadline", &CloudSaveAdvancedComparisonPopup::_localHeadline)
        .Field("_onlineHeadline", &CloudSaveAdvancedComparisonPopup::_onlineHeadline)
        .Field("_headerBackground", &CloudSaveAdvancedComparisonPopup::_headerBackground)
        .Field("_contentBackground", &CloudSaveAdvancedComparisonPopup::_contentBackground)
        .Field("_localBannerBackground", &CloudSaveAdvancedComparisonPopup::_localBannerBackground)
        .Field("_onlineBannerBackground", &CloudSaveAdvancedComparisonPopup::_onlineBannerBackground)
        .Field("_comparisonRowPrefab", &CloudSaveAdvancedComparisonPopup::_comparisonRowPrefab)
        .Field("_rowLayout", &CloudSaveAdvancedComparisonPopup::_rowLayout);
}

// Sets what does not depend on the conflict. Both banners get the same green here, and Show later
// decides which of them is visible.
void CloudSaveAdvancedComparisonPopup::Init() {
    for (const Ref<Label>& headline : {_localHeadline, _onlineHeadline}) {
        Paint(headline, &ColorData::white, &ColorData::royale);
    }
    Paint(_headerBackground, &ColorData::smurf);
    Paint(_contentBackground, &ColorData::sky);
    Paint(_localBannerBackground, &ColorData::grass);
    Paint(_onlineBannerBackground, &ColorData::grass);
    SetText(_localHeadline, Strings::Get("CLOUDSAVE_ADVANCED_LOCAL_HEADER"));
    SetText(_onlineHeadline, Strings::Get("CLOUDSAVE_ADVANCED_CLOUD_HEADER"));
}

void CloudSaveAdvancedComparisonPopup::Show() {
    const Shared<CloudSaveConflictResolver> resolver = CloudSave::conflictResolver();
    // Without a resolver there is nothing to compare; the return comes before the clearing, so
    // rows and banners stay as they were.
    if (!resolver) {
        return;
    }
    // Rows are added afresh at each showing, so the old ones have to go first or the table would
    // grow each time.
    ClearLayout(_rowLayout);
    AddRow({.name = CloudSaveDecorator::GetName(Element::DeviceSource),
            .localValue = resolver->sourceMine().value_or(""),
            .onlineValue = resolver->sourceTheirs().value_or("")});
    AddRow({.name = CloudSaveDecorator::GetName(Element::LastModifiedTime),
            .localValue = CloudSaveDecorator::FormatDateTime(resolver->lastModifiedMine()),
            .onlineValue = CloudSaveDecorator::FormatDateTime(resolver->lastModifiedTheirs()),
            .showBackground = true});
    // Starts unshaded because the time row above is shaded. With three compared rows the whole
    // table runs plain, shaded, plain, shaded, plain.
    bool background = false;
    for (const CloudSaveComparisonRow& row : resolver->GetComparisonRows()) {
        AddRow({.name = CloudSaveDecorator::GetName(row.id),
                .localValue = CloudSaveDecorator::FormatValue(row.id, row.localValue),
                .onlineValue = CloudSaveDecorator::FormatValue(row.id, row.onlineValue),
                .showBackground = background,
                .isLocalImprovement = row.isLocalImprovement,
                .isOnlineImprovement = row.isOnlineImprovement});
        background = !background;
    }
    Align(_rowLayout);
    // Each banner is tested against its own side, so a recommendation that is neither Theirs nor
    // Mine hides both.
    SetShown(_onlineBannerBackground, resolver->recommendation() == CloudSaveRecommendation::Theirs);
    SetShown(_localBannerBackground, resolver->recommendation() == CloudSaveRecommendation::Mine);
}

// Adds one row under the layout's node, or none if the prefab or the layout is unset. Placing it
// is left to the Align call in Show, which runs once after the last row.
void CloudSaveAdvancedComparisonPopup::AddRow(const RowPayload& payload) {
    if (!_comparisonRowPrefab || !_rowLayout) {
        return;
    }
    const Ref<CloudSaveAdvancedComparisonRow> row =
        Instantiate(_comparisonRowPrefab, Ref<Transform>(&_rowLayout->Node()));
    // Switched on explicitly, so the row does not depend on whether the prefab itself is stored
    // active.
    row->Owner().SetActive(true);
    row->SetupRow(payload);
}

}  // namespace zemlin
