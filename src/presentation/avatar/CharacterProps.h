#pragma once

#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Routine.h"
#include "presentation/avatar/CharacterCustomizationProp.h"

namespace zemlin {

// The props that some outfits carry. Each hangs on one node of the rig; the cards, the fan and the bubbles then play
// a short routine of their own, which ends with the prop. Their waits are in game time.

/// Held at attach point 1, which the outfit's clips move.
class Snowball : public CharacterCustomizationProp {
public:
    static void Describe(TypeBuilder<Snowball>& type);
    void Initialize(CharacterRig& rig, bool alternateSetup) override;
};

class SoccerBall : public CharacterCustomizationProp {
public:
    static void Describe(TypeBuilder<SoccerBall>& type);
    void Initialize(CharacterRig& rig, bool alternateSetup) override;
};

class StickHorse : public CharacterCustomizationProp {
public:
    static void Describe(TypeBuilder<StickHorse>& type);
    void Initialize(CharacterRig& rig, bool alternateSetup) override;
};

/// In the right hand.
class Spraycan : public CharacterCustomizationProp {
public:
    static void Describe(TypeBuilder<Spraycan>& type);
    void Initialize(CharacterRig& rig, bool alternateSetup) override;
};

/// A card trick: two cards, then the other two, shown in time with the clip that names them.
class MagicCards : public CharacterCustomizationProp {
public:
    static void Describe(TypeBuilder<MagicCards>& type);
    void Initialize(CharacterRig& rig, bool alternateSetup) override;

private:
    Routine ShowTrick();
    void ShowCards(bool first, bool second, bool third, bool fourth);

    Ref<Renderer> _card1;
    Ref<Renderer> _card2;
    Ref<Renderer> _card3;
    Ref<Renderer> _card4;
    Ref<CharacterRig> _characterRig;
    std::string _requiredAnimationName;
};

/// A fan that opens once its clip has begun.
class FanFoldOut : public CharacterCustomizationProp {
public:
    static void Describe(TypeBuilder<FanFoldOut>& type);
    void Initialize(CharacterRig& rig, bool alternateSetup) override;

private:
    Routine FoldOut();

    float _flipTime = 0.2f;  ///< Seconds into the clip. Much longer and the fan opens after the wrist has flicked.
    Ref<Renderer> _foldIn;
    Ref<Renderer> _foldOut;
    std::string _requiredAnimationName;
    Ref<CharacterRig> _characterRig;
};

/// Blows a bubble from the mouth now and then.
class BubbleEvent : public CharacterCustomizationProp {
public:
    static void Describe(TypeBuilder<BubbleEvent>& type);
    void Initialize(CharacterRig& rig, bool alternateSetup) override;

    float randomMax = 5;  ///< Seconds between bubbles, at most.
    float randomMin = 2;

private:
    Routine BlowBubbles();

    Ref<ClipPlayer> _animation;
};

}  // namespace zemlin
