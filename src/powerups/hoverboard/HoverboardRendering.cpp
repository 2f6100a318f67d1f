/*
 * Installs a board's paired motion clips by walking one table of moves, whose member pointers say
 * which list to read and which of the runner's name sets to write. `Initialize` picks at most one
 * ability list, then for each move takes the first source that has pairs: the ability's, the
 * component's own, or the caller's defaults. Clips go to the two players, and the runner clip
 * names replace the name sets. The caller's `addedClips` carries over between calls, so a runner
 * clip recorded there is not added again. Sounds come last, once per component, from the ability
 * list chosen in that call.
 */
#include "powerups/hoverboard/HoverboardRendering.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneObject.h"
#include "presentation/audio/RunnerAnimPlayer.h"
#include "presentation/character/CharacterRenderingAnimations.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(HoverboardRendering);

namespace {

using Rendering = HoverboardRendering;
using List = HoverboardRendering::AbilityAnimationList;
using Names = CharacterRendering::Animations::Names;

/// A move's pairs, in the component and in an ability list, and the name sets that its runner clips go into. A
/// move without name sets still has its clips added.
struct Move {
    // The component and the ability list are unrelated types that happen to share field names, so
    // each move needs one member pointer for either.
    Rendering::Pairs Rendering::* own;
    Rendering::Pairs List::* list;
    std::vector<Names CharacterRendering::Animations::*> nameSets;
};

// A new move needs a field in both types, a line in `DescribePairLists` and an entry here; without
// the entry its pairs are never installed. Where an entry names several sets, as landing does with
// three, each receives the same names.
const Move MOVES[] = {
    {&Rendering::runAnimations, &List::runAnimations, {&CharacterRendering::Animations::RUN}},
    {&Rendering::landAnimations,
     &List::landAnimations,
     {&CharacterRendering::Animations::LAND, &CharacterRendering::Animations::BIG_LAND,
      &CharacterRendering::Animations::SMALL_LAND}},
    {&Rendering::jumpAnimations,
     &List::jumpAnimations,
     {&CharacterRendering::Animations::JUMP, &CharacterRendering::Animations::SMALL_JUMP}},
    {&Rendering::hangtimeAnimations, &List::hangtimeAnimations, {&CharacterRendering::Animations::HANGTIME}},
    {&Rendering::rollAnimations, &List::rollAnimations, {&CharacterRendering::Animations::ROLL}},
    {&Rendering::dodgeLeftAnimations, &List::dodgeLeftAnimations, {&CharacterRendering::Animations::DODGE_LEFT}},
    {&Rendering::dodgeRightAnimations, &List::dodgeRightAnimations, {&CharacterRendering::Animations::DODGE_RIGHT}},
    {&Rendering::grindAnimations, &List::grindAnimations, {&CharacterRendering::Animations::GRIND}},
    {&Rendering::grindLandAnimations, &List::grindLandAnimations, {}},
    {&Rendering::getOnBoardAnimations, &List::getOnBoardAnimations, {&CharacterRendering::Animations::GET_ON_BOARD}},
};

// Works for both the component and the ability list because it relies only on their fields having
// the same names. A field renamed or added in just one of them stops this from compiling for the
// other.
template <class T>
void DescribePairLists(TypeBuilder<T>& type) {
    type.Field("runAnimations", &T::runAnimations)
        .Field("landAnimations", &T::landAnimations)
        .Field("jumpAnimations", &T::jumpAnimations)
        .Field("hangtimeAnimations", &T::hangtimeAnimations)
        .Field("rollAnimations", &T::rollAnimations)
        .Field("dodgeLeftAnimations", &T::dodgeLeftAnimations)
        .Field("dodgeRightAnimations", &T::dodgeRightAnimations)
        .Field("grindAnimations", &T::grindAnimations)
        .Field("grindLandAnimations", &T::grindLandAnimations)
        .Field("getOnBoardAnimations", &T::getOnBoardAnimations);
}

bool Contains(const std::vector<BoardAbility>& abilities, BoardAbility ability) {
    return std::ranges::find(abilities, ability) != abilities.end();
}

/// A sound of the runner's at a frame of the runner's half of a move's pairs.
struct MoveSound {
    Rendering::Pairs Rendering::* own;
    Rendering::Pairs List::* list;
    int keyFrame;
    AudioClipInfo RunnerAnimPlayer::* sound;
};

// A move may appear more than once, giving its clips several sounds: each jump clip gets `h_kick`
// at key frame 1 and `h_long` at key frame 2, so two jump pairs produce four entries.
const MoveSound MOVE_SOUNDS[] = {
    {&Rendering::jumpAnimations, &List::jumpAnimations, 1, &RunnerAnimPlayer::h_kick},
    {&Rendering::jumpAnimations, &List::jumpAnimations, 2, &RunnerAnimPlayer::h_long},
    {&Rendering::landAnimations, &List::landAnimations, 0, &RunnerAnimPlayer::h_kick},
    {&Rendering::rollAnimations, &List::rollAnimations, 0, &RunnerAnimPlayer::h_roll},
    {&Rendering::rollAnimations, &List::rollAnimations, 4, &RunnerAnimPlayer::h_miniKick},
};

/// Gives the runner's sound player the board's clips, and the kicks and spins of the moves chosen for this board.
void RegisterAnimationSounds(const HoverboardRendering& rendering, const List* chosen) {
    const Ref<CharacterRendering> runner = CharacterRendering::Instance();
    // Inactive children are searched too, so a sound player that is switched off at this moment is
    // still found. With no runner or no player the function leaves without registering anything.
    const Ref<RunnerAnimPlayer> sounds =
        runner ? runner->Owner().GetInChildren<RunnerAnimPlayer>(Inactive::Include) : nullptr;
    if (!sounds) {
        return;
    }
    sounds->InitializeHoverboardClips();
    for (const MoveSound& move : MOVE_SOUNDS) {
        // Both branches are const lvalues of the same type, so the loop walks the stored list
        // itself and makes no copy.
        for (const Rendering::AnimationPair& pair : chosen ? chosen->*move.list : rendering.*move.own) {
            if (!pair.characterAnimationClip) {
                continue;
            }
            KeyFrameAudio entry;
            entry.clip = pair.characterAnimationClip->Name();
            entry.KeyFrame = move.keyFrame;
            entry.Audio = (*sounds).*move.sound;
            sounds->Add(entry);
        }
    }
}

}  // namespace

void HoverboardRendering::AnimationPair::Describe(TypeBuilder<AnimationPair>& type) {
    type.Field("characterAnimationClip", &AnimationPair::characterAnimationClip)
        .Field("hoverboardAnimationClip", &AnimationPair::hoverboardAnimationClip);
}

void HoverboardRendering::AnimationStringPair::Describe(TypeBuilder<AnimationStringPair>& type) {
    type.Field("characterAnimation", &AnimationStringPair::characterAnimation)
        .Field("hoverboardAnimation", &AnimationStringPair::hoverboardAnimation);
}

void HoverboardRendering::AbilityAnimationList::Describe(TypeBuilder<AbilityAnimationList>& type) {
    type.Field("ability", &AbilityAnimationList::ability)
        .Field("prio", &AbilityAnimationList::prio)
        .Field("defaultHoverboardAnimation", &AbilityAnimationList::defaultHoverboardAnimation);
    DescribePairLists(type);
}

void HoverboardRendering::Describe(TypeBuilder<HoverboardRendering>& type) {
    type.Base<Component>().Field("defaultHoverboardAnimation", &HoverboardRendering::defaultHoverboardAnimation);
    DescribePairLists(type);
    type.Field("abilityAnimationLists", &HoverboardRendering::abilityAnimationLists);
}

const HoverboardRendering::AbilityAnimationList* HoverboardRendering::ChooseAbilityList(
    const std::vector<BoardAbility>& abilities) const {
    // A lone list needs only its ability to be on the board; `prio` is not looked at. A lone list
    // for `None` is therefore chosen only if `abilities` itself contains `None`.
    if (abilityAnimationLists.size() == 1) {
        const AbilityAnimationList& only = abilityAnimationLists.front();
        return Contains(abilities, only.ability) ? &only : nullptr;
    }
    // The last list that qualifies wins: a prioritised one for an ability of the board, or one for no ability.
    const AbilityAnimationList* chosen = nullptr;
    // Order in the data matters. With a prioritised `Jumper` list followed by a `None` list, a
    // board with `Jumper` passes both tests and ends with the `None` list; in the reverse order it
    // ends with the `Jumper` list. A list that is neither prioritised nor for `None` is passed
    // over here.
    for (const AbilityAnimationList& list : abilityAnimationLists) {
        if ((list.prio && Contains(abilities, list.ability)) || list.ability == BoardAbility::None) {
            chosen = &list;
        }
    }
    return chosen;
}

void HoverboardRendering::Initialize(Ref<ClipPlayer> characterAnimation, Ref<ClipPlayer> hoverboardAnimation,
                                     const AbilityAnimationList& defaults, std::vector<Ref<MotionClip>>& addedClips,
                                     const std::vector<BoardAbility>& abilities) {
    const Ref<CharacterRendering> rendering = CharacterRendering::Instance();
    // Without a runner nothing is installed and the sound flag stays unset, so a later call can
    // still do the whole job.
    if (!rendering) {
        return;
    }
    Initialize(rendering->animations(), characterAnimation, hoverboardAnimation, defaults, addedClips, abilities);
}

void HoverboardRendering::Initialize(CharacterRendering::Animations& names, Ref<ClipPlayer> characterAnimation,
                                     Ref<ClipPlayer> hoverboardAnimation, const AbilityAnimationList& defaults,
                                     std::vector<Ref<MotionClip>>& addedClips,
                                     const std::vector<BoardAbility>& abilities) {
    // A mismatch is only reported; installation goes on. The check covers the component's own
    // lists, not those of the chosen ability or the defaults.
    if (jumpAnimations.size() != hangtimeAnimations.size()) {
        QuexDebug::LogError(
            "Lists of hoverboard jumps and hoverboard hangtime animations does not have the same length", this);
    }
    const AbilityAnimationList* chosen = ChooseAbilityList(abilities);
    for (const Move& move : MOVES) {
        const Pairs& own = this->*move.own;
        // The choice is made per move: a board with its own jumps but no rolls keeps its jumps and
        // borrows only the rolls from `defaults`.
        const Pairs& fallback = own.empty() ? defaults.*move.list : own;
        const Pairs* abilityPairs = chosen ? &(chosen->*move.list) : nullptr;
        // Such a move has no set to write, so the loop below would skip it; this call is made for
        // its effect on the players and the returned names are dropped.
        if (move.nameSets.empty()) {
            GetNamesAddAnimationClips(abilityPairs, fallback, characterAnimation, hoverboardAnimation, addedClips);
        }
        for (Names CharacterRendering::Animations::* set : move.nameSets) {
            // The assignment replaces the previous board's names. If no source has pairs for the
            // move, the set ends up empty. For a move with several sets the call repeats, and
            // `addedClips` keeps the runner's clips from being added on each pass.
            names.*set =
                GetNamesAddAnimationClips(abilityPairs, fallback, characterAnimation, hoverboardAnimation, addedClips);
        }
    }
    if (hoverboardAnimation) {
        AddClipsToAnimationComp(hoverboardAnimation, defaultHoverboardAnimation, nullptr);
    }
    // This is the component's own clip, whichever ability list was chosen. Without one, the name
    // already in the set stays.
    if (defaultHoverboardAnimation) {
        names.DEFAULT_HOVERBOARD_ANIMATION = defaultHoverboardAnimation->Name();
    }
    // The flag is per component, so calling `Initialize` again refreshes clips and names but does
    // not add the same sound entries twice.
    if (!hasInitializedAnimationSounds) {
        hasInitializedAnimationSounds = true;
        RegisterAnimationSounds(*this, chosen);
    }
}

std::vector<std::string> HoverboardRendering::GetNamesAddAnimationClips(const Pairs* abilityPairs,
                                                                        const Pairs& fallbackPairs,
                                                                        const Ref<ClipPlayer>& characterAnimation,
                                                                        const Ref<ClipPlayer>& hoverboardAnimation,
                                                                        std::vector<Ref<MotionClip>>& addedClips) {
    // An ability list replaces the fallback as a whole and is not merged with it: one ability pair
    // against three fallback pairs gives one name.
    const Pairs& pairs = abilityPairs && !abilityPairs->empty() ? *abilityPairs : fallbackPairs;
    std::vector<std::string> names;
    for (const AnimationPair& pair : pairs) {
        if (characterAnimation) {
            AddClipsToAnimationComp(characterAnimation, pair.characterAnimationClip, &addedClips);
        }
        if (hoverboardAnimation && pair.hoverboardAnimationClip) {
            AddClipsToAnimationComp(hoverboardAnimation, pair.hoverboardAnimationClip, nullptr);
        }
        // The runner's clip is required because its name is the result. The exception leaves
        // `Initialize` partway: name sets written for earlier moves keep their new values, and
        // this pair's board clip has already been added.
        if (!pair.characterAnimationClip) {
            throw ArgumentError("character cannot be null.");
        }
        names.push_back(pair.characterAnimationClip->Name());
    }
    return names;
}

void HoverboardRendering::AddClipsToAnimationComp(const Ref<ClipPlayer>& animation, const Ref<MotionClip>& clip,
                                                  std::vector<Ref<MotionClip>>* addedClips) {
    if (!clip) {
        return;
    }
    // Passing null turns the record off, as is done for the board's player, and the clip is then
    // added on every call. With a record, the clip is noted before it is added, so a second
    // request for it returns early.
    if (addedClips) {
        if (std::ranges::find(*addedClips, clip) != addedClips->end()) {
            return;
        }
        addedClips->push_back(clip);
    }
    animation->AddClip(clip, clip->Name());
}

}  // namespace zemlin
