#pragma once

// The hoverboard: the timed power-up that absorbs a crash. A double tap in the run adds it to the run's power-ups;
// its routine then mounts the selected board (or, for the mystery power-up, a random one) under the runner's feet,
// gives the runner the abilities of the board's counting custom sets, and waits for its timer. When the time runs
// out the board powers down; when `Game::Die` finds it among the power-ups the board breaks instead of the runner,
// the obstacles just ahead are hidden and the runner is put back on its feet. Either way a cooldown follows, which
// the run's statistics end with `HardReset` once the timer has fallen far enough below zero.
//
// A custom set counts by the themes that the player has equipped on the selected board, also for a mystery board.
// Main thread only; the routine is stepped by the run's `CharacterModifierCollection`.

#include <vector>

#include "data/catalogues/BoardId.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/BoardAbility.h"
#include "powerups/modifiers/CharacterModifier.h"
#include "presentation/audio/AudioClipInfo.h"

namespace zemlin {

class Character;
class CharacterModel;
class HoverboardBundle;
class LongMagnet;

class Hoverboard : public CharacterModifier {
public:
    using BoardAbility = zemlin::BoardAbility;

    static void Describe(TypeBuilder<Hoverboard>& type);

    /// The stored one, else the scene's, which is then stored; none until the run's scene is loaded.
    static Ref<Hoverboard> Instance();

    /// Called by the runner's model when it is first dressed: takes the runner, its board mount and the long magnet.
    void intialize();

    bool ShouldPauseInJetpack() const override { return true; }
    bool ShouldPauseInAlternateRoutes() const override { return true; }
    Routine Begin() override;
    /// Takes the board model and its abilities off; the board stays active and mounts again on `Resume`.
    void Pause() override;
    void Resume() override;
    void Reset() override;
    void ExpireSoon() override { ShortenTimer(); }

    /// Ready for a new board: at the start of every run, and once a spent board's cooldown is over.
    void HardReset();
    void SetupAbilitiesAndVisuals(HoverboardBundle& bundle);
    /// Takes the mounted board off and undoes every ability that it gave.
    void ResetBoardAndAbilitys();
    void PlayCrashSound();
    void FinishRandomBoard() { _currentRandomBoard = BoardId::normal; }
    void RaiseOnEndHoverboard() { OnEndHoverboard.Raise(); }

    /// From a board's running out or breaking until `HardReset`.
    bool IsInCooldown() const { return _isInCooldown; }
    /// Whether a board may start in this run; on the tutorial track only once the tutorial allows it.
    bool IsAllowed() const { return __isAllowed; }
    void SetIsAllowed(bool allowed) { __isAllowed = allowed; }
    /// The next or current board is the mystery power-up's: a random board, for less time, taken from no inventory.
    bool IsARewardFromMysteryPowerup() const { return _isARewardFromMysteryPowerup; }
    void SetIsARewardFromMysteryPowerup(bool isReward) { _isARewardFromMysteryPowerup = isReward; }
    /// The mystery power-up's board while it rides; `normal` otherwise.
    BoardId CurrentRandomBoard() const { return _currentRandomBoard; }
    /// The board under the runner's feet; none while none is mounted.
    Ref<HoverboardBundle> MountedBundle() const { return _mountedBundle; }

    bool IsJumper() const { return isJumper; }
    bool IsLowrider() const { return isLowrider; }
    bool IsHighSpeedBoard() const { return isHighSpeedBoard; }
    bool IsSpeedBoard() const { return isSpeedBoard; }
    bool IsGlider() const { return isGlider; }
    bool IsTeleporter() const { return isTeleporter; }
    bool IsDoubleJump() const { return isDoubleJump; }
    bool IsVanity() const { return isVanity; }
    bool IsVTol() const { return isVTol; }

    /// When a board is mounted, at the start and again after a pause: the board and the abilities of its sets.
    Event<HoverboardBundle&, const std::vector<BoardAbility>&> OnSwitchToHoverboard;
    /// For each set with a speed ability, before the speed changes.
    Event<> OnSpeedStart;
    /// Once for each speed flag that was set, before the speed is restored.
    Event<> OnSpeedEnd;
    /// The board ran out or broke.
    Event<> OnEndHoverboard;
    /// Right after `OnEndHoverboard`: when the board broke, or ran out with the runner in the air.
    Event<> OnJump;
    /// Right after `OnEndHoverboard`, when the board ran out with the runner on the ground.
    Event<> OnRun;

    // Abilities of the board being ridden.
    bool isJumper = false;
    bool isLowrider = false;
    bool isHighSpeedBoard = false;
    bool isSpeedBoard = false;
    bool isGlider = false;
    bool isTeleporter = false;
    bool isDoubleJump = false;
    bool isVanity = false;
    bool isVTol = false;  ///< No ability sets it.

    /// A board is being ridden; it stays set while a flight pauses the board.
    bool isActive = false;

    // Set in the scene.
    AudioClipInfo CrashSound;
    AudioClipInfo StartSound;
    /// Seconds between a crash and the runner's getting back on its feet. It also lengthens the cooldown of a spent
    /// board. Long enough for the crash particles to burst; above about 1 the runner hangs visibly in place.
    float WaitForParticlesDelay = 0.5f;
    /// World units ahead of the runner, times the normalised speed, whose obstacles a crash hides. Below about 150 the
    /// runner can meet the next obstacle before it has landed from the hop.
    float RemoveObstaclesDistance = 250;
    /// World units, times the normalised speed, that the runner covers after its hop before the crash ends.
    float slowMotionDistance = 90;

    Ref<SceneObject> hoverboardRoot;  ///< The runner model's board mount.
    Ref<zemlin::LongMagnet> longMagnet;
    Ref<zemlin::Character> character;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void Game_OnCharacterModelRecreated();
    /// Puts the selected board, or the mystery power-up's random one, under the runner; `normal` where that fails.
    Ref<HoverboardBundle> MountBoard(bool random);
    /// Mounts the board, gives it its abilities and counts it: everything a ride does before its timer runs.
    void StartRide();
    /// Gives the runner the ability of a counted custom set, with the board's effects that belong to it.
    void SwitchOnAbility(BoardAbility ability, bool useSuperSneakers, HoverboardBundle& bundle,
                         const Ref<CharacterModel>& model);
    void ShowRandomBoardMessage(BoardId board) const;
    /// The first step of a crash: the board bursts and its events go out.
    void BeginCrash();
    /// After the burst: clears the track ahead and lets the runner hop up. Answers the normalised speed.
    float PutRunnerBackOnItsFeet();
    void EndWithoutCrash();

    static inline constinit Ref<Hoverboard> instance;

    bool _isInCooldown = false;
    bool __isAllowed = true;
    bool _isARewardFromMysteryPowerup = false;
    BoardId _currentRandomBoard = BoardId::normal;
    Ref<HoverboardBundle> _mountedBundle;
    bool _subscribedToModelRecreation = false;
};

}  // namespace zemlin
