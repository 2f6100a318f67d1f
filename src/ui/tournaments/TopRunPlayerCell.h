#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class SoundClip;
class Label;
class Sprite;
class Texture;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class IPlayer;

/// A participant's row in a tournament list: picture, name, score, a stripe in the rank's colours, a competitor icon
/// for players who are not friends, and the medal they last won with the flag of the country where they won it. The
/// player's own row reveals a newly won medal once per device.
class TopRunPlayerCell : public Component {
public:
    static void Describe(TypeBuilder<TopRunPlayerCell>& type);

    /// Pixels kept free left of the score.
    static constexpr int SCORE_SPACING = 10;
    /// Seconds that the glow holds over the medal.
    static constexpr float MEDAL_ANIMATION_TIME_OFFSET = 0.5f;
    static constexpr Color EFFECT_INITIAL_COLOR{1, 1, 1, 0};

    /// `rank` is one-based.
    void InitCell(Shared<IPlayer> participant, bool dark, int oneBasedRank, bool localUser);
    void Refresh();
    bool IsLocalUser() const { return isLocalUser; }

    /// `zeroBasedRank` 0 to 3 shows a medal; the flag shows where it was won when that is not the country played now.
    void SetMedalForRank(int zeroBasedRank, const std::string& countryId);
    void SetBackgroundColour(bool dark, int oneBasedRank);
    void ResizeNameIfNeeded();
    /// Reveals the medal of the player's own row when it has not been revealed for its week.
    void AnimateMedalIfNeeded();
    bool HasShownMedalForWeek(int week) const;

    Ref<Texture> dummyImage;
    bool isLocalUser = false;
    Shared<IPlayer> player;
    bool useDarkColour = false;
    int rank = -1;
    float soundVolume = 0.1f;
    float soundPitch = 1.0f;

private:
    Routine AnimateMedalSprite(Ref<Sprite> glow, Ref<Sprite> medal, bool thisWeek);
    Routine AnimateEffectColor(Ref<Sprite> sprite, Color start, Color end, float speedFactor);
    void PlayMedalSound();

    Ref<TextureWidget> _picture;
    Ref<Label> _name;
    Ref<Sprite> _medal;
    Ref<Sprite> _glow;
    Ref<Sprite> _flag;
    Ref<Sprite> _shadow;
    Ref<Label> _score;
    Ref<Sprite> _background;
    Ref<Sprite> _competitorIcon;
    Ref<SoundClip> _medalAnimationSound;
    float _animationLerpFactor = 0;
};

}  // namespace zemlin
