#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/motion/SmoothDampers.h"
#include "run/character/Character.h"

namespace engine {
class ClipPlayer;
class MotionClip;
class Renderer;
class SoundSource;
}  // namespace engine

namespace zemlin {

class EnemiesRig;
class Game;
class PlaceholderLifecycle;

/// The guard and his dog, who chase the runner. They keep behind the runner, close in after a stumble and fall back
/// when it has passed, copy the runner's lane changes, jumps and rolls as they reach the spot where they happened,
/// and end a run by catching the runner or by the hit-by-train sequence. The run controller shows, hides, restarts
/// and disables them; the runner's stumbles call `CatchUp` and `ResetCatchUp`.
class FollowingGuard : public Component {
public:
    /// Clip sets of the pair; each play picks one clip of its set at random.
    struct DefaultAnimations {
        static void Describe(TypeBuilder<DefaultAnimations>& type);

        using Clips = std::vector<Ref<MotionClip>>;
        Clips introGuard, introDog;
        Clips runGuard, runDog;
        Clips jumpGuard, jumpDog;
        Clips hangtimeGuard, hangtimeDog;
        Clips landingGuard, landingDog;
        Clips dodgeLeftGuard, dodgeLeftDog;
        Clips dodgeRigthGuard, dodgeRightDog;  // Saved scenes use this spelling.
        Clips rollGuard, rollDog;
        Clips catchupGuard;
        Clips deathByTrainGuard, deathByTrainDog;
    };

    /// One way of catching the runner: the runner's clip and the pair's.
    struct CatchAnimationSet {
        static void Describe(TypeBuilder<CatchAnimationSet>& type);

        Ref<MotionClip> avatar;
        Ref<MotionClip> guard;
        Ref<MotionClip> dog;
        /// Frames at 25 a second that the pair takes to close in before the runner's clip starts.
        float catchAvatarAnimationPlayOffset = 0;
        /// Seconds that the runner's rendering waits before the end-of-run screen.
        float waitTimeBeforeScreen = 0;
    };

    /// The runner's catch clip, the seconds before it starts, and the wait before the end-of-run screen.
    using OnCatchPlayerDelegate = Event<const std::string&, float, float>;

    static void Describe(TypeBuilder<FollowingGuard>& type);

    /// Found in the scene on first use; none before the game scene is loaded.
    static Ref<FollowingGuard> Instance();

    void Initialize();

    void CatchUp();
    void CatchUp(float duration);
    /// Only while the guard's object is active.
    void ResetCatchUp();
    void ResetCatchUp(float duration);
    /// Puts the pair close to the runner or far behind at once.
    void Restart(bool closeToCharacter);
    void ShowEnemies(bool vis);
    void MuteProximityLoop();
    void PlayIntro();
    void ResetModelRootPosition();
    /// `pos` is the runner's sideways distance from the x of its lane.
    void CatchPlayer(float pos);
    void HitByTrainSequence();

    void OnChangeTrack(Character::OnChangeTrackDirection direction);
    void OnJump(float jumpHeight, bool willPlaySound);
    void OnRoll();
    void OnRollNoAnimation();
    Routine Jump(float delay);
    void JumpAnimation();
    void HandleOnLanding(Ref<Transform> characterTransform);
    Routine HangtimeCoroutine(float delay);
    void HandleOnHangtime() {}

    /// The names of a random clip of each set; empty for an empty set.
    static std::array<std::string, 2> ReturnRandomAnimations(const DefaultAnimations::Clips& guardAnimations,
                                                             const DefaultAnimations::Clips& dogAnimations);
    /// Depth first, itself first.
    static Ref<Transform> GetChildTransformByName(std::string_view name, Ref<Transform> current);

    void ReplaceSharedPrefab();
    void SetupAvatarAnimationsStates();
    void SetupDogGuardAnimationsStates();
    void InitializeClips();

    DefaultAnimations defaultAnimations;
    std::vector<CatchAnimationSet> caughtLeft;
    std::vector<CatchAnimationSet> caughtRight;
    /// Units behind the runner when close.
    float distanceToCharacterMin = 10;
    /// Units behind the runner when far; beyond the camera, so they are out of sight.
    float distanceToCharacterMax = 50;
    /// Seconds to close in after a stumble.
    float catchUpDuration = 0.7f;
    /// Seconds to fall back; the proximity sound fades over twice as long.
    float resetCatchUpDuration = 1.5f;
    /// Seconds of smoothing of the ground height that the pair runs on.
    float lastGroundedSmoothTime = 0.3f;
    /// Seconds of smoothing of the pair's x.
    float xSmoothTime = 0.1f;
    /// Units per second squared: the pair's own, for their jumps and falls.
    float gravity = 200;
    /// [dog, guard]
    std::vector<Ref<Transform>> enemies;
    /// The catch to use, in both sets; out of range picks one at random.
    int debugCatchAnimationToPlay = -1;
    /// 0 to 1: the proximity loop's volume with the pair close behind and sound effects on.
    float guardProximityLoopVolume = 0.9f;

    Ref<ClipPlayer> guardAnimation;
    Ref<ClipPlayer> dogAnimation;
    bool isShowing = false;
    OnCatchPlayerDelegate OnCatchPlayer;
    float y = 0;
    float verticalSpeed = 0;
    bool closeToCharacter = false;
    float distanceToCharacter = 50;
    float lastGroundedSmooth = 0;
    float lastGroundedVelocity = 0;
    /// The catch has played: lane changes no longer make the pair dodge.
    bool caught = false;
    SmoothDampFloat x{0, xSmoothTime};
    std::vector<Ref<Renderer>> enemyRenderers;
    std::vector<Vec3> enemiesStartPos;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void LateInFrame() override;

    Ref<Character> Runner();
    float DelayToRunnersSpot();
    float LoopVolume() const;
    void OnPauseChange(bool paused);
    void OnSfxSettingChanged();
    void PlayOnBoth(const std::array<std::string, 2>& names, float fadeSeconds);
    void QueueOnBoth(const std::array<std::string, 2>& names, float fadeSeconds);
    void MoveTowardRunner(float t);
    Routine FallBack(float duration);
    Routine RollDown(float delay);
    Routine Land(float delay);
    Routine HitByTrain();

    Ref<PlaceholderLifecycle> _placeholderLifecycle;
    Ref<EnemiesRig> _enemiesData;
    Ref<SoundSource> _proximityLoop;
    Ref<Game> _game;
    Ref<Character> _character;
    bool _isInitialized = false;
};

}  // namespace zemlin
