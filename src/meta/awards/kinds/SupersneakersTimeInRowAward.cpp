/*
 * Measures the unbroken time of the super sneakers and rechecks whenever that time changes.
 */
#include "meta/awards/kinds/SupersneakersTimeInRowAward.h"

#include "powerups/modifiers/SuperSneakers.h"

namespace zemlin {

void SupersneakersTimeInRowAward::ActivateCurrentAwardTier() {
    SuperSneakers::OnSupersneakersTimeActiveChange.Add(this, &SupersneakersTimeInRowAward::Recheck);
    CheckAndUpdateProgress();
}

void SupersneakersTimeInRowAward::DeactivateCurrentAwardTier() {
    SuperSneakers::OnSupersneakersTimeActiveChange.Remove(this, &SupersneakersTimeInRowAward::Recheck);
}

int SupersneakersTimeInRowAward::Measure() {
    const Ref<SuperSneakers> sneakers = SuperSneakers::Instance();
    // The fraction is cut before the integer division: 119.9 becomes 119 and gives 1, while 120
    // gives 2. Without an instance the measure is 0.
    return sneakers ? static_cast<int>(sneakers->timeActiveInARow) / 60 : 0;
}

}  // namespace zemlin
