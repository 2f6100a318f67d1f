#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/BoardAbility.h"
#include "presentation/character/CharacterRendering.h"

namespace engine {
class ClipPlayer;
class MotionClip;
}  // namespace engine

namespace zemlin {

/// The paired clips of a board: for each move a clip for the runner's body and a matching one for the board,
/// optionally in place of those for a given ability. Installing them adds the clips to both players and writes the
/// runner's clip names into the current name sets, so that the runner's handlers play board moves.
class HoverboardRendering : public Component {
public:
    struct AnimationPair {
        static void Describe(TypeBuilder<AnimationPair>& type);

        Ref<MotionClip> characterAnimationClip;  ///< Required.
        Ref<MotionClip> hoverboardAnimationClip;
    };

    /// The same pair by clip names. No list uses it.
    struct AnimationStringPair {
        static void Describe(TypeBuilder<AnimationStringPair>& type);

        std::string characterAnimation;
        std::string hoverboardAnimation;
    };

    using Pairs = std::vector<AnimationPair>;

    /// Pairs that stand in for the board's own where the board has the ability.
    struct AbilityAnimationList {
        static void Describe(TypeBuilder<AbilityAnimationList>& type);

        BoardAbility ability = BoardAbility::None;
        bool prio = false;  ///< With two lists or more, only a prioritised list is chosen for its ability.
        Ref<MotionClip> defaultHoverboardAnimation;
        Pairs runAnimations;
        Pairs landAnimations;
        Pairs jumpAnimations;
        Pairs hangtimeAnimations;
        Pairs rollAnimations;
        Pairs dodgeLeftAnimations;
        Pairs dodgeRightAnimations;
        Pairs grindAnimations;
        Pairs grindLandAnimations;
        Pairs getOnBoardAnimations;
    };

    static void Describe(TypeBuilder<HoverboardRendering>& type);

    /// Installs the pairs for a board with these abilities. Where this board has no pairs for a move, those of
    /// `defaults` serve; `addedClips` holds the clips that the runner's player has been given already.
    void Initialize(Ref<ClipPlayer> characterAnimation, Ref<ClipPlayer> hoverboardAnimation,
                    const AbilityAnimationList& defaults, std::vector<Ref<MotionClip>>& addedClips,
                    const std::vector<BoardAbility>& abilities);
    /// The same, into the given name sets.
    void Initialize(CharacterRendering::Animations& names, Ref<ClipPlayer> characterAnimation,
                    Ref<ClipPlayer> hoverboardAnimation, const AbilityAnimationList& defaults,
                    std::vector<Ref<MotionClip>>& addedClips, const std::vector<BoardAbility>& abilities);
    /// The runner's clip names of the chosen pairs: the ability's where it has any, else the fallback.
    static std::vector<std::string> GetNamesAddAnimationClips(const Pairs* abilityPairs, const Pairs& fallbackPairs,
                                                              const Ref<ClipPlayer>& characterAnimation,
                                                              const Ref<ClipPlayer>& hoverboardAnimation,
                                                              std::vector<Ref<MotionClip>>& addedClips);
    /// Adds a clip under its own name, once for those counted in `addedClips` where it is given.
    static void AddClipsToAnimationComp(const Ref<ClipPlayer>& animation, const Ref<MotionClip>& clip,
                                        std::vector<Ref<MotionClip>>* addedClips);

    /// Of the ability lists, the one that stands in for the board's own pairs; none when none does.
    const AbilityAnimationList* ChooseAbilityList(const std::vector<BoardAbility>& abilities) const;

    Ref<MotionClip> defaultHoverboardAnimation;
    Pairs runAnimations;
    Pairs landAnimations;
    Pairs jumpAnimations;
    Pairs hangtimeAnimations;
    Pairs rollAnimations;
    Pairs dodgeLeftAnimations;
    Pairs dodgeRightAnimations;
    Pairs grindAnimations;
    Pairs grindLandAnimations;
    Pairs getOnBoardAnimations;
    std::vector<AbilityAnimationList> abilityAnimationLists;
    bool hasInitializedAnimationSounds = false;
};

}  // namespace zemlin
