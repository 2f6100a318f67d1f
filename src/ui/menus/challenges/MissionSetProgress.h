#pragma once

#include <vector>

#include "engine/math/HermiteCurve.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// The progress of a mission set: a dot for each mission, filled once it is done, and the set's reward after them, a
/// star while the storyline lasts and a mystery box from then on. Dots and reward bounce with a white blink.
class MissionSetProgress : public Component {
public:
    static void Describe(TypeBuilder<MissionSetProgress>& type);

    static constexpr char INACTIVE_DOT[] = "mission_progress_dot";
    static constexpr char ACTIVE_DOT[] = "mission_progress_dot_completed";

    /// Fills the first `progress` dots and puts every bounce right.
    void SetMissionSetProgress(int progress);
    /// Fills and bounces the first open dot; with every dot filled nothing happens, and the callback is not called.
    void BounceNextProgressDot(Callback<> callback = {});
    /// Both reward icons, the hidden one too.
    void BounceReward();
    void ChangeToMysteryBoxReward(bool animate);
    float GetBounceDuration() const { return _bounceEffectDuration; }
    void BounceObject(Ref<Sprite> spriteToBounce, float duration, Callback<> callWhenFinished = {});

    // For trying the bounces out; nothing in the game calls them.
    void TestBounce1() { TestBounce(0); }
    void TestBounce2() { TestBounce(1); }
    void TestBounce3() { TestBounce(2); }
    void TestMysteryBoxBounce();

    int CompletedDots() const;
    int cachedBlinkCount() const { return static_cast<int>(_cachedBlinks.size()); }

private:
    static constexpr float MYSTERY_BOX_TEST_SWAP_SECONDS = 0.21f;

    void WhenCreated() override;
    void TestBounce(int dot);
    void SwapRewardIcons();
    Routine Bounce(Ref<Sprite> sprite, float duration, Callback<> callWhenFinished);

    std::vector<Ref<Sprite>> _fillSprites;
    HermiteCurve _progressCellScaleEffect;
    float _bounceEffectDuration = 0.3f;  ///< Seconds of one bounce.
    Ref<SceneObject> _mysteryBoxIcon;
    Ref<SceneObject> _starIcon;
    std::vector<Ref<SceneObject>> _cachedBlinks;
};

}  // namespace zemlin
