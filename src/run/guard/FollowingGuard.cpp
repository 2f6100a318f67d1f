/*
 * Moves a guard and a dog behind the runner, plays their clips and stages the catch when a run
 * ends. Initialize has to come before any clip is played, since it spawns the models and fills
 * their clip players. LateInFrame then places the root from the runner's position, a smoothed
 * ground height and distanceToCharacter, while CatchUp, ResetCatchUp and Restart change that
 * distance together with closeToCharacter. Jumps, drops and landings reach the pair after the time
 * it needs to cover the gap; dodges and roll clips start at once. CatchPlayer and the train
 * sequence pull the two models onto the runner.
 */
#include "run/guard/FollowingGuard.h"

#include <cmath>

#include "data/options/Settings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/math/Scalar.h"
#include "engine/physics/CapsuleController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "foundation/motion/pTween.h"
#include "foundation/random/TRandom.h"
#include "meta/missions/MissionsManager.h"
#include "presentation/character/CharacterRendering.h"
#include "run/game/Game.h"
#include "run/guard/EnemiesRig.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/placeholders/PlaceholderLifecycle.h"

namespace zemlin {

ENGINE_REGISTER(FollowingGuard);

namespace {

// Filled by Instance, which searches the scene again for as long as this is empty.
constinit Ref<FollowingGuard> instance;

/// The runner's catch clips play here, above its running and power-up layers.
constexpr int CATCH_LAYER = 4;
/// Catch offsets count frames of this rate.
constexpr float CATCH_FRAMES_PER_SECOND = 25;
/// The pair's jump is a little lower than the runner's.
constexpr float JUMP_SPEED_SHARE = 0.7f;
/// Where the pair waits for the intro, in world units.
constexpr Vec3 INTRO_POSITION{0, 0, -10};
/// How far the models stand in front of their root when it is reset.
constexpr Vec3 MODEL_ROOT_OFFSET{0, 0, 8};
// Pitch range of the proximity loop when the pair closes in.
constexpr float LOOP_PITCH_MIN = 0.9f;
constexpr float LOOP_PITCH_MAX = 1.05f;
// The hit-by-train sequence, in seconds, and the height that the runner sinks to.
constexpr float TRAIN_CLOSE_IN_SECONDS = 0.2f;
constexpr float TRAIN_RUNNER_SINKS_AFTER = 0.4f;
constexpr float TRAIN_RUNNER_SINK_SECONDS = 1;
constexpr float TRAIN_RUNNER_SINK_Y = -5;
// Counted from the start of the sinking, so the guard's clip starts 0.4 + 0.2 = 0.6 seconds into
// the sequence, while the runner is still going down.
constexpr float TRAIN_GUARD_DIES_AFTER = 0.2f;
// Cross-fades, in seconds.
constexpr float FADE_DODGE = 0.1f;
constexpr float FADE_BACK_TO_RUN = 0.1f;
constexpr float FADE_JUMP_TO_RUN = 0.3f;
constexpr float FADE_ROLL_TO_RUN = 0.2f;
constexpr float FADE_INTRO_TO_RUN = 0.2f;
constexpr float FADE_CATCH = 0.2f;

constexpr std::string_view MISSING_CLIP = "Missing animation clip for enemies! ";
/// Its own name for the run clip that follows a catch-up.
constexpr std::string_view GUARD_RUN = "Guard_Run";

// An empty list or an unset clip gives an empty name. Passing the size as the upper end relies on
// Range leaving that end out.
std::string RandomName(const FollowingGuard::DefaultAnimations::Clips& clips) {
    if (clips.empty()) {
        return {};
    }
    const Ref<MotionClip>& clip = clips[TRandom::Range(0, static_cast<int>(clips.size()))];
    return clip ? clip->Name() : std::string();
}

// A wanted index that fits the list is taken as it is, and anything else gives a random one: with
// 3 sets, 1 stays 1, while -1 and 3 lead to a draw from 0 to 2. An empty list still yields a
// number, so the caller must test for emptiness before indexing.
int CatchIndex(int wanted, const std::vector<FollowingGuard::CatchAnimationSet>& sets) {
    if (wanted >= 0 && wanted < static_cast<int>(sets.size())) {
        return wanted;
    }
    return TRandom::Range(0, static_cast<int>(sets.size()));
}

// States are found by clip name, so a clip that stands in several lists is added once, and of two
// clips with the same name the first one stays.
void AddIfMissing(ClipPlayer& player, const Ref<MotionClip>& clip) {
    if (clip && !player.FindState(clip->Name())) {
        player.AddClip(clip);
    }
}

void AddClips(ClipPlayer& player, const FollowingGuard::DefaultAnimations::Clips& clips) {
    for (const Ref<MotionClip>& clip : clips) {
        if (!clip) {
            QuexDebug::LogError(MISSING_CLIP);
            continue;
        }
        AddIfMissing(player, clip);
    }
}

}  // namespace

void FollowingGuard::DefaultAnimations::Describe(TypeBuilder<DefaultAnimations>& type) {
    type.Field("introGuard", &DefaultAnimations::introGuard)
        .Field("introDog", &DefaultAnimations::introDog)
        .Field("runGuard", &DefaultAnimations::runGuard)
        .Field("runDog", &DefaultAnimations::runDog)
        .Field("jumpGuard", &DefaultAnimations::jumpGuard)
        .Field("jumpDog", &DefaultAnimations::jumpDog)
        .Field("hangtimeGuard", &DefaultAnimations::hangtimeGuard)
        .Field("hangtimeDog", &DefaultAnimations::hangtimeDog)
        .Field("landingGuard", &DefaultAnimations::landingGuard)
        .Field("landingDog", &DefaultAnimations::landingDog)
        .Field("dodgeLeftGuard", &DefaultAnimations::dodgeLeftGuard)
        .Field("dodgeLeftDog", &DefaultAnimations::dodgeLeftDog)
        .Field("dodgeRigthGuard", &DefaultAnimations::dodgeRigthGuard)
        .Field("dodgeRightDog", &DefaultAnimations::dodgeRightDog)
        .Field("rollGuard", &DefaultAnimations::rollGuard)
        .Field("rollDog", &DefaultAnimations::rollDog)
        .Field("catchupGuard", &DefaultAnimations::catchupGuard)
        .Field("deathByTrainGuard", &DefaultAnimations::deathByTrainGuard)
        .Field("deathByTrainDog", &DefaultAnimations::deathByTrainDog);
}

void FollowingGuard::CatchAnimationSet::Describe(TypeBuilder<CatchAnimationSet>& type) {
    type.Field("avatar", &CatchAnimationSet::avatar)
        .Field("guard", &CatchAnimationSet::guard)
        .Field("dog", &CatchAnimationSet::dog)
        .Field("catchAvatarAnimationPlayOffset", &CatchAnimationSet::catchAvatarAnimationPlayOffset)
        .Field("waitTimeBeforeScreen", &CatchAnimationSet::waitTimeBeforeScreen);
}

void FollowingGuard::Describe(TypeBuilder<FollowingGuard>& type) {
    type.Base<Component>()
        .Field("defaultAnimations", &FollowingGuard::defaultAnimations)
        .Field("caughtLeft", &FollowingGuard::caughtLeft)
        .Field("caughtRight", &FollowingGuard::caughtRight)
        .Field("distanceToCharacterMin", &FollowingGuard::distanceToCharacterMin)
        .Field("distanceToCharacterMax", &FollowingGuard::distanceToCharacterMax)
        .Field("catchUpDuration", &FollowingGuard::catchUpDuration)
        .Field("resetCatchUpDuration", &FollowingGuard::resetCatchUpDuration)
        .Field("lastGroundedSmoothTime", &FollowingGuard::lastGroundedSmoothTime)
        .Field("xSmoothTime", &FollowingGuard::xSmoothTime)
        .Field("gravity", &FollowingGuard::gravity)
        .Field("debugCatchAnimationToPlay", &FollowingGuard::debugCatchAnimationToPlay)
        .Field("guardProximityLoopVolume", &FollowingGuard::guardProximityLoopVolume);
}

Ref<FollowingGuard> FollowingGuard::Instance() {
    if (!instance) {
        instance = Scene::FindFirst<FollowingGuard>();
    }
    return instance;
}

// The order matters: the models must be spawned before their renderers and start positions are
// gathered, and the clip players must be known before clips are added. A repeated call gathers all
// of this again but adds the event handlers only the first time.
void FollowingGuard::Initialize() {
    ReplaceSharedPrefab();
    _game = Game::Instance();
    if (_game && !_isInitialized) {
        _game->OnCharacterModelRecreated.Add(this, &FollowingGuard::SetupAvatarAnimationsStates);
        _game->OnPauseChange.Add(this, &FollowingGuard::OnPauseChange);
    }
    _character = Character::Instance();
    enemyRenderers = Owner().GetAll<Renderer>(Reach::Subtree, Inactive::Include);
    enemiesStartPos.clear();
    for (const Ref<Transform>& enemy : enemies) {
        // An unset model still gets an entry, because enemies and enemiesStartPos are read side by
        // side by index.
        enemiesStartPos.push_back(enemy ? enemy->Position() : Vec3(0));
    }
    x = SmoothDampFloat(0, xSmoothTime);

    _proximityLoop = Owner().Get<SoundSource>();
    if (_proximityLoop) {
        _proximityLoop->SetVolume(guardProximityLoopVolume);
    }
    if (!_isInitialized) {
        Settings::onSfxSettingChanged().Add(this, &FollowingGuard::OnSfxSettingChanged);
    }
    // Corrects the volume set above to 0 when sound effects are switched off.
    OnSfxSettingChanged();

    SetupAvatarAnimationsStates();
    SetupDogGuardAnimationsStates();
    InitializeClips();
    _isInitialized = true;
}

// Without a rig under this object the clip players and the enemies list stay as they were.
void FollowingGuard::ReplaceSharedPrefab() {
    _placeholderLifecycle = Owner().Get<PlaceholderLifecycle>();
    if (_placeholderLifecycle) {
        _placeholderLifecycle->Spawn();
    }
    _enemiesData = Owner().GetInChildren<EnemiesRig>(Inactive::Include);
    if (!_enemiesData) {
        return;
    }
    guardAnimation = _enemiesData->GuardAnimation();
    dogAnimation = _enemiesData->DogAnimation();
    enemies.clear();
    // The dog is entry 0 and the guard entry 1 here, the reverse of the guard-first name pairs
    // that ReturnRandomAnimations gives.
    enemies.push_back(dogAnimation ? Ref<Transform>(&dogAnimation->Node()) : nullptr);
    enemies.push_back(guardAnimation ? Ref<Transform>(&guardAnimation->Node()) : nullptr);
}

// Runs again whenever the runner's model is recreated, since the new model's clip player has to
// receive the catch clips and their layer too.
void FollowingGuard::SetupAvatarAnimationsStates() {
    const Ref<CharacterRendering> rendering = CharacterRendering::Instance();
    const Ref<ClipPlayer> avatar = rendering ? rendering->CharacterAnimation() : nullptr;
    if (!avatar) {
        return;
    }
    for (const auto* sets : {&caughtLeft, &caughtRight}) {
        for (const CatchAnimationSet& set : *sets) {
            if (!set.avatar) {
                continue;
            }
            // The runner's own model may bring the clip already, on the layer of its other clips.
            Ref<ClipState> state = avatar->FindState(set.avatar->Name());
            if (!state) {
                state = avatar->AddClip(set.avatar);
            }
            // Kept disabled so that a catch clip does not act on the runner before it is played.
            state->SetEnabled(false);
            state->SetLayer(CATCH_LAYER);
        }
    }
}

// A catch set may leave out the guard's or the dog's clip. It is passed over here without the
// error that AddClips logs, and CatchPlayer makes the same test before it plays.
void FollowingGuard::SetupDogGuardAnimationsStates() {
    for (const auto* sets : {&caughtLeft, &caughtRight}) {
        for (const CatchAnimationSet& set : *sets) {
            if (guardAnimation) {
                AddIfMissing(*guardAnimation, set.guard);
            }
            if (dogAnimation) {
                AddIfMissing(*dogAnimation, set.dog);
            }
        }
    }
}

// The handlers below ask for clips by name only, so each default clip has to be in its player
// beforehand.
void FollowingGuard::InitializeClips() {
    const DefaultAnimations& clips = defaultAnimations;
    if (guardAnimation) {
        for (const auto* set : {&clips.jumpGuard, &clips.hangtimeGuard, &clips.landingGuard, &clips.runGuard,
                                &clips.introGuard, &clips.dodgeRigthGuard, &clips.dodgeLeftGuard, &clips.rollGuard,
                                &clips.catchupGuard, &clips.deathByTrainGuard}) {
            AddClips(*guardAnimation, *set);
        }
    }
    if (dogAnimation) {
        for (const auto* set : {&clips.runDog, &clips.jumpDog, &clips.hangtimeDog, &clips.landingDog, &clips.introDog,
                                &clips.dodgeRightDog, &clips.dodgeLeftDog, &clips.rollDog, &clips.deathByTrainDog}) {
            AddClips(*dogAnimation, *set);
        }
    }
}

// Looks the runner up again while the reference is empty, so callers still have to handle null.
Ref<Character> FollowingGuard::Runner() {
    if (!_character) {
        _character = Character::Instance();
    }
    return _character;
}

// The pair starts fully close, standing on the runner's last ground height and in its lane, with
// no smoothing left over from an earlier run. Without a runner nothing is subscribed.
void FollowingGuard::WhenEnabled() {
    const Ref<Character> runner = Runner();
    if (!runner) {
        return;
    }
    lastGroundedSmooth = y = runner->LastGroundedY;
    lastGroundedVelocity = 0;
    x = SmoothDampFloat(runner->Node().Position().x, xSmoothTime);
    closeToCharacter = true;
    distanceToCharacter = distanceToCharacterMin;
    verticalSpeed = 0;
    runner->OnJump.Add(this, &FollowingGuard::OnJump);
    runner->OnRollGuard.Add(this, &FollowingGuard::OnRoll);
    runner->OnRoll.Add(this, &FollowingGuard::OnRollNoAnimation);
    runner->OnChangeTrack.Add(this, &FollowingGuard::OnChangeTrack);
}

// Uses the kept reference rather than Runner(), so that disabling never starts a search and the
// handlers come off the runner they were added to.
void FollowingGuard::WhenDisabled() {
    if (!_character) {
        return;
    }
    _character->OnJump.Remove(this, &FollowingGuard::OnJump);
    _character->OnRollGuard.Remove(this, &FollowingGuard::OnRoll);
    _character->OnRoll.Remove(this, &FollowingGuard::OnRollNoAnimation);
    _character->OnChangeTrack.Remove(this, &FollowingGuard::OnChangeTrack);
}

// Sideways the pair trails the runner with smoothing; along the track it stands exactly
// distanceToCharacter behind. Height is a small simulation of its own: jumps and rolls set
// verticalSpeed, gravity lowers it while the pair is above the smoothed ground, and the ground
// stops the fall.
void FollowingGuard::LateInFrame() {
    const Ref<Character> runner = Runner();
    if (!runner) {
        return;
    }
    const Vec3 at = runner->Node().Position();
    const float dt = Time::Delta();
    x.Target = at.x;
    x.Update();
    lastGroundedSmooth =
        SmoothDamp(lastGroundedSmooth, runner->LastGroundedY, lastGroundedVelocity, lastGroundedSmoothTime, dt);
    if (y > lastGroundedSmooth) {
        verticalSpeed -= gravity * dt;
    }
    y += verticalSpeed * dt;
    if (std::isnan(lastGroundedSmooth)) {
        lastGroundedSmooth = 0;
    }
    // Landing does not clear verticalSpeed. This clamp alone holds the pair on the ground until
    // the next jump or roll overwrites the speed.
    y = std::max(y, lastGroundedSmooth);
    Node().SetPosition({x.Value, y, at.z - distanceToCharacter});
}

// Read anew at each step of a fade, so switching sound effects off in the middle of one takes hold
// at the next step.
float FollowingGuard::LoopVolume() const {
    return Settings::optionSfx() ? guardProximityLoopVolume : 0;
}

void FollowingGuard::OnPauseChange(bool paused) {
    if (paused && _proximityLoop && _proximityLoop->IsPlaying()) {
        _proximityLoop->Pause();
    }
}

void FollowingGuard::OnSfxSettingChanged() {
    if (_proximityLoop) {
        _proximityLoop->SetVolume(LoopVolume());
    }
}

// Expects the guard's name first and the dog's second, as ReturnRandomAnimations returns them.
void FollowingGuard::PlayOnBoth(const std::array<std::string, 2>& names, float fadeSeconds) {
    if (guardAnimation) {
        guardAnimation->CrossFade(names[0], fadeSeconds);
    }
    if (dogAnimation) {
        dogAnimation->CrossFade(names[1], fadeSeconds);
    }
}

void FollowingGuard::QueueOnBoth(const std::array<std::string, 2>& names, float fadeSeconds) {
    if (guardAnimation) {
        guardAnimation->Queue(names[0], fadeSeconds);
    }
    if (dogAnimation) {
        dogAnimation->Queue(names[1], fadeSeconds);
    }
}

void FollowingGuard::CatchUp() {
    CatchUp(catchUpDuration);
}

// Does nothing when the pair already counts as close, not even showing it, so a hidden pair that
// was restarted close needs its own ShowEnemies call.
void FollowingGuard::CatchUp(float duration) {
    if (closeToCharacter) {
        return;
    }
    const float from = distanceToCharacter;
    ShowEnemies(true);
    // A FallBack still under way would go on widening the gap and hide the pair at its end. Jumps
    // and landings waiting for their delay are dropped as well.
    StopAllRoutines();
    if (guardAnimation) {
        guardAnimation->Play(RandomName(defaultAnimations.catchupGuard));
        guardAnimation->Queue(GUARD_RUN);
    }
    if (_proximityLoop) {
        _proximityLoop->SetSample(TRandom::Range(0, _proximityLoop->Sample()));
        _proximityLoop->SetPitch(TRandom::Range(LOOP_PITCH_MIN, LOOP_PITCH_MAX));
        _proximityLoop->Play();
    }
    // Starts from the present distance, so a catch-up that interrupts a fall back does not jump:
    // from 30 with a minimum of 10, the pair is at 20 halfway through.
    StartRoutine(pTween::To(duration, {this, [this, from](float t) {
                                           distanceToCharacter = SmoothStep(from, distanceToCharacterMin, t);
                                       }}));
    StartRoutine(pTween::To(duration, {this, [this](float t) {
                                           if (_proximityLoop) {
                                               _proximityLoop->SetVolume(SmoothStep(0, LoopVolume(), t));
                                           }
                                       }}));
    closeToCharacter = true;
}

void FollowingGuard::ResetCatchUp() {
    ResetCatchUp(resetCatchUpDuration);
}

// The routine is started only on an active object; otherwise distance and closeToCharacter stay as
// they are.
void FollowingGuard::ResetCatchUp(float duration) {
    if (Owner().IsActive()) {
        StartRoutine(FallBack(duration));
    }
}

// The gap reaches its maximum after one duration, but the sound takes two to fade and the pair is
// hidden only then. With a duration of 1.5 seconds it is at full distance after 1.5 and gone after
// 3.
Routine FollowingGuard::FallBack(float duration) {
    if (!closeToCharacter) {
        co_return;
    }
    // Cleared before the first wait, so that a second call returns at once and a CatchUp can turn
    // the pair round midway.
    closeToCharacter = false;
    const float from = distanceToCharacter;
    StartRoutine(pTween::To(duration, {this, [this, from](float t) {
                                           distanceToCharacter = SmoothStep(from, distanceToCharacterMax, t);
                                       }}));
    co_await pTween::To(2 * duration, {this, [this](float t) {
                                           if (_proximityLoop) {
                                               _proximityLoop->SetVolume(SmoothStep(LoopVolume(), 0, t));
                                           }
                                       }});
    MuteProximityLoop();
    // After a deadly crash the pair has to stay in view, even if this fade began before it.
    if (!_game || !_game->isDead) {
        ShowEnemies(false);
    }
}

// Sets the distance at once instead of easing to it, and stops the fades that would overwrite it.
// Visibility and the proximity loop are left to the caller.
void FollowingGuard::Restart(bool close) {
    StopAllRoutines();
    closeToCharacter = close;
    distanceToCharacter = close ? distanceToCharacterMin : distanceToCharacterMax;
}

// Switches the objects that carry the renderers, not this component, so the pair's position is
// still kept up to date while hidden. Either value also ends the caught state, which lets the pair
// dodge again.
void FollowingGuard::ShowEnemies(bool vis) {
    isShowing = vis;
    caught = false;
    for (const Ref<Renderer>& renderer : enemyRenderers) {
        if (renderer) {
            renderer->Owner().SetActive(vis);
        }
    }
}

void FollowingGuard::MuteProximityLoop() {
    if (_proximityLoop) {
        _proximityLoop->Stop();
    }
}

// The root is moved first and the models are then set to their recorded world positions; in the
// other order the root's move would carry them along.
void FollowingGuard::PlayIntro() {
    Node().SetPosition(INTRO_POSITION);
    for (std::size_t i = 0; i < enemies.size() && i < enemiesStartPos.size(); ++i) {
        if (enemies[i]) {
            enemies[i]->SetPosition(enemiesStartPos[i]);
            enemies[i]->SetRotation(Quat(1, 0, 0, 0));
        }
    }
    const auto intro = ReturnRandomAnimations(defaultAnimations.introGuard, defaultAnimations.introDog);
    const auto run = ReturnRandomAnimations(defaultAnimations.runGuard, defaultAnimations.runDog);
    const std::array<Ref<ClipPlayer>, 2> players{guardAnimation, dogAnimation};
    for (int i = 0; i < 2; ++i) {
        if (!players[i]) {
            continue;
        }
        if (const Ref<ClipState> state = players[i]->FindState(intro[i])) {
            // Rewinds the clip, so that a second intro does not go on from where an earlier one
            // stopped.
            state->SetTime(0);
        }
        players[i]->Play(intro[i]);
        players[i]->Queue(run[i], FADE_INTRO_TO_RUN);
    }
}

void FollowingGuard::ResetModelRootPosition() {
    for (std::size_t i = 0; i < enemies.size() && i < enemiesStartPos.size(); ++i) {
        if (enemies[i]) {
            enemies[i]->SetLocalPosition(enemiesStartPos[i] + MODEL_ROOT_OFFSET);
            enemies[i]->SetLocalRotation(Quat(1, 0, 0, 0));
        }
    }
}

// Each step covers a share of what is left, not of the original gap, so the models close in faster
// than t suggests: steps at 0.25 and 0.5 leave 0.75 × 0.5 = 0.375 of the way. At t = 1 they stand
// on the runner, wherever it is by then.
void FollowingGuard::MoveTowardRunner(float t) {
    const Ref<Character> runner = Runner();
    if (!runner) {
        return;
    }
    const Vec3 to = runner->Node().Position();
    const float share = std::clamp(t, 0.0f, 1.0f);
    for (const Ref<Transform>& enemy : enemies) {
        if (enemy) {
            const Vec3 at = enemy->Position();
            enemy->SetPosition(at + (to - at) * share);
        }
    }
}

// Ignored entirely on the pogo stick. A pos below 20 picks the left sets, 20 and above the right
// ones. If that side is empty, the pair is already silenced and marked as caught, but
// OnCatchPlayer is not raised.
void FollowingGuard::CatchPlayer(float pos) {
    if (_game && _game->IsInPogostickMode()) {
        return;
    }
    MuteProximityLoop();
    // A delayed jump or landing would otherwise fire during the catch and replace its clips.
    StopAllRoutines();
    // Keeps OnChangeTrack from playing a dodge over the catch until ShowEnemies clears it.
    caught = true;
    const int left = CatchIndex(debugCatchAnimationToPlay, caughtLeft);
    const int right = CatchIndex(debugCatchAnimationToPlay, caughtRight);
    const std::vector<CatchAnimationSet>& sets = pos < 20 ? caughtLeft : caughtRight;
    // A side with no catch authored has nothing to play.
    if (sets.empty()) {
        return;
    }
    const CatchAnimationSet& set = sets[pos < 20 ? left : right];
    if (guardAnimation && set.guard) {
        guardAnimation->CrossFade(set.guard->Name(), FADE_CATCH);
    }
    if (dogAnimation && set.dog) {
        dogAnimation->CrossFade(set.dog->Name(), FADE_CATCH);
    }
    // Frames to seconds: an offset of 10 gives 10 / 25 = 0.4. Listeners receive the same time that
    // the models take to reach the runner.
    const float catchUpTime = set.catchAvatarAnimationPlayOffset / CATCH_FRAMES_PER_SECOND;
    OnCatchPlayer.Raise(set.avatar ? set.avatar->Name() : std::string(), catchUpTime, set.waitTimeBeforeScreen);
    StartRoutine(pTween::To(catchUpTime, {this, &FollowingGuard::MoveTowardRunner}));
}

void FollowingGuard::HitByTrainSequence() {
    MuteProximityLoop();
    StartRoutine(HitByTrain());
}

Routine FollowingGuard::HitByTrain() {
    StartRoutine(pTween::To(TRAIN_CLOSE_IN_SECONDS, {this, &FollowingGuard::MoveTowardRunner}));
    const auto death = ReturnRandomAnimations(defaultAnimations.deathByTrainGuard, defaultAnimations.deathByTrainDog);
    if (dogAnimation) {
        dogAnimation->Play(death[1]);
    }
    co_await Seconds(TRAIN_RUNNER_SINKS_AFTER);
    if (const Ref<Character> runner = Runner()) {
        // The whole position is captured, so x and z are held at the crash spot and only the
        // height changes: from 0 the runner is at -2.5 halfway.
        const Vec3 from = runner->GamePosition();
        StartRoutine(
            pTween::To(TRAIN_RUNNER_SINK_SECONDS, {this, [this, from](float t) {
                                                       if (const Ref<Character> sinking = Runner()) {
                                                           sinking->SetGamePosition(
                                                               {from.x, Lerp(from.y, TRAIN_RUNNER_SINK_Y, t), from.z});
                                                       }
                                                   }}));
    }
    co_await Seconds(TRAIN_GUARD_DIES_AFTER);
    if (guardAnimation) {
        guardAnimation->Play(death[0]);
    }
}

// The time until the pair reaches the place where the runner is now: 11 units behind at a speed of
// 110 gives 0.1 seconds. It is worked out when the event arrives, so a later change of speed or
// distance does not shift a reaction already waiting.
float FollowingGuard::DelayToRunnersSpot() {
    const float speed = _game ? _game->CurrentSpeed() : 0;
    // Standing still, the pair is as good as there.
    return speed > 0 ? distanceToCharacter / speed : 0;
}

// The pair dodges only while the runner is on the ground, so a lane change in the air leaves the
// jump clips alone.
void FollowingGuard::OnChangeTrack(Character::OnChangeTrackDirection direction) {
    if (caught) {
        return;
    }
    const Ref<CapsuleController> controller = Game::Charactercontroller();
    if (controller && controller->IsGrounded()) {
        const bool right = direction == Character::OnChangeTrackDirection::Right;
        const auto dodge =
            right ? ReturnRandomAnimations(defaultAnimations.dodgeRigthGuard, defaultAnimations.dodgeRightDog)
                  : ReturnRandomAnimations(defaultAnimations.dodgeLeftGuard, defaultAnimations.dodgeLeftDog);
        PlayOnBoth(dodge, FADE_DODGE);
        // The dodge plays faster as the run does: at a speed of 220 with a minimum of 110 it runs
        // at double rate.
        const float speed = _game ? _game->CurrentSpeedNormalized() : 1;
        for (const auto& [player, name] : {std::pair{guardAnimation, dodge[0]}, std::pair{dogAnimation, dodge[1]}}) {
            if (player) {
                if (const Ref<ClipState> state = player->FindState(name)) {
                    state->SetSpeed(speed);
                }
            }
        }
        const Ref<Character> runner = Runner();
        // A jump queues its own way back to the run clips, so none is queued here while one is
        // under way.
        if (!runner || !runner->IsJumping()) {
            QueueOnBoth(ReturnRandomAnimations(defaultAnimations.runGuard, defaultAnimations.runDog), FADE_BACK_TO_RUN);
        }
    }
}

void FollowingGuard::OnJump(float /*jumpHeight*/, bool /*willPlaySound*/) {
    // Counts for the mission only when the pair is fully caught up, not while it is still closing
    // in.
    if (distanceToCharacter <= distanceToCharacterMin) {
        MissionsManager::Instance().PlayerDidThis(MissionTarget::GuardJump, 1, -1);
    }
    StartRoutine(Jump(DelayToRunnersSpot()));
}

// Clip and upward speed start together after the delay, so the pair leaves the ground about where
// the runner did. The speed is taken from the runner at that moment and replaces whatever fall was
// under way.
Routine FollowingGuard::Jump(float delay) {
    co_await Seconds(delay);
    JumpAnimation();
    if (const Ref<Character> runner = Runner()) {
        verticalSpeed = JUMP_SPEED_SHARE * runner->CalculateJumpVerticalSpeed();
    }
}

void FollowingGuard::JumpAnimation() {
    const auto jump = ReturnRandomAnimations(defaultAnimations.jumpGuard, defaultAnimations.jumpDog);
    if (guardAnimation) {
        guardAnimation->Play(jump[0]);
    }
    if (dogAnimation) {
        dogAnimation->Play(jump[1]);
    }
    QueueOnBoth(ReturnRandomAnimations(defaultAnimations.runGuard, defaultAnimations.runDog), FADE_JUMP_TO_RUN);
}

// Only the clips, and without delay; the drop that belongs to a roll in the air comes from
// OnRollNoAnimation through a separate event.
void FollowingGuard::OnRoll() {
    PlayOnBoth(ReturnRandomAnimations(defaultAnimations.rollGuard, defaultAnimations.rollDog), FADE_DODGE);
    QueueOnBoth(ReturnRandomAnimations(defaultAnimations.runGuard, defaultAnimations.runDog), FADE_ROLL_TO_RUN);
}

void FollowingGuard::OnRollNoAnimation() {
    StartRoutine(RollDown(DelayToRunnersSpot()));
}

// Drives the pair down at the runner's full jump speed, without the 0.7 share that its own jump
// gets. On the ground this has no effect, since LateInFrame clamps the height.
Routine FollowingGuard::RollDown(float delay) {
    co_await Seconds(delay);
    if (const Ref<Character> runner = Runner()) {
        verticalSpeed = -runner->CalculateJumpVerticalSpeed();
    }
}

void FollowingGuard::HandleOnLanding(Ref<Transform> /*characterTransform*/) {
    StartRoutine(Land(DelayToRunnersSpot()));
}

// Plays clips only; the pair's actual touchdown comes from the height simulation in LateInFrame
// and may fall on another frame.
Routine FollowingGuard::Land(float delay) {
    co_await Seconds(delay);
    PlayOnBoth(ReturnRandomAnimations(defaultAnimations.landingGuard, defaultAnimations.landingDog), FADE_DODGE);
    QueueOnBoth(ReturnRandomAnimations(defaultAnimations.runGuard, defaultAnimations.runDog), FADE_BACK_TO_RUN);
}

// Unlike the jump, roll and landing, this queues no run clip, so another reaction has to bring the
// pair back to running.
Routine FollowingGuard::HangtimeCoroutine(float delay) {
    co_await Seconds(delay);
    PlayOnBoth(ReturnRandomAnimations(defaultAnimations.hangtimeGuard, defaultAnimations.hangtimeDog), FADE_DODGE);
}

// The guard's name is element 0 and the dog's element 1. The two draws are independent, so the
// guard's first variant may be paired with the dog's second.
std::array<std::string, 2> FollowingGuard::ReturnRandomAnimations(const DefaultAnimations::Clips& guardAnimations,
                                                                  const DefaultAnimations::Clips& dogAnimations) {
    return {RandomName(guardAnimations), RandomName(dogAnimations)};
}

// Searches depth first and tests the starting node too, so the first match in child order wins
// when several nodes share the name. Null means that none has it.
Ref<Transform> FollowingGuard::GetChildTransformByName(std::string_view name, Ref<Transform> current) {
    if (!current) {
        return nullptr;
    }
    if (current->Owner().Name() == name) {
        return current;
    }
    for (Transform* child : current->Children()) {
        if (const Ref<Transform> found = GetChildTransformByName(name, child)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace zemlin
