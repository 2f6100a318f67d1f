/*
 * Runs particle emitters and trails for a counted number of frames, then checks how many particles
 * live or which pixels they light. Settings are put in place first and Stage::RunFrames advances
 * time. World-space particles and trails do not follow their object once they are laid down, so
 * EffectRenderer::ShiftAll has to carry them along when the world shifts.
 */
#include "Pixels.h"
#include "engine/assets/Resources.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/Trail.h"
#include "scenes/Stage.h"

namespace engine {
namespace {

constexpr int SECOND = 60;

ParticleEmitter& AddPuff(Stage& stage, Vec3 position, bool worldSpace = false) {
    auto& emitter = stage.Add<ParticleEmitter>(position);
    emitter.Settings() = {.loops = false, .worldSpace = worldSpace, .bursts = {{0, 1}}, .startSize = {10, 10}};
    return emitter;
}

TEST(ParticleEmitter, EmitsWhatItsSettingsAskFor) {
    // A cycle lasts one second, so 1.5 seconds see bursts at 0, 0.7 and 1.0: 3 + 10 + 3 = 16. With
    // lives of 0.6 only the last 3 remain. Fractions are dropped: 9 * 1.5 = 13.5 gives 13, as does
    // 4.5 over the 3 seconds of double speed.
    const struct {
        const char* name;
        ParticleSettings settings;
        int afterOneAndAHalfSeconds;
    } cases[] = {
        {"a rate", {.rate = 9, .lifetime = {5, 5}}, 13},
        {"one cycle", {.loops = false, .rate = 10.5f, .lifetime = {5, 5}}, 10},
        {"bursts in every cycle", {.bursts = {{0, 3}, {0.7f, 10}}, .lifetime = {5, 5}}, 16},
        {"a delay", {.startDelay = 1, .bursts = {{0, 3}, {0.7f, 10}}, .lifetime = {5, 5}}, 3},
        {"short lives", {.bursts = {{0, 3}, {0.7f, 10}}, .lifetime = {0.6f, 0.6f}}, 3},
        {"a limit", {.maxParticles = 7, .rate = 100, .lifetime = {5, 5}}, 7},
        {"double speed", {.simulationSpeed = 2, .rate = 4.5f, .lifetime = {5, 5}}, 13},
        {"emission off", {.emits = false, .rate = 100}, 0},
    };
    for (const auto& [name, settings, expected] : cases) {
        Stage stage;
        auto& emitter = stage.Add<ParticleEmitter>();
        emitter.Settings() = settings;
        // The emitter existed before it got these settings; restarting makes the count begin at
        // time zero under them.
        emitter.Stop();
        emitter.Play();
        stage.RunFrames(SECOND * 3 / 2);
        EXPECT_EQ(std::ssize(emitter.Particles()), expected) << name;
    }
}

TEST(ParticleEmitter, CommandsReachChildrenAndStoppingLetsParticlesFinish) {
    Stage stage;
    auto& parent = stage.Add<ParticleEmitter>();
    const Ref<ParticleEmitter> child = parent.Owner().AddChild("Child").Add<ParticleEmitter>();
    child->Settings().rate = 30;

    parent.Simulate(2);
    // Two seconds at 30 a second leave 30 and not 60, because a particle here lives for one
    // second.
    EXPECT_NEAR(child->Particles().size(), 30, 1);
    parent.Clear(Reach::Self);
    parent.Stop();
    stage.RunFrames(SECOND / 2);
    // Clear was limited to the parent and Stop was not: the child emits nothing new, and half of
    // its particles have aged out.
    EXPECT_NEAR(child->Particles().size(), 15, 1);
    stage.RunFrames(SECOND);
    EXPECT_FALSE(child->IsPlaying());

    parent.Play();
    stage.RunFrames(SECOND);
    EXPECT_FALSE(child->Particles().empty());
    parent.Owner().SetActive(false);
    EXPECT_FALSE(child->IsPlaying());
}

TEST(ParticleEmitter, WorldParticlesStayBehindUntilTheWorldShifts) {
    Stage stage;
    stage.AddFlatCamera();
    const Ref<Material> material = Stage::MaterialOf("Transparent");
    ParticleEmitter& local = AddPuff(stage, {0, 20, 0});
    ParticleEmitter& world = AddPuff(stage, {0, -20, 0}, true);
    local.Settings().startColor = ColorRamp::Between(RED.ToColor(), RED.ToColor());
    // Both bursts must go off at x 0 before the emitters are moved.
    stage.RunFrames(1);
    for (ParticleEmitter* emitter : {&local, &world}) {
        emitter->SetSharedMaterial(material);
        emitter->Node().SetPosition(emitter->Position() + Vec3(30, 0, 0));
    }
    EXPECT_TRUE(Shows(stage.Picture(), 80, 70, RED));
    EXPECT_TRUE(Shows(stage.Picture(), 50, 30, WHITE));
    EXPECT_EQ(Graphics::LastFrame().draws, 1);

    // Only the world particle shifts, from x 0 to -30, which is pixel 20. The local one follows
    // its object, which stays.
    EffectRenderer::ShiftAll({-30, 0, 0});
    EXPECT_TRUE(Shows(stage.Picture(), 80, 70, RED));
    EXPECT_TRUE(Shows(stage.Picture(), 20, 30, WHITE));
}

TEST(ParticleEmitter, ABurstFromTheKitWaitsToBePlayedThenShrinksAndDarkens) {
    Stage stage;
    stage.AddFlatCamera();
    const Ref<ParticleEmitter> emitter = Instantiate(Resources::Load<ParticleEmitter>("Fountain"));
    stage.RunFrames(SECOND);
    EXPECT_FALSE(emitter->IsPlaying());

    emitter->Play();
    stage.RunFrames(SECOND + 1);
    const Image picture = stage.Picture();
    EXPECT_EQ(emitter->Particles().size(), 5u);
    // Place and colour come from the Fountain asset, so editing that asset can change these
    // values.
    EXPECT_TRUE(Shows(picture, 58, 50, {0, 128, 0, 255}));
    EXPECT_TRUE(Shows(picture, 58, 58, BLACK));
}

TEST(Trail, FollowsItsObjectAndAWorldShiftThenFades) {
    Stage stage;
    stage.AddFlatCamera();
    auto& trail = stage.Add<Trail>();
    trail.SetSharedMaterial(Stage::MaterialOf("Transparent"));
    trail.lifetime = 1;
    trail.startWidth = trail.endWidth = 10;
    // The 21 frames take about a third of a second, well within the lifetime. A width of 10
    // reaches 5 to either side of row 50, so 53 is inside and 57 outside.
    for (float x = -40; x <= 40; x += 4) {
        trail.Node().SetPosition({x, 0, 0});
        stage.RunFrames(1);
    }
    EXPECT_TRUE(Shows(stage.Picture(), 20, 53, WHITE));
    EXPECT_TRUE(Shows(stage.Picture(), 20, 57, BLACK));

    // Object and trail move by the same amount, so the trail keeps its shape 30 rows higher.
    trail.Node().SetPosition({40, 30, 0});
    EffectRenderer::ShiftAll({0, 30, 0});
    EXPECT_TRUE(Shows(stage.Picture(), 20, 83, WHITE));
    EXPECT_TRUE(Shows(stage.Picture(), 20, 53, BLACK));

    stage.RunFrames(SECOND + 1);
    EXPECT_TRUE(Shows(stage.Picture(), 20, 83, BLACK));
}

}  // namespace
}  // namespace engine
