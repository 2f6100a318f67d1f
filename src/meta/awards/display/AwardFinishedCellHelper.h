#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/UsingEngine.h"
#include "meta/awards/display/AwardCollectibleHelper.h"

namespace zemlin {

class Award;

/// The cell of an award whose every tier is done, on the awards screen.
class AwardFinishedCellHelper : public Component {
public:
    static void Describe(TypeBuilder<AwardFinishedCellHelper>& type);

    // The label markup that colours the sentence around the goal.
    static constexpr std::string_view AWARD_COMPLETE_DESCRIPTION_HEX_COLOR = "[549133]";
    static constexpr std::string_view AWARD_COMPLETE_VALUE_HEX_COLOR = "[015A01]";
    static constexpr std::string_view END_COLOR_SYMBOL = "[-]";
    static constexpr std::string_view COMPLETED_ITEM_BACKGROUND_SPRITE_NAME = "icon_award_bg_completed";
    static constexpr std::string_view COMPLETED_GOAL_ICON_BACKGROUND_SPRITE_NAME = "icon_award_bg_completed";
    static constexpr std::string_view COMPLETED_ITEM_ICON = "icon_diamond_can";

    static constexpr Color32 COMPLETED_TITLE_TEXT_COLOR{1, 90, 1, 255};
    static constexpr Color32 COMPLETED_TITLE_TEXT_SHADOW_COLOR{232, 248, 228, 255};
    static constexpr Color32 COMPLETE_SEGMENT_BACKGROUND_COLOR{146, 231, 127, 180};

    /// Keeps the award it had when given none.
    void InitCell(Shared<Award> award);
    void SetupCellStructure();
    void SetupCellContent();
    void SetupCellColors();
    static std::string_view FindBackgroundToUse(const AwardCollectibleHelper& mainGoalIcon);

    Ref<Label> _missionTitle;
    Ref<Label> _missionTextDescription;
    Ref<SceneObject> _missionIconsDescriptionParent;
    Ref<Sprite> _cellBackground;
    Ref<AwardCollectibleHelper> _mainGoalElementsHelper;
    Ref<Sprite> _mainGoalIcon;  ///< The award's own picture, over the diamond item.
    Ref<Sprite> _mysteryBoxIcon;
    std::vector<Ref<AwardCollectibleHelper>> _goalIcons = std::vector<Ref<AwardCollectibleHelper>>(4);
    std::vector<std::string> _mysteryBoxIconNames = {"icon_small_mysteryBox", "icon_small_superMysteryBox"};
    Shared<Award> _currentAward;
};

}  // namespace zemlin
