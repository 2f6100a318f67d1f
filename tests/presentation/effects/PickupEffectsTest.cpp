/*
 * Checks the feedback for picked-up items: the pitch of successive coins, the flash of a power-up
 * and the colours of a hunt token's burst. Coins are fed one by one to a CharacterPickupParticles,
 * which keeps its place between calls, so each expected pitch depends on the whole sequence of
 * heights before it. Low coins climb a scale by semitones, while coins in flight follow a curve
 * with a count of its own. The burst's test replays a fixed seed and compares the picks.
 */
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/character/CharacterPickupParticles.h"
#include "presentation/effects/pickups/HuntTokenCollectVFXColorCycle.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// 2 to the power of semitones / 12, halved: worked out by hand for the default scale of 12 to 28.
constexpr float BASE = 1.0f;
// A climbing coin adds one semitone to the starting 12, so one coin gives 13 and sixteen reach the
// top at 28.
constexpr float FIRST_STEP = 1.0594631f;  // 13 semitones
constexpr float TOP = 2.5198421f;         // 28 semitones

// Only the pitch after the last coin is compared. A coin at a reset height returns to 12 semitones
// and any other adds one: heights 5.6, 9.9 and 15.1 give 12, 13 and 14.
TEST(CharacterPickupParticles, CoinsClimbTheScaleUntilAResetHeight) {
    const struct {
        const char* what;
        std::vector<float> heights;
        float lastPitch;
    } cases[] = {
        {"a row on the ground", {0, 0, 0, 0}, BASE},
        {"one coin above the ground", {5}, FIRST_STEP},
        {"sixteen coins reach the top", std::vector<float>(16, 5.0f), TOP},
        {"the seventeenth stays there", std::vector<float>(17, 5.0f), TOP},
        {"a jump's top resets", {5, 5, 5, 8.8f}, BASE},
        {"just beside it climbs", {5, 5, 8.81f}, 1.1892071f},  // 15 semitones
        {"a roof resets", {5, 5, 29}, BASE},
        {"exactly 80 is not in flight", {80}, FIRST_STEP},
        {"a ground coin after a climb", {5, 5, 5, 0.05f}, BASE},
        // The track's rows lie 5 above the ground's top at 0.6 and above a train's roof at 29.8.
        {"a row on the track's ground", {5.6f, 5.6f, 5.6f, 5.6f}, BASE},
        {"a row on a train's roof", {5, 5, 34.8f}, BASE},
        {"a jump's arc from the ground climbs", {5.6f, 9.9f, 15.1f}, 1.1224620f},  // 14 semitones
    };
    for (const auto& [what, heights, lastPitch] : cases) {
        // A new scene and component for each case, so that no climb carries over from the one
        // before.
        TestScene scene;
        const auto particles = scene.Add<CharacterPickupParticles>();
        SceneObject& coin = Scene::Create("Coin");
        for (const float height : heights) {
            coin.Node().SetPosition({0, height, 0});
            particles->PickedUpCoin(coin.Node());
        }
        EXPECT_NEAR(particles->CoinPickup.minPitch, lastPitch, 1e-4f) << what;
        // Equal ends leave no random spread, so the coin sounds at exactly this pitch.
        EXPECT_EQ(particles->CoinPickup.minPitch, particles->CoinPickup.maxPitch) << what;
    }
}

TEST(CharacterPickupParticles, CoinsInFlightFollowTheirCurveUntilTheFlightEnds) {
    TestScene scene;
    const auto particles = scene.Add<CharacterPickupParticles>();
    // An octave over the 48 coins of a long flight.
    particles->compressCurve = HermiteCurve::Linear(0, 0, 1, 1);
    EXPECT_NEAR(particles->CoinPitch(90), 1.0f, 1e-4f);
    // The call above was coin 0 and these are coins 1 to 23, so the next is coin 24 of 48. Half
    // way along an octave is 2 to the power of 0.5.
    for (int coin = 1; coin < 24; ++coin) {
        particles->CoinPitch(90);
    }
    EXPECT_NEAR(particles->CoinPitch(90), std::sqrt(2.0f), 1e-3f) << "Half way along the curve.";
    // Coins in flight must leave the place on the ground scale untouched.
    EXPECT_EQ(particles->coinStairway, 0);

    particles->OnJetpackStop();
    EXPECT_NEAR(particles->CoinPitch(90), 1.0f, 1e-4f) << "A new flight starts the curve over.";
    // Puts the flight's count above 0 again, so that the low coin after it is what has to clear
    // it.
    particles->CoinPitch(90);
    EXPECT_NEAR(particles->CoinPitch(5), FIRST_STEP, 1e-4f) << "A lower coin climbs the scale from its start.";
    EXPECT_EQ(particles->flyWay, 0);
}

TEST(CharacterPickupParticles, AFlashFadesItsTargetAndHidesItAfterwards) {
    TestScene scene;
    const auto particles = scene.Add<CharacterPickupParticles>();
    SceneObject& flash = particles->Owner().AddChild("PowerUpEFX");
    const auto renderer = flash.Add<MeshRenderer>();
    renderer->SetSharedMaterial(Material::Create(*Shader::Find("Additive")));
    // Hidden to begin with, so that its showing can only come from the pick-up.
    renderer->SetEnabled(false);
    particles->powerupEffect.target = &flash.Node();
    // At 60 frames a second this is 6 frames: two steps fall inside the flash and ten more go well
    // past its end.
    particles->powerupEffect.duration = 0.1f;
    particles->powerupEffect.scaleCurve = HermiteCurve::Linear(0, 0.5f, 1, 2);
    scene.Step();

    particles->PickedUpPowerUp();
    EXPECT_TRUE(renderer->Enabled());
    scene.Step(2);
    EXPECT_TRUE(renderer->Enabled()) << "Still showing part way through.";
    const Color during = renderer->OwnMaterial()->GetColor("_MainColor");
    EXPECT_GT(during.r, 0.0f);
    EXPECT_LT(during.r, 1.0f);
    scene.Step(10);
    EXPECT_FALSE(renderer->Enabled());
    EXPECT_EQ(renderer->OwnMaterial()->GetColor("_MainColor").r, 0.0f) << "The last step fades it to black.";
    EXPECT_NEAR(flash.Node().LocalScale().x, 2.0f, 1e-4f) << "The last step is at the curve's end.";
}

TEST(CharacterPickupParticles, AHuntTokenWithoutItsEffectIsASetUpFault) {
    TestScene scene;
    const auto particles = scene.Add<CharacterPickupParticles>();
    scene.Step();
    // The power-up and token effects were never filled in; the pick-up must throw rather than pass
    // in silence.
    EXPECT_THROW(particles->PickedUpHuntToken(), InvalidOperationError);
}

/// The colours that a burst picks, token after token.
std::vector<float> PickedReds(int seed, int tokens) {
    TestScene scene;
    SceneObject& burst = Scene::Create("Burst");
    burst.SetActive(false);  // So that the seed is in place when it is made.
    burst.Add<ParticleEmitter>();
    const auto cycle = burst.Add<HuntTokenCollectVFXColorCycle>();
    cycle->_randomSeed = seed;
    // Each entry has a red of its own, and both its colours are the same, so the red channel alone
    // tells which entry was picked.
    for (const float red : {0.1f, 0.5f, 0.9f}) {
        cycle->_colorEntries.push_back({Color{red, 0, 0, 1}, Color{red, 0, 0, 1}});
    }
    burst.SetActive(true);
    std::vector<float> reds;
    for (int token = 0; token < tokens; ++token) {
        burst.Get<HuntTokenCollectVFXColorCycle>()->PlayEffect().Step();
        reds.push_back(burst.Get<ParticleEmitter>()->Settings().startColor.keys.front().color.r);
    }
    return reds;
}

TEST(HuntTokenCollectVFXColorCycle, AFixedSeedRepeatsItsColoursAndEveryEntryComesUp) {
    // With a fixed seed the 60 picks are the same on every run, so the check that all three
    // entries occur cannot pass one time and fail the next.
    const std::vector<float> first = PickedReds(7, 60);
    EXPECT_EQ(first, PickedReds(7, 60));
    EXPECT_EQ(std::set<float>(first.begin(), first.end()).size(), 3u);
}

}  // namespace
}  // namespace zemlin
