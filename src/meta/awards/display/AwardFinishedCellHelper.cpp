/*
 * Fills the cell of a finished award in three steps: which description is visible, what it
 * contains, and its colours. The goals are shown either as one formatted sentence or as a row of
 * icons, and the award's `hasDescription` decides which in both the structure and the content
 * step. The steps read the award kept by `InitCell()`, so that has to come first.
 */
#include "meta/awards/display/AwardFinishedCellHelper.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "meta/awards/Award.h"
#include "ui/menus/awards/AwardIcon.h"

namespace zemlin {

ENGINE_REGISTER(AwardFinishedCellHelper);

void AwardFinishedCellHelper::Describe(TypeBuilder<AwardFinishedCellHelper>& type) {
    type.Base<Component>()
        .Field("_missionTitle", &AwardFinishedCellHelper::_missionTitle)
        .Field("_missionTextDescription", &AwardFinishedCellHelper::_missionTextDescription)
        .Field("_missionIconsDescriptionParent", &AwardFinishedCellHelper::_missionIconsDescriptionParent)
        .Field("_cellBackground", &AwardFinishedCellHelper::_cellBackground)
        .Field("_mainGoalElementsHelper", &AwardFinishedCellHelper::_mainGoalElementsHelper)
        .Field("_mainGoalIcon", &AwardFinishedCellHelper::_mainGoalIcon)
        .Field("_mysteryBoxIcon", &AwardFinishedCellHelper::_mysteryBoxIcon)
        .Field("_goalIcons", &AwardFinishedCellHelper::_goalIcons)
        .Field("_mysteryBoxIconNames", &AwardFinishedCellHelper::_mysteryBoxIconNames);
}

// With no award given and none kept, the first two steps return early and only the colours are
// applied.
void AwardFinishedCellHelper::InitCell(Shared<Award> award) {
    if (award) {
        _currentAward = std::move(award);
    }
    SetupCellStructure();
    SetupCellContent();
    SetupCellColors();
}

void AwardFinishedCellHelper::SetupCellStructure() {
    if (!_currentAward) {
        return;
    }
    // The sentence and the icon row exclude each other, so a cell that is used again for another
    // award shows just one of them.
    const bool described = _currentAward->awardsData().hasDescription;
    if (_missionTextDescription) {
        _missionTextDescription->Owner().SetActive(described);
    }
    if (_missionIconsDescriptionParent) {
        _missionIconsDescriptionParent->SetActive(!described);
    }
}

void AwardFinishedCellHelper::SetupCellContent() {
    if (!_currentAward) {
        return;
    }
    const AwardStaticData& data = _currentAward->awardsData();
    if (_missionTitle) {
        _missionTitle->SetText(Strings::Get(data.title));
    }
    if (_mainGoalElementsHelper) {
        // Glitter and the completed mark are on but animation is off, so the stars stay still and
        // the glow is hidden.
        _mainGoalElementsHelper->SetupAwardCollectible(COMPLETED_ITEM_BACKGROUND_SPRITE_NAME, COMPLETED_ITEM_ICON, true,
                                                       true, false);
    }
    if (_mainGoalIcon) {
        _mainGoalIcon->SetSpriteName(AwardIconName(data.id));
    }
    const Award::Goals* goals = _currentAward->goals();
    // The title and main picture are already set by now; an award without goals merely keeps the
    // description it had.
    if (!goals || goals->empty()) {
        return;
    }
    if (!data.hasDescription) {
        // Bounded by both lists: with six goals and four icons the first four goals are shown.
        // With fewer goals than icons, the surplus icons are not touched.
        for (std::size_t i = 0; i < goals->size() && i < _goalIcons.size(); ++i) {
            if (_goalIcons[i]) {
                _goalIcons[i]->SetupAwardCollectible(COMPLETED_GOAL_ICON_BACKGROUND_SPRITE_NAME, (*goals)[i]->iconName,
                                                     false, true, false);
            }
        }
        // Index 1 is also what any unrelated award gets, so the test of the ids below is what
        // keeps the box sprite from changing for those. The size is checked because the list of
        // names is a described field and may not hold two.
        const std::size_t box = data.id == AwardId::COLLECT_OLD_TROPHY_ITEMS_MB ? 0 : 1;
        if (_mysteryBoxIcon && box < _mysteryBoxIconNames.size() &&
            (data.id == AwardId::COLLECT_OLD_TROPHY_ITEMS_MB || data.id == AwardId::COLLECT_OLD_TROPHY_ITEMS_SMB)) {
            _mysteryBoxIcon->SetSpriteName(_mysteryBoxIconNames[box]);
        }
        return;
    }
    // Only the first goal supplies the number in the sentence.
    const int goal = goals->front()->goal;
    // The separate text for a single item is used only when the award has one and the goal is
    // exactly 1.
    const std::string& key =
        data.hasAnotherDescriptionForOneItemGoal && goal == 1 ? data.descriptionForOneItemGoal : data.description;
    if (_missionTextDescription) {
        // The order of the arguments must match the placeholders of the text. For a goal of 25
        // they are [549133], [-], [015A01], 25, [-], [549133], [-].
        _missionTextDescription->SetText(Format(
            Strings::Get(key), AWARD_COMPLETE_DESCRIPTION_HEX_COLOR, END_COLOR_SYMBOL, AWARD_COMPLETE_VALUE_HEX_COLOR,
            goal, END_COLOR_SYMBOL, AWARD_COMPLETE_DESCRIPTION_HEX_COLOR, END_COLOR_SYMBOL));
    }
}

void AwardFinishedCellHelper::SetupCellColors() {
    if (_missionTextDescription) {
        // The sentence gets its greens from the markup inserted by `SetupCellContent()`, not from
        // the label's colour.
        _missionTextDescription->SetColor(Color::WHITE);
    }
    if (_cellBackground) {
        _cellBackground->SetColor(COMPLETE_SEGMENT_BACKGROUND_COLOR.ToColor());
    }
    if (_missionTitle) {
        _missionTitle->SetColor(COMPLETED_TITLE_TEXT_COLOR.ToColor());
        _missionTitle->SetEffectColor(COMPLETED_TITLE_TEXT_SHADOW_COLOR.ToColor());
    }
}

// The same background serves every icon, so the argument is ignored.
std::string_view AwardFinishedCellHelper::FindBackgroundToUse(const AwardCollectibleHelper& /*mainGoalIcon*/) {
    return COMPLETED_ITEM_BACKGROUND_SPRITE_NAME;
}

}  // namespace zemlin
