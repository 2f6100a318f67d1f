#include "presentation/character/CharacterRenderingEffects.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderValues.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/motion/pTween.h"
#include "powerups/coins/Coin.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CoinMagnet.h"
#include "powerups/modifiers/LongMagnet.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/effects/ParticleFollow.h"
#include "presentation/effects/ThemeEffect.h"
#include "presentation/rendering/RoofedCulling.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "track/route/RouteChunk.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {

ENGINE_REGISTER(CharacterRenderingEffects);

namespace {

constexpr std::string_view THRUSTER_STATE = "POOF";

/// Of what the runner rolls under (the Passed shader): her z, less a margin, and the middle and half width of the band
/// of x where what she has passed is left out, since it stands between her and the camera. The band reaches half a lane
/// beyond her x, and over the whole lane that the camera stands over: through a lane change the camera lags her, still
/// over what she has left behind, which would fill the lower edge of the view.
constexpr const char* RunnerPassedKeyword = "_RunnerPassed";
/// Units behind her middle: more than her body's half depth and the barrier's, so that it goes only once she is clear.
constexpr float PASSED_MARGIN = 4;
/// Units ahead of her middle, short of where her pickup trigger, 3 ahead, meets a coin's radius, 2.6: a coin at her
/// height whose middle is nearer than that touches her and is picked up, so one that is still there hangs over her
/// head, out of her reach, or lies behind her.
constexpr float PICKED_REACH = 5;
/// Of what she picks up (the Picked shader), where she still takes it by touch: her pickup trigger's bottom and
/// height (her standing height through a roll), and its back, each grown by a coin's radius, and her x. A coin there
/// stays in the picture until it is taken, also one that she has come to a frame before her trigger meets it, or one
/// that a magnet brings to her hand. Her trigger hears of a coin at the next physics step, so its back reaches as far
/// again as she runs in a step: a coin that her middle has just passed is still to be taken. While a magnet pulls,
/// it reaches back to where a coin leaves play: a pulled coin starts slowly from where it was caught, so she can run
/// past it, and it comes at her hand or her shoes from behind.
constexpr const char* RunnerReachKeyword = "_RunnerReach";
constexpr float COIN_RADIUS = 2.6f;  ///< Units, as a coin's trigger.
constexpr float LANE = RouteChunk::TrackLaneWidth;
constexpr float HALF_LANE = LANE / 2;
constexpr std::string_view SCORE_BOOSTER_FIRST = "ScoreBoosterFirst";
constexpr std::string_view SCORE_BOOSTER = "ScoreBooster";

// Where the boots' flames sit on each foot, and which way they point, in degrees.
constexpr Vec3 LEFT_THRUSTER_AT{0, 0.25f, -0.8f};
constexpr Vec3 LEFT_THRUSTER_TURN{0, 90, 35};
constexpr Vec3 RIGHT_THRUSTER_AT{0, -0.25f, 0.8f};
constexpr Vec3 RIGHT_THRUSTER_TURN{0, 270, 325};

/// Seconds that the exhaust takes to fade once its power-up ends.
constexpr float EXHAUST_FADE = 0.15f;
// How far each exhaust drifts as it fades, in the camera's speed: down and forward, the jetpack's further down.
constexpr Vec3 JETPACK_DRIFT{0, -0.05f, 0.02f};
constexpr Vec3 POGOSTICK_DRIFT{0, -0.01f, 0.02f};

Ref<Theme> CurrentTheme() {
    const Ref<ThemeManager> themes = ThemeManager::Instance();
    return themes ? themes->Theme() : nullptr;
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

bool HasTarget(const Ref<ParticleFollow>& cloud) {
    return cloud && cloud->Target;
}

void SetTarget(const Ref<ParticleFollow>& cloud, Ref<Transform> target) {
    if (cloud) {
        cloud->Target = target;
    }
}

/// Whether the cloud trails its nozzle; a cloud that stops following drifts off where it was left.
void SetFollowing(const Ref<ParticleFollow>& cloud, bool following) {
    if (cloud) {
        cloud->SetEnabled(following);
    }
}

void SetCloudActive(const Ref<ParticleFollow>& cloud) {
    if (cloud) {
        cloud->Owner().SetActive(true);
        cloud->SetEnabled(true);
    }
}

void SetCloudInactive(const Ref<ParticleFollow>& cloud) {
    if (cloud) {
        cloud->Owner().SetActive(false);
    }
}

/// The coin magnet, or the long magnet of the super sneakers and the glider board.
bool AMagnetPulls() {
    const Ref<CoinMagnet> magnet = CoinMagnet::Instance();
    if (magnet && magnet->IsActive()) {
        return true;
    }
    const Ref<SuperSneakers> sneakers = SuperSneakers::Instance();
    const Ref<LongMagnet> longMagnet = sneakers ? sneakers->Owner().Get<LongMagnet>() : nullptr;
    return longMagnet && longMagnet->LongMagnetSuction().Value();
}

}  // namespace

void CharacterRenderingEffects::Describe(TypeBuilder<CharacterRenderingEffects>& type) {
    type.Base<Component>()
        .Field("leftJumpThruster", &CharacterRenderingEffects::leftJumpThruster)
        .Field("rightJumpThruster", &CharacterRenderingEffects::rightJumpThruster)
        .Field("thrusterPlayTime", &CharacterRenderingEffects::thrusterPlayTime)
        .Field("_scoreBoosterRoot", &CharacterRenderingEffects::_scoreBoosterRoot)
        .Field("_scoreBoostAnimation", &CharacterRenderingEffects::_scoreBoostAnimation)
        .Field("_scoreBoostParticle", &CharacterRenderingEffects::_scoreBoostParticle)
        .Field("jetpackParticles", &CharacterRenderingEffects::jetpackParticles)
        .Field("pogostickParticles", &CharacterRenderingEffects::pogostickParticles)
        .Field("jetpackParticleCloudL", &CharacterRenderingEffects::jetpackParticleCloudL)
        .Field("jetpackParticleCloudR", &CharacterRenderingEffects::jetpackParticleCloudR)
        .Field("pogostickParticleCloud", &CharacterRenderingEffects::pogostickParticleCloud)
        .Field("dustTemplate", &CharacterRenderingEffects::dustTemplate);
}

CharacterRenderingEffects::CharacterRenderingEffects() = default;

CharacterRenderingEffects::~CharacterRenderingEffects() = default;

void CharacterRenderingEffects::WhenCreated() {
    _environmentCulling = MakeShared<RoofedCulling>();
    // Only the theme current now gets its culling and effects set up.
    const Ref<Theme> theme = CurrentTheme();
    if (!theme) {
        return;
    }
    if (theme->RoofedCullingEnabled()) {
        _environmentCulling->Initialize();
    }
    for (const Ref<ThemeEffect>& effect : theme->Effects()) {
        if (effect) {
            effect->Initialize(Node());
        }
    }
}

void CharacterRenderingEffects::EachFrame() {
    PublishWhereTheRunnerIs();
    const Ref<Theme> theme = CurrentTheme();
    if (!theme) {
        return;
    }
    if (theme->RoofedCullingEnabled()) {
        _environmentCulling->UpdateCulling();
    }
    for (const Ref<ThemeEffect>& effect : theme->Effects()) {
        if (effect) {
            effect->UpdateEffect();
        }
    }
}

void CharacterRenderingEffects::PublishWhereTheRunnerIs() {
    const Ref<Character> runner = Character::Instance();
    if (!runner) {
        return;
    }
    const Vec3 at = runner->Node().Position();
    const Ref<CharacterCamera> camera = CharacterCamera::Instance();
    const float inView = (camera ? camera->RunnerXInView() : std::nullopt).value_or(at.x);
    // Whole, so that what she left behind there goes at once, not a strip at a time as the camera moves off it; the
    // lanes lie at whole lane widths from the middle.
    const float cameraLane = std::round(inView / LANE) * LANE;
    const float left = std::min(at.x, cameraLane) - HALF_LANE;
    const float right = std::max(at.x, cameraLane) + HALF_LANE;
    ShaderValues::Globals().SetVector(
        RunnerPassedKeyword, {at.z - PASSED_MARGIN, (left + right) / 2, (right - left) / 2, at.z + PICKED_REACH});
    ShaderValues::Globals().SetVector(RunnerReachKeyword, WhereTheRunnerTakesCoins(*runner));
}

Vec4 CharacterRenderingEffects::WhereTheRunnerTakesCoins(const zemlin::Character& runner) {
    // No height while nothing is taken by touch: crashed, or between runs, what she has come to is left out.
    const Ref<Game> game = Game::Instance();
    const bool touching =
        game && game->IsInGame.Value() && !game->isDead && !game->isInStumbleDeathSequence() && !runner.StopColliding;
    const Bounds trigger = runner.GetBounds();
    if (!touching || trigger.Size().y <= 0) {
        return Vec4(0);
    }
    // A roll squeezes her trigger, but what lies at her standing height she takes as she rises at its end.
    const float top = runner.IsRolling() ? std::max(trigger.Max().y, runner.StandingTriggerTopY()) : trigger.Max().y;
    const float bottom = trigger.Min().y - COIN_RADIUS;
    const Vec3 at = runner.Node().Position();
    const float back = AMagnetPulls() ? at.z - Coin::PassedDistance
                                      : trigger.Min().z - COIN_RADIUS - game->CurrentSpeed() * Time::FIXED_STEP;
    return {bottom, top + COIN_RADIUS - bottom, back, at.x};
}

void CharacterRenderingEffects::Initialize(Ref<zemlin::CharacterModel> model) {
    _character = Character::Instance();
    characterCamera = CharacterCamera::Instance();
    _hoverboard = Hoverboard::Instance();
    InitializeModel(model);
    SetupScoorboosterFX();
}

void CharacterRenderingEffects::RecreateModel(Ref<zemlin::CharacterModel> model) {
    InitializeModel(model);
}

void CharacterRenderingEffects::InitializeModel(Ref<zemlin::CharacterModel> model) {
    _characterModel = model;
    if (model) {
        SetupDoubleJumpThrusters(model->LeftFoot(), model->RightFoot());
    }
}

void CharacterRenderingEffects::SetupDoubleJumpThrusters(Ref<Transform> leftFoot, Ref<Transform> rightFoot) {
    const struct {
        Ref<Renderer> thruster;
        Ref<Transform> foot;
        Vec3 at;
        Vec3 turn;
        Ref<ClipState>* state;
    } thrusters[] = {
        {leftJumpThruster, leftFoot, LEFT_THRUSTER_AT, LEFT_THRUSTER_TURN, &leftJumpThrusterState},
        {rightJumpThruster, rightFoot, RIGHT_THRUSTER_AT, RIGHT_THRUSTER_TURN, &rightJumpThrusterState},
    };
    for (const auto& [thruster, foot, at, turn, state] : thrusters) {
        if (!thruster) {
            continue;
        }
        Transform& node = thruster->Node();
        if (foot) {
            node.SetParent(foot, Keep::LocalPlacement);
        }
        node.SetLocalPosition(at);
        node.SetLocalRotation(FromEuler(turn));
        thruster->SetEnabled(false);
        if (const Ref<ClipPlayer> player = thruster->Owner().Get<ClipPlayer>()) {
            *state = player->FindState(THRUSTER_STATE);
        }
        if (*state) {
            (*state)->SetEnabled(true);
            (*state)->SetWeight(1);
            (*state)->SetSpeed(0);  // The burst's tween drives it.
        }
    }
}

void CharacterRenderingEffects::SetupScoorboosterFX() {
    if (!_scoreBoosterRoot || !_character) {
        return;
    }
    _scoreBoosterRoot->SetParent(Ref<Transform>(&_character->Node()), Keep::LocalPlacement);
    _scoreBoosterRoot->SetLocalPosition(Vec3(0));
    _scoreBoosterRoot->SetLocalRotation(Quat());
    _scoreBoosterRoot->SetLocalScale(Vec3(1));
}

void CharacterRenderingEffects::PlayDoubleJumpThruster() {
    if (_hoverboard && _hoverboard->isActive) {
        OnDoubleJump.Raise();
        return;
    }
    for (const Ref<Renderer>& thruster : {leftJumpThruster, rightJumpThruster}) {
        if (thruster) {
            thruster->SetEnabled(true);
        }
    }
    StartRoutine(ThrusterBurst());
}

Routine CharacterRenderingEffects::ThrusterBurst() {
    co_await pTween::To(thrusterPlayTime,
                        {this, [this](float t) {
                             for (const Ref<ClipState>& state : {leftJumpThrusterState, rightJumpThrusterState}) {
                                 if (state) {
                                     state->SetNormalizedTime(t);
                                 }
                             }
                             if (t == 1) {
                                 for (const Ref<Renderer>& thruster : {leftJumpThruster, rightJumpThruster}) {
                                     if (thruster) {
                                         thruster->SetEnabled(false);
                                     }
                                 }
                             }
                         }});
}

void CharacterRenderingEffects::ToggleDust(bool active) {
    if (!dustParticles && dustTemplate) {
        const Ref<Transform> parent = _characterModel ? Ref<Transform>(&_characterModel->Node()) : nullptr;
        const Ref<SceneObject> dust = Instantiate(dustTemplate, parent);
        dust->Node().SetLocalRotation(Quat());
        dust->Node().SetLocalPosition(Vec3(0));
        dustParticles = dust->GetInChildren<ParticleEmitter>(Inactive::Include);
    }
    if (!dustParticles) {
        return;
    }
    if (active) {
        dustParticles->Play();
    } else {
        dustParticles->Stop();
    }
}

void CharacterRenderingEffects::SetRightAndLeftParticlesActive(bool active) {
    if ((!HasTarget(jetpackParticleCloudL) || !HasTarget(jetpackParticleCloudR)) && _characterModel) {
        SetTarget(jetpackParticleCloudL, _characterModel->JetpackCloudPositionL());
        SetTarget(jetpackParticleCloudR, _characterModel->JetpackCloudPositionR());
    }
    if (active) {
        SetActive(jetpackParticles, true);
        SetCloudActive(jetpackParticleCloudL);
        SetCloudActive(jetpackParticleCloudR);
        return;
    }
    SetFollowing(jetpackParticleCloudL, false);
    SetFollowing(jetpackParticleCloudR, false);
    StartRoutine(FadeExhaust(jetpackParticles, JETPACK_DRIFT, true));
}

void CharacterRenderingEffects::SetPogostickParticlesActive(bool active) {
    if (!HasTarget(pogostickParticleCloud) && _characterModel) {
        SetTarget(pogostickParticleCloud, _characterModel->AttachPoint1());
    }
    if (active) {
        SetActive(pogostickParticles, true);
        SetCloudActive(pogostickParticleCloud);
        return;
    }
    SetFollowing(pogostickParticleCloud, false);
    StartRoutine(FadeExhaust(pogostickParticles, POGOSTICK_DRIFT, false));
}

Routine CharacterRenderingEffects::FadeExhaust(Ref<SceneObject> exhaust, Vec3 drift, bool jetpack) {
    co_await pTween::To(EXHAUST_FADE,
                        {this, [this, exhaust, drift, jetpack](float t) {
                             if (t < 1) {
                                 if (exhaust && characterCamera) {
                                     Transform& node = exhaust->Node();
                                     node.SetPosition(node.Position() + drift * (characterCamera->Speed() * t));
                                 }
                                 return;
                             }
                             SetActive(exhaust, false);
                             if (jetpack) {
                                 SetCloudInactive(jetpackParticleCloudL);
                                 SetCloudInactive(jetpackParticleCloudR);
                             } else {
                                 SetCloudInactive(pogostickParticleCloud);
                             }
                         }});
}

void CharacterRenderingEffects::PlayScoreboostFX(int tier) {
    switch (tier) {
        case 1:
            if (_scoreBoostAnimation) {
                _scoreBoostAnimation->Play(SCORE_BOOSTER_FIRST);
            }
            return;
        case 2:
            if (_scoreBoostAnimation) {
                _scoreBoostAnimation->Play(SCORE_BOOSTER);
            }
            return;
        case 3:
            if (_scoreBoostAnimation) {
                _scoreBoostAnimation->Play(SCORE_BOOSTER);
            }
            if (_scoreBoostParticle) {
                _scoreBoostParticle->Play();
            }
            if (characterCamera) {
                characterCamera->Shake();
            }
            return;
        default:
            return;
    }
}

}  // namespace zemlin
