/*
 * Fills one side of the comparison from a payload and forwards its button. Setup stores the
 * payload, dresses the banner, icon and button, then makes one cell from the prefab for each
 * entry. The stored payload is what lets ButtonClicked reach the caller's callback later.
 */
#include "ui/popups/cloudsave/CloudSaveConflictBlock.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/Layout.h"
#include "ui/popups/cloudsave/CloudSavePopupSteps.h"

namespace zemlin {

ENGINE_REGISTER(CloudSaveConflictBlock);

void CloudSaveConflictBlock::Describe(TypeBuilder<CloudSaveConflictBlock>& type) {
    type.Base<Component>()
        .Field("_cellPrefab", &CloudSaveConflictBlock::_cellPrefab)
        .Field("_banner", &CloudSaveConflictBlock::_banner)
        .Field("_topIconFitter", &CloudSaveConflictBlock::_topIconFitter)
        .Field("_topIcon", &CloudSaveConflictBlock::_topIcon)
        .Field("_bannerTopLabel", &CloudSaveConflictBlock::_bannerTopLabel)
        .Field("_bannerBottomLabel", &CloudSaveConflictBlock::_bannerBottomLabel)
        .Field("_buttonLabel", &CloudSaveConflictBlock::_buttonLabel)
        .Field("_cellLayout", &CloudSaveConflictBlock::_cellLayout)
        .Handler("ButtonClicked", &CloudSaveConflictBlock::ButtonClicked);
}

void CloudSaveConflictBlock::Setup(ConflictBlockPayload payload) {
    _payload = std::move(payload);
    SetText(_bannerTopLabel, Strings::Get("CLOUDSAVE_COMPARISON_LABEL_HEADER"));
    Paint(_bannerTopLabel, &ColorData::glow);
    SetText(_bannerBottomLabel, Strings::Get("CLOUDSAVE_COMPARISON_LABEL_SUBHEADER"));
    Paint(_bannerBottomLabel, &ColorData::sun);
    Paint(_banner, &ColorData::grass);

    if (_topIcon) {
        _topIcon->SetSpriteName(_payload.topSpriteName);
    }
    if (_topIconFitter) {
        // Runs after the sprite name is set, so the fit is made for the new icon.
        _topIconFitter->FitNow();
    }
    SetText(_buttonLabel, _payload.buttonText);
    SetShown(_banner, _payload.isImprovement);

    // Drops the cells of an earlier Setup, so that a second call doesn't add to them.
    ClearLayout(_cellLayout);
    // Without a layout or prefab the block still has its banner and working button, just no
    // figures.
    if (!_cellLayout || !_cellPrefab) {
        return;
    }
    const Ref<Widget> area = _cellLayout->Owner().Get<Widget>();
    int number = 1;
    // Takes each cell by value, because the loop adds display settings that the stored payload
    // should not carry.
    for (CloudSaveProgressCell::CloudSaveProgressCellPayload cell : _payload.cellPayloads) {
        // Counting from 1 shades the odd rows: of three cells, the first and third get a
        // background.
        cell.showBackground = number % 2 == 1;
        cell.backgroundWidth = area ? area->Width() : 0;
        cell.contentLeftOffset = CELL_CONTENT_LEFT_OFFSET;
        const Ref<CloudSaveProgressCell> made = Instantiate(_cellPrefab, Ref<Transform>(&_cellLayout->Node()));
        made->Owner().SetActive(true);
        made->SetupCell(cell);
        ++number;
    }
    // Aligned once, after the last cell is in place.
    _cellLayout->Align();
}

// Does nothing until Setup has supplied a callback.
void CloudSaveConflictBlock::ButtonClicked() {
    if (_payload.onButtonClicked) {
        _payload.onButtonClicked();
    }
}

}  // namespace zemlin
