#include <gtest/gtest.h>

#include "data/catalogues/BoardId.h"
#include "powerups/PowerupYard.h"
#include "powerups/modifiers/CoinMagnetMovement.h"
#include "save/facades/PlayerSave.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

TEST(CoinMagnet, SwitchesItsVolumeOnForItsTimeAndARestartTakesAFullTimer) {
    InFreshProcess([] {
        PowerupYard yard;
        yard.Modifiers().Add(yard.magnet);
        yard.Step();
        EXPECT_TRUE(yard.magnet->IsActive());
        EXPECT_TRUE(yard.magnetVolume->Enabled());
        EXPECT_EQ(GameStats::Instance().CoinMagnetPickupsCollected(), 0) << "only the pickup counts a magnet pickup";

        yard.Run(6);
        const float left = yard.magnet->Powerup()->timeLeft;
        EXPECT_NEAR(left, 4, 0.05f);
        yard.Modifiers().Add(yard.magnet);
        EXPECT_FALSE(yard.magnetVolume->Enabled()) << "the restart ends the magnet first";
        yard.Step();
        EXPECT_TRUE(yard.magnetVolume->Enabled());
        EXPECT_NEAR(yard.magnet->Powerup()->timeLeft, 10, 0.05f);

        yard.Run(10.2f);
        EXPECT_FALSE(yard.Modifiers().IsActive(*yard.magnet));
        EXPECT_FALSE(yard.magnet->IsActive());
        EXPECT_FALSE(yard.magnetVolume->Enabled());
    });
}

TEST(CoinMagnetMovement, FliesToTheRunnerFasterAsTheRunSpeedsUpAndArrivesOnce) {
    const struct {
        float speed;
        float seconds;  ///< 150 units at a pull of 150 times the speed over 110.
    } cases[] = {{110, 1}, {220, 0.5f}};
    for (const auto& [speed, seconds] : cases) {
        InFreshProcess([&] {
            PowerupYard yard(speed);
            SceneObject& coin = Scene::Create("Coin");
            const Vec3 runner = yard.runner->TransformPosition();
            coin.Node().SetPosition(runner + Vec3(0, 0, 150));
            CoinMagnetMovement flight(&coin.Node(), {0, -6, 0}, false);
            int arrivals = 0;
            flight.OnComplete.Add(Unowned([&arrivals] { ++arrivals; }));
            flight.Activate(150);

            const auto step = [&](float time) {
                const int frames = static_cast<int>(std::lround(time * 60));
                for (int frame = 0; frame < frames; ++frame) {
                    yard.Step();
                    flight.Update();
                }
            };
            step(seconds / 2);
            // Halfway in time is a quarter of the way, since the pull grows with the square of the time.
            EXPECT_NEAR(coin.Node().Position().z, runner.z + 150 * 0.75f, 2) << speed;
            EXPECT_EQ(arrivals, 0);
            step(seconds / 2 + 0.02f);
            EXPECT_EQ(arrivals, 1) << speed;
            EXPECT_FALSE(flight.IsActive());
            EXPECT_NEAR(coin.Node().Position().y, yard.runner->Node().Position().y - 6, 0.01f);
            step(0.2f);
            EXPECT_EQ(arrivals, 1);
        });
    }
}

TEST(CoinMagnetMovement, ACoinCaughtAtTheRunnerArrivesAtOnce) {
    InFreshProcess([] {
        PowerupYard yard;
        SceneObject& coin = Scene::Create("Coin");
        coin.Node().SetPosition(yard.runner->TransformPosition());
        CoinMagnetMovement flight(&coin.Node(), {0, -6, 0}, true);
        int arrivals = 0;
        flight.OnComplete.Add(Unowned([&arrivals] { ++arrivals; }));
        flight.Activate(200);
        flight.Update();
        EXPECT_EQ(arrivals, 1) << "a flight of no length must not wait for ever";
    });
}

TEST(LongMagnet, FollowsTheSneakersUnlessAGliderBoardIsOutAndANewRunSwitchesItOff) {
    const struct {
        const char* situation;
        bool gliderOut;
        bool onAfterTheSneakers;
    } cases[] = {{"on foot", false, false}, {"on a glider board", true, true}};
    for (const auto& [situation, gliderOut, onAfterTheSneakers] : cases) {
        InFreshProcess([&] {
            PowerupYard yard;
            PlayerSave::SetCurrentBoardId(BoardId::gliderboard);
            yard.board->isActive = gliderOut;
            yard.Modifiers().Add(yard.sneakers);
            yard.Step();
            EXPECT_TRUE(yard.longMagnet->LongMagnetSuction().Value()) << situation;

            yard.Modifiers().Stop();
            yard.Step();
            EXPECT_EQ(yard.longMagnet->LongMagnetSuction().Value(), onAfterTheSneakers) << situation;
            EXPECT_EQ(yard.longMagnetVolume->Enabled(), onAfterTheSneakers) << situation;

            yard.game->IsInGame.SetValue(false);
            yard.game->IsInGame.SetValue(true);
            EXPECT_FALSE(yard.longMagnet->LongMagnetSuction().Value()) << situation;
            EXPECT_FALSE(yard.longMagnetVolume->Enabled()) << situation;
        });
    }
}

}  // namespace
}  // namespace zemlin
