/*
 * Declares the cell that shows one award at a time and is bound again through InitCell whenever it
 * takes on another. The private Setup methods read the award and the state cached by that call, so
 * none of them may run before it. The static functions work from their arguments alone and hold
 * the rules by which state, markers and backgrounds are chosen. The other members are the cell's
 * widgets, which the code mostly checks for null before it uses them, and the names, colours and
 * sound settings of its look.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ClipPlayer;
class Label;
class SoundClip;
class Sprite;
class Slider;
class Widget;
}  // namespace engine

namespace zemlin {

class Award;
class AwardCollectibleHelper;
class AwardTierHelper;
class AwardsScreen;
class Layout;

/// The cell of an award that is still open, or whose last tier was just collected, on the awards screen: its goal,
/// its tier markers, the progress towards the active tier and its reward, and the button that collects it or logs the
/// player in to the social network that it needs.
class AwardCellHelper : public Component {
public:
    static void Describe(TypeBuilder<AwardCellHelper>& type);

    // The two preview states exist for the time right after a collect: PreviewInProgress when a
    // further tier is open, PreviewFinished when the award is done. Without the preview mark the
    // same award is InProgress or Finished.
    ENGINE_NESTED_ENUM(AwardCellState, NotSet = 0, SocialNetworksLocked = 1, PreviewInProgress = 2, InProgress = 3,
                       Collectible = 4, PreviewFinished = 5, Finished = 6);

    // The label markup that colours the sentence around the goal.
    static constexpr std::string_view AWARD_IN_PROGRESS_DESCRIPTION_HEX_COLOR = "[2486BB]";
    // Colours the goal's number inside the sentence. The markup colours recur below as channel
    // values: 00, 4A, 7D is 0, 74, 125, the active title's colour, so a change to one may call for
    // the other.
    static constexpr std::string_view AWARD_IN_PROGRESS_VALUE_HEX_COLOR = "[004A7D]";
    static constexpr std::string_view AWARD_COMPLETE_DESCRIPTION_HEX_COLOR = "[549133]";
    static constexpr std::string_view AWARD_COMPLETE_VALUE_HEX_COLOR = "[015A01]";
    // Closes one colour run; SetupDescription passes it once for each colour that it opens.
    static constexpr std::string_view END_COLOR_SYMBOL = "[-]";
    static constexpr std::string_view DIAMOND_TIER_ITEM_BACKGROUND_SPRITE_NAME = "icon_diamond_award_bg";
    static constexpr std::string_view COLLECTIBLE_DIAMOND_TIER_ITEM_BACKGROUND_SPRITE_NAME =
        "icon_diamond_award_collect_bg";
    static constexpr std::string_view COMPLETED_GOAL_ICON_BACKGROUND_SPRITE_NAME = "icon_award_bg_completed";
    static constexpr std::string_view COLLECTIBLE_GOAL_ICON_BACKGROUND_SPRITE_NAME = "icon_award_collect_bg";
    static constexpr std::string_view IN_PROGRESS_GOAL_ICON_BACKGROUND_SPRITE_NAME = "icon_award_bg";

    static constexpr Color32 COMPLETED_TITLE_TEXT_COLOR{1, 90, 1, 255};
    static constexpr Color32 ACTIVE_TITLE_TEXT_COLOR{0, 74, 125, 255};
    static constexpr Color32 ACTIVE_TITLE_TEXT_SHADOW_COLOR{229, 234, 238, 255};
    static constexpr Color32 COMPLETED_TITLE_TEXT_SHADOW_COLOR{232, 248, 228, 255};
    // The three segment backgrounds have an alpha of 180 out of 255, about 71 percent, so what
    // lies behind the cell shows through.
    static constexpr Color32 COLLECTIBLE_SEGMENT_BACKGROUND_COLOR{142, 206, 242, 180};
    static constexpr Color32 PROGRESS_SEGMENT_BACKGROUND_COLOR{170, 190, 204, 180};
    static constexpr Color32 COMPLETE_SEGMENT_BACKGROUND_COLOR{146, 231, 127, 180};
    static constexpr Color32 REWARD_BIG_BACKGROUND_FINISHED_COLOR{90, 124, 90, 255};
    static constexpr Color32 REWARD_BIG_BACKGROUND_IN_PROGRESS_COLOR{99, 116, 128, 255};
    static constexpr Color32 REWARD_BIG_BACKGROUND_COLLECTIBLE_COLOR{91, 116, 134, 255};
    // White with no opacity. The flash fades to opaque white and back, so only its alpha changes.
    static constexpr Color32 EFFECT_INITIAL_COLOR{255, 255, 255, 0};
    static constexpr Color32 MYSTERYBOX_BACKGROUND_PROGRESS_COLOR{36, 134, 187, 255};
    static constexpr Color32 MYSTERYBOX_BACKGROUND_FINISHED_COLOR{84, 145, 51, 255};

    void InitCell(Shared<Award> award, AwardsScreen* screen);
    void CollectRewardClicked();
    void FacebookLoginClicked();

    /// The cell's look for the award's saved state, its preview and the player's connection.
    static AwardCellState GetCellState(const Award& award, bool isConnectedToFacebook);
    /// The tier marker whose animation a preview plays: 1 for gold, 2 or 3 for diamond, 0 otherwise.
    static int GetNbToAnimate(const Award& award);
    /// The marker shown as the next to complete.
    static int GetTierNumberToEnable(const Award& award);
    // The returned view points at one of the constants above, so it stays valid for the whole run.
    static std::string_view FindBackgroundToUse(AwardCellState state, bool isDiamondTier, bool forMainIcon);

    // The state as of the last InitCell; it does not follow later changes to the award.
    AwardCellState currentCellState() const { return _currentCellState; }

    // Ordered by tier, lowest first, since SetupCellContent picks the name at the tier's value
    // minus one.
    std::vector<std::string> _mainTierGoalSpriteNames = {"icon_bronze_can", "icon_silver_can", "icon_gold_can",
                                                         "icon_diamond_can"};
    // The order matters: SetupGoalIcons takes the first name for one award and the second for
    // another, and uses neither if there are fewer than two.
    std::vector<std::string> _mysteryBoxIconNames = {"icon_small_mysteryBox", "icon_small_superMysteryBox"};
    float soundVolume = 0.1f;
    float soundPitch = 1.0f;

protected:
    void WhenDisabled() override;

private:
    void SetupCellStructure();
    void SetupCellContent();
    void SetupCellColors();
    void SetupDescription();
    void SetupGoalIcons(bool isDiamondTier, bool animateStars);
    void SetupTierMarkers();
    void SetFBLoginButtonToNormalState();
    void SetFBLoginButtonToConnectingState();
    void PlayPreviewAnimation();
    Routine AnimateChangingOfTierSprite(Ref<Sprite> effect, Ref<AwardTierHelper> marker);
    Routine AnimateEffectColor(Ref<Sprite> effect, Color from, Color to, float speed);

    Shared<Award> _currentAward;
    // A plain pointer that the cell does not own. It may be null, in which case a login click just
    // changes the button's look.
    AwardsScreen* _awardsScreen = nullptr;
    // Taken once by InitCell together with the three flags below, so that all steps of a bind
    // agree on the same state.
    AwardCellState _currentCellState = AwardCellState::NotSet;
    bool _enablePreview = false;
    bool _isConnectedToFacebook = false;
    bool _hasManyTiers = false;
    // Progress of the running fade, from 0 to 1 and slightly past it on the last step.
    float _animationLerpFactor = 0;

    Ref<AwardCollectibleHelper> _mainGoalElementsHelper;
    Ref<Sprite> _mainGoalIcon;  ///< The award's own picture, over the item of its tier.
    // Four places by default; an empty one is skipped.
    std::vector<Ref<AwardCollectibleHelper>> _goalIcons = std::vector<Ref<AwardCollectibleHelper>>(4);
    // Indexed by tier from 0. The preview of a finished diamond award reaches index 3, so all four
    // places are needed.
    std::vector<Ref<AwardTierHelper>> _tierIconHelpers = std::vector<Ref<AwardTierHelper>>(4);
    // The single marker, shown in place of the row when the award does not have several tiers.
    Ref<AwardTierHelper> _notTieredParent;
    // The flash for the row of tier markers; the sprite below does the same for the single marker.
    Ref<Sprite> _tierEffectSprite;
    Ref<Sprite> _noTierEffectSprite;
    Ref<SceneObject> _expandedParent;
    Ref<SceneObject> _tierIconsParent;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<SceneObject> _goalIconsParent;
    Ref<Sprite> _cellBackground;
    Ref<SceneObject> _progressBarParent;
    Ref<Slider> _progressBar;
    Ref<SceneObject> _progressBarFill;
    Ref<Label> _progressText;
    Ref<Label> _previewCompletedLabel;
    Ref<SceneObject> _rewardParent;
    Ref<Layout> _rewardLayout;
    Ref<Label> _rewardAmount;
    Ref<Sprite> _rewardBigBackground;
    Ref<Sprite> _progressIconsBackground;
    Ref<SceneObject> _collectButton;
    Ref<Label> _collectButtonLabel;
    Ref<Sprite> _sticker;
    Ref<SceneObject> _newStickerIcon;
    Ref<SceneObject> _collectStickerIcon;
    Ref<SceneObject> _socialLock;
    Ref<SceneObject> _loginButton;
    Ref<Sprite> _loginButtonFill;
    Ref<SceneObject> _loginContents;
    Ref<Label> _loginLabel;
    Ref<Layout> _loginLayout;
    Ref<SceneObject> _connectingContents;
    Ref<Label> _connectingLabel;
    Ref<Layout> _connectingLayout;
    Ref<Sprite> _mysteryBoxIcon;
    Ref<Sprite> _mysteryBoxArrowBackground;
    Ref<ClipPlayer> _wiggleAnimation;
    Ref<SoundClip> _tierUnlockSound;
};

}  // namespace zemlin
