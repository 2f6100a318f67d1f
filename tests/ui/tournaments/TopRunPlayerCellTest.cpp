#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/TextureWidget.h"
#include "meta/tournaments/TopRunRoot.h"
#include "meta/tournaments/client/Player.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/tournaments/FakeTournamentManager.h"
#include "ui/tournaments/TopRunPlayerCell.h"

namespace zemlin {
namespace {

// A picture that repeats would bleed its opposite edge into the row's round frame where the frame samples its rim.
TEST(TopRunPlayerCell, ShowsAParticipantsPictureClampedAndTheDummyForNone) {
    const struct {
        const char* what;
        bool hasPicture;
    } cases[] = {{"a participant with a picture", true}, {"a stranger without a profile", false}};
    for (const auto& [what, hasPicture] : cases) {
        InFreshProcess([&] {
            DeviceStandIn::Install();
            SaveManager::Init();
            TestScene scene;
            const auto manager = MakeShared<FakeTournamentManager>(std::vector<int>{1000}, std::vector<int>{700}, 0);
            TopRunRoot::SetManager(manager);
            const Ref<Texture> picture = Texture::Create(Image(64, 64, {200, 10, 10, 255}), {.repeats = true});
            if (hasPicture) {
                manager->Participant(700)->SetFacebookProfile(
                    FacebookProfile{.id = "42", .name = "Runa", .image = picture});
            }
            const Ref<TopRunPlayerCell> cell = scene.Spawn<TopRunPlayerCell>("Prefabs/Screens/TopRun/TopRunPlayerCell");
            cell->InitCell(manager->Participant(700), true, 1, false);
            const Ref<TextureWidget> shown = cell->Node().Find("Picture")->Owner().Get<TextureWidget>();
            if (hasPicture) {
                EXPECT_EQ(shown->GetTexture(), picture) << what;
                EXPECT_FALSE(picture->Sampling().repeats) << what;
            } else {
                ASSERT_TRUE(cell->dummyImage) << what;
                EXPECT_EQ(shown->GetTexture(), cell->dummyImage) << what;
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
