#include <gtest/gtest.h>

#include "powerups/PowerupYard.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

// The dust of a jump of a given height settles half a second after it; the runner then lets go of a long magnet
// that nothing holds.
TEST(Character, AJumpLetsGoOfTheLongMagnetOnlyWhenNothingHoldsIt) {
    const struct {
        const char* situation;
        bool sneakers;
        bool onAfterTheJump;
    } cases[] = {{"switched on alone", false, false}, {"held by the super sneakers", true, true}};
    for (const auto& [situation, sneakers, onAfterTheJump] : cases) {
        InFreshProcess([&] {
            PowerupYard yard;
            yard.StartRunning();
            yard.Run(0.5f);
            if (sneakers) {
                yard.Modifiers().Add(yard.sneakers);
            } else {
                yard.longMagnet->Activate();
            }
            yard.Step();
            ASSERT_TRUE(yard.longMagnet->LongMagnetSuction().Value()) << situation;

            yard.runner->JumpAdvanced(20, false, true);
            yard.Run(0.7f);
            EXPECT_EQ(yard.longMagnet->LongMagnetSuction().Value(), onAfterTheJump) << situation;
            EXPECT_EQ(yard.longMagnetVolume->Enabled(), onAfterTheJump) << situation;
        });
    }
}

}  // namespace
}  // namespace zemlin
