/*
 * Fills one row from a payload: text, icon, colours and marks first, then the sizes, and last the
 * left offset of the content. SetupCell does all of this and can run again on the same cell, since
 * it sets both the shown and the hidden case of each mark. The argument-free SetAs methods go
 * through SetAs, which builds a payload from a sample figure and passes it to the same SetupCell,
 * so a preview takes the path of a real row.
 */
#include "ui/popups/cloudsave/CloudSaveProgressCell.h"

#include "cloud/CloudSaveDecorator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/time/CDateTime.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/Layout.h"
#include "ui/popups/cloudsave/CloudSavePopupSteps.h"

namespace zemlin {

ENGINE_REGISTER(CloudSaveProgressCell);

namespace {

constexpr float BACKGROUND_ALPHA = 0.4f;

// Called after the row changes size, so that a part anchored to it takes up the new size before
// the content is aligned again.
void Reanchor(const Ref<Widget>& widget) {
    if (widget) {
        widget->UpdateAnchors();
    }
}

}  // namespace

void CloudSaveProgressCell::Describe(TypeBuilder<CloudSaveProgressCell>& type) {
    type.Base<Component>()
        .Field("_background", &CloudSaveProgressCell::_background)
        .Field("_icon", &CloudSaveProgressCell::_icon)
        .Field("_improvementIcon", &CloudSaveProgressCell::_improvementIcon)
        .Field("_label", &CloudSaveProgressCell::_label)
        .Field("_contentLayout", &CloudSaveProgressCell::_contentLayout)
        .Field("_iconFitter", &CloudSaveProgressCell::_iconFitter)
        .Handler("SetAsMultiplier", &CloudSaveProgressCell::SetAsMultiplier)
        .Handler("SetAsHighscore", &CloudSaveProgressCell::SetAsHighscore)
        .Handler("SetAsKeys", &CloudSaveProgressCell::SetAsKeys)
        .Handler("SetAsUpgrades", &CloudSaveProgressCell::SetAsUpgrades)
        .Handler("SetAsAwards", &CloudSaveProgressCell::SetAsAwards)
        .Handler("SetAsCharacters", &CloudSaveProgressCell::SetAsCharacters)
        .Handler("SetAsBoards", &CloudSaveProgressCell::SetAsBoards)
        .Handler("SetAsOutfits", &CloudSaveProgressCell::SetAsOutfits)
        .Handler("SetAsBoardThemes", &CloudSaveProgressCell::SetAsBoardThemes)
        .Handler("SetAsLastModifiedTime", &CloudSaveProgressCell::SetAsLastModifiedTime);
}

void CloudSaveProgressCell::SetupCell(const CloudSaveProgressCellPayload& payload) {
    SetText(_label, payload.text);
    if (_icon) {
        _icon->SetSpriteName(payload.iconName);
    }
    // The fitter runs after the sprite name is set, because the fit depends on the sprite now
    // shown.
    if (_iconFitter) {
        _iconFitter->FitNow();
    }
    SetShown(_improvementIcon, payload.isImprovement);
    Paint(_label, payload.isImprovement ? &ColorData::grape : &ColorData::white, &ColorData::royale);
    SetShown(_background, payload.showBackground);
    Paint(_background, &ColorData::boston, BACKGROUND_ALPHA);
    // Aligned once the text, icon and improvement mark are final, as these decide how much room
    // the content takes. This pass also serves rows that keep the template's size, for which both
    // blocks below are skipped.
    Align(_contentLayout);

    // The row is the widget on the cell's own object. A width or height of 0 or less leaves the
    // template's value, and each is judged alone: width 0 with height 36 changes the height and
    // nothing else.
    const Ref<Widget> row = Owner().Get<Widget>();
    if (row && payload.backgroundWidth > 0) {
        row->SetWidth(payload.backgroundWidth);
        Reanchor(_background);
        Align(_contentLayout);
    }
    if (row && payload.backgroundHeight > 0) {
        row->SetHeight(payload.backgroundHeight);
        Reanchor(_background);
        Align(_contentLayout);
    }
    // Unlike the sizes, an offset of 0 is applied too, so a payload that leaves it out puts the
    // content's left anchor at 0 rather than keeping the template's. It comes last, after the row
    // has its final width.
    if (const Ref<Widget> content = _contentLayout ? _contentLayout->Owner().Get<Widget>() : Ref<Widget>()) {
        content->SetAnchorOffset(Edge::Left, payload.contentLeftOffset);
        content->UpdateAnchors();
    }
}

// The payload's other members keep their defaults, so a preview shows no improvement mark and no
// background, and keeps the template's size. The modified time is shown as the present moment, and
// `sample` is ignored for it.
void CloudSaveProgressCell::SetAs(CloudSaveComparisonElement element, float sample) {
    SetupCell({.iconName = CloudSaveDecorator::GetIconName(element),
               .text = element == CloudSaveComparisonElement::LastModifiedTime
                           ? CloudSaveDecorator::FormatDateTime(CDateTime::UtcNow())
                           : CloudSaveDecorator::FormatValueWithTitle(element, sample)});
}

void CloudSaveProgressCell::SetAsMultiplier() {
    SetAs(CloudSaveComparisonElement::Multiplier, 1);
}

void CloudSaveProgressCell::SetAsHighscore() {
    SetAs(CloudSaveComparisonElement::Highscore, 100000);
}

void CloudSaveProgressCell::SetAsKeys() {
    SetAs(CloudSaveComparisonElement::Keys, 5);
}

void CloudSaveProgressCell::SetAsUpgrades() {
    SetAs(CloudSaveComparisonElement::Upgrades, 3);
}

void CloudSaveProgressCell::SetAsAwards() {
    SetAs(CloudSaveComparisonElement::Awards, 1);
}

void CloudSaveProgressCell::SetAsCharacters() {
    SetAs(CloudSaveComparisonElement::Characters, 1);
}

void CloudSaveProgressCell::SetAsBoards() {
    SetAs(CloudSaveComparisonElement::Boards, 1);
}

void CloudSaveProgressCell::SetAsOutfits() {
    SetAs(CloudSaveComparisonElement::Outfits, 1);
}

void CloudSaveProgressCell::SetAsBoardThemes() {
    SetAs(CloudSaveComparisonElement::BoardThemes, 1);
}

void CloudSaveProgressCell::SetAsLastModifiedTime() {
    SetAs(CloudSaveComparisonElement::LastModifiedTime, 0);
}

}  // namespace zemlin
