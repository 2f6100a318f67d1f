/*
 * Places each prop on one node of the rig, and for three of them starts a routine that runs
 * alongside the character. The cards and the fan poll the rig's clip player until their clip is
 * playing and then follow fixed waits, while the bubbles repeat at random intervals without
 * looking at the character's clip.
 */
#include "presentation/avatar/CharacterProps.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/random/TRandom.h"
#include "presentation/character/CharacterRig.h"

namespace zemlin {

ENGINE_REGISTER(Snowball);
ENGINE_REGISTER(SoccerBall);
ENGINE_REGISTER(StickHorse);
ENGINE_REGISTER(Spraycan);
ENGINE_REGISTER(MagicCards);
ENGINE_REGISTER(FanFoldOut);
ENGINE_REGISTER(BubbleEvent);

namespace {

// The moments of the card trick, in seconds from the start of its clip.
constexpr float CARDS_FIRST_SHOWN = 1.32f;
// This and the next two are waits counted from the step before. The first cards show at 1.32 and
// hide at 2.28, the other two show at 2.68 and hide at 3.96.
constexpr float CARDS_FIRST_HELD = 0.96f;
constexpr float CARDS_BETWEEN = 0.4f;
constexpr float CARDS_SECOND_HELD = 1.28f;

// Where the bubble leaves the mouth, on the head joint.
constexpr Vec3 BUBBLE_POSITION{0, 0.12f, -1.35f};
constexpr Vec3 BUBBLE_TURN{-3.44f, -180, 0};

void SetVisible(const Ref<Renderer>& renderer, bool visible) {
    if (renderer) {
        renderer->SetEnabled(visible);
    }
}

// False without a rig or clip player, so a routine polling it goes on waiting instead of failing.
bool IsPlaying(const Ref<CharacterRig>& rig, const std::string& clip) {
    const Ref<ClipPlayer> animation = rig ? rig->CharacterAnimation() : nullptr;
    return animation && animation->IsPlaying(clip);
}

}  // namespace

void Snowball::Describe(TypeBuilder<Snowball>& type) {
    type.Base<CharacterCustomizationProp>();
}

void Snowball::Initialize(CharacterRig& rig, bool /*alternateSetup*/) {
    AttachTo(rig.AttachPoint1());
}

void SoccerBall::Describe(TypeBuilder<SoccerBall>& type) {
    type.Base<CharacterCustomizationProp>();
}

void SoccerBall::Initialize(CharacterRig& rig, bool /*alternateSetup*/) {
    AttachTo(rig.AttachPoint1());
}

void StickHorse::Describe(TypeBuilder<StickHorse>& type) {
    type.Base<CharacterCustomizationProp>();
}

void StickHorse::Initialize(CharacterRig& rig, bool /*alternateSetup*/) {
    AttachTo(rig.AttachPoint1());
}

void Spraycan::Describe(TypeBuilder<Spraycan>& type) {
    type.Base<CharacterCustomizationProp>();
}

void Spraycan::Initialize(CharacterRig& rig, bool /*alternateSetup*/) {
    AttachTo(rig.RightHand());
}

void MagicCards::Describe(TypeBuilder<MagicCards>& type) {
    type.Base<CharacterCustomizationProp>()
        .Field("_card1", &MagicCards::_card1)
        .Field("_card2", &MagicCards::_card2)
        .Field("_card3", &MagicCards::_card3)
        .Field("_card4", &MagicCards::_card4)
        .Field("_requiredAnimationName", &MagicCards::_requiredAnimationName);
}

// The rig has to be stored before the routine starts, since the routine polls it. In the alternate
// set-up no routine runs and all four cards stay hidden.
void MagicCards::Initialize(CharacterRig& rig, bool alternateSetup) {
    _characterRig = &rig;
    AttachTo(rig.AttachPoint1());
    ShowCards(false, false, false, false);
    if (!alternateSetup) {
        StartRoutine(ShowTrick());
    }
}

// Sets all four at once, so each step of the trick states the full picture and nothing is left
// over from the step before. A card that isn't assigned is skipped.
void MagicCards::ShowCards(bool first, bool second, bool third, bool fourth) {
    SetVisible(_card1, first);
    SetVisible(_card2, second);
    SetVisible(_card3, third);
    SetVisible(_card4, fourth);
}

// Plays once, showing the outer pair and then the inner pair. Timing starts at the first check
// that finds the clip playing, and later checks are not made, so stopping the clip doesn't stop
// the trick.
Routine MagicCards::ShowTrick() {
    while (!IsPlaying(_characterRig, _requiredAnimationName)) {
        co_await NextFrame();
    }
    co_await Seconds(CARDS_FIRST_SHOWN);
    ShowCards(true, false, false, true);
    co_await Seconds(CARDS_FIRST_HELD);
    ShowCards(false, false, false, false);
    co_await Seconds(CARDS_BETWEEN);
    ShowCards(false, true, true, false);
    co_await Seconds(CARDS_SECOND_HELD);
    ShowCards(false, false, false, false);
}

void FanFoldOut::Describe(TypeBuilder<FanFoldOut>& type) {
    type.Base<CharacterCustomizationProp>()
        .Field("_flipTime", &FanFoldOut::_flipTime)
        .Field("_foldIn", &FanFoldOut::_foldIn)
        .Field("_foldOut", &FanFoldOut::_foldOut)
        .Field("_requiredAnimationName", &FanFoldOut::_requiredAnimationName);
}

void FanFoldOut::Initialize(CharacterRig& rig, bool alternateSetup) {
    _characterRig = &rig;
    AttachTo(rig.RightHand());
    if (alternateSetup) {
        SetVisible(_foldOut, true);  // A still picture shows the fan open.
        return;
    }
    StartRoutine(FoldOut());
}

// Waits for the clip like the card trick, then swaps the folded fan for the open one. With the
// default flip time that is 0.2 seconds after the clip is noticed.
Routine FanFoldOut::FoldOut() {
    while (!IsPlaying(_characterRig, _requiredAnimationName)) {
        co_await NextFrame();
    }
    co_await Seconds(_flipTime);
    SetVisible(_foldIn, false);
    SetVisible(_foldOut, true);
}

void BubbleEvent::Describe(TypeBuilder<BubbleEvent>& type) {
    type.Base<CharacterCustomizationProp>()
        .Field("randomMax", &BubbleEvent::randomMax)
        .Field("randomMin", &BubbleEvent::randomMin);
}

void BubbleEvent::Initialize(CharacterRig& rig, bool /*alternateSetup*/) {
    AttachTo(rig.HeadJoint(), BUBBLE_POSITION, BUBBLE_TURN);
    // The clip player is the prop's own, not the character's. It is fetched before the routine
    // that plays it starts.
    _animation = Owner().Get<ClipPlayer>();
    StartRoutine(BlowBubbles());
}

// Waits before the first bubble as well, by default between 2 and 5 seconds. The limits are read
// anew each round, so a change takes effect from the next wait.
Routine BubbleEvent::BlowBubbles() {
    for (;;) {
        co_await Seconds(TRandom::Range(randomMin, randomMax));
        if (_animation) {
            _animation->Play();
        }
    }
}

}  // namespace zemlin
