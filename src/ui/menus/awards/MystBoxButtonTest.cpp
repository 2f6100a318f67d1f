/*
 * Each press hands RewardManager one mystery-box reward, or two separate rewards when the flag is
 * set, so the queue grows by whole boxes and never by one entry with a count of two.
 */
#include "ui/menus/awards/MystBoxButtonTest.h"

#include "data/catalogues/ObtainableItemSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/rewards/CelebrationRewardOrigin.h"
#include "meta/rewards/RewardManager.h"

namespace zemlin {

ENGINE_REGISTER(MystBoxButtonTest);

void MystBoxButtonTest::Describe(TypeBuilder<MystBoxButtonTest>& type) {
    type.Base<UIBasicButton>().Field("doubleBox", &MystBoxButtonTest::doubleBox);
}

void MystBoxButtonTest::Send() {
    const int boxes = doubleBox ? 2 : 1;
    for (int i = 0; i < boxes; ++i) {
        RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::MysteryBox, ObtainableItemSource::FreeUnlock, {}, {});
    }
}

}  // namespace zemlin
