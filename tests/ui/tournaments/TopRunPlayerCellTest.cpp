#include <string>

#include <gtest/gtest.h>

#include "data/colors/GlobalColors.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "meta/tournaments/TopRunRoot.h"
#include "meta/tournaments/client/Player.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/tournaments/FakeTournamentManager.h"
#include "ui/tournaments/RankHeader.h"
#include "ui/tournaments/TopRunPlayerCell.h"

namespace zemlin {
namespace {

/// A week's tournament of one other participant, with 700, and the player, with 1000, in a scene that a cell can be
/// spawned into.
struct OneWeek {
    OneWeek() { TopRunRoot::SetManager(manager); }

    struct Saves {
        Saves() {
            DeviceStandIn::Install();
            SaveManager::Init();
        }
    } saves;
    TestScene scene;
    const Shared<FakeTournamentManager> manager =
        MakeShared<FakeTournamentManager>(std::vector<int>{1000}, std::vector<int>{700}, 0);
};

// A picture that repeats would bleed its opposite edge into the row's round frame where the frame samples its rim.
TEST(TopRunPlayerCell, ShowsAParticipantsPictureClampedAndTheDummyForNone) {
    const struct {
        const char* what;
        bool hasPicture;
    } cases[] = {{"a participant with a picture", true}, {"a stranger without a profile", false}};
    for (const auto& [what, hasPicture] : cases) {
        InFreshProcess([&] {
            OneWeek week;
            TestScene& scene = week.scene;
            const Shared<FakeTournamentManager>& manager = week.manager;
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

// Stripes alternate within a rank: under the bronze header the light stripe is a pale peach that reads almost grey
// between the dark ones, and the player's own row stands out in any rank.
TEST(TopRunPlayerCell, ColoursARowByItsRankAndStripe) {
    const struct {
        int rank;
        bool dark;
        bool local;
        Color32 colour;
    } cases[] = {
        {4, true, false, GlobalColors::TOPRUN_PLAYER_BACKGOURD_30_DARK_COLOUR},
        {4, false, false, GlobalColors::TOPRUN_PLAYER_BACKGOURD_30_LIGHT_COLOUR},
        {1, false, false, GlobalColors::TOPRUN_PLAYER_BACKGOURD_00_LIGHT_COLOUR},
        {3, true, false, GlobalColors::TOPRUN_PLAYER_BACKGOURD_20_DARK_COLOUR},
        {7, false, false, GlobalColors::TOPRUN_PLAYER_BACKGOURD_40_LIGHT_COLOUR},
        {11, false, false, GlobalColors::TOPRUN_PLAYER_BACKGOURD_40_DARK_COLOUR},
        {0, false, false, GlobalColors::TOPRUN_PLAYER_BACKGOURD_40_DARK_COLOUR},
        {2, false, true, GlobalColors::TOPRUN_ME_PLAYER_BACKGROUND_COLOUR},
        {5, true, true, GlobalColors::TOPRUN_ME_PLAYER_BACKGROUND_COLOUR},
    };
    InFreshProcess([&] {
        OneWeek week;
        TestScene& scene = week.scene;
        const Shared<FakeTournamentManager>& manager = week.manager;
        // One cell for every case, as the list reuses its cells: each binding must leave no colour behind.
        const Ref<TopRunPlayerCell> cell = scene.Spawn<TopRunPlayerCell>("Prefabs/Screens/TopRun/TopRunPlayerCell");
        const Ref<Sprite> background = cell->Node().Find("Background")->Owner().Get<Sprite>();
        for (const auto& [rank, dark, local, colour] : cases) {
            cell->InitCell(manager->Participant(700), dark, rank, local);
            EXPECT_EQ(Color32::From(background->GetColor()), colour)
                << "rank " << rank << (dark ? " dark" : " light") << (local ? ", own row" : "");
        }
    });
}

// Only the four medal ranks have a name; the rank after them heads everyone else with its best score alone.
TEST(RankHeader, NamesTheMedalRanksAndShowsTheBestScoreBelowTheTop) {
    const struct {
        int rank;
        int best;
        const char* title;      ///< Text key, or none for a hidden title.
        const char* shownBest;  ///< None for a hidden best score.
        Color32 background;
    } cases[] = {
        {1, 9000, "TOPRUN_RANK_1_TITLE", nullptr, GlobalColors::TOPRUN_RANK_HEADER_00_BACKGROUND_COLOUR},
        {2, 0, "TOPRUN_RANK_2_TITLE", "0", GlobalColors::TOPRUN_RANK_HEADER_10_BACKGROUND_COLOUR},
        {4, 752, "TOPRUN_RANK_4_TITLE", "752", GlobalColors::TOPRUN_RANK_HEADER_30_BACKGROUND_COLOUR},
        {3, -1, "TOPRUN_RANK_3_TITLE", "", GlobalColors::TOPRUN_RANK_HEADER_20_BACKGROUND_COLOUR},
        {5, 584, nullptr, "584", GlobalColors::TOPRUN_RANK_HEADER_40_BACKGROUND_COLOUR},
    };
    InFreshProcess([&] {
        DeviceStandIn::Install();
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::defaultLanguage());
        ASSERT_FALSE(Strings::Get("TOPRUN_RANK_4_TITLE").empty()) << "the texts are there to compare with";
        TestScene scene;
        const Ref<RankHeader> header = scene.Spawn<RankHeader>("Prefabs/Screens/TopRun/TopRunRankHeader");
        const Ref<Label> title = header->Node().Find("Title")->Owner().Get<Label>();
        const Ref<Label> best = header->Node().Find("Best")->Owner().Get<Label>();
        const Ref<Sprite> band = header->Node().Find("Band")->Owner().Get<Sprite>();
        for (const auto& [rank, score, titleKey, shownBest, background] : cases) {
            header->InitHeader(rank, score);
            EXPECT_EQ(title->Owner().ActiveSelf(), titleKey != nullptr) << "rank " << rank;
            if (titleKey) {
                EXPECT_EQ(title->Text(), Strings::Get(titleKey)) << "rank " << rank;
            }
            EXPECT_EQ(best->Owner().ActiveSelf(), shownBest != nullptr) << "rank " << rank;
            if (shownBest) {
                const std::string expected = *shownBest ? "Best: " + std::string(shownBest) : std::string();
                EXPECT_EQ(best->Text(), expected) << "rank " << rank;
            }
            EXPECT_EQ(Color32::From(band->GetColor()), background) << "rank " << rank;
        }
    });
}

// A shape drawn over the band leaves its rim across the band as a thin line: the header's other shapes lie under it.
TEST(RankHeader, DrawsNoOtherShapeOverItsBand) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<RankHeader> header = scene.Spawn<RankHeader>("Prefabs/Screens/TopRun/TopRunRankHeader");
        const Ref<Sprite> band = header->Node().Find("Band")->Owner().Get<Sprite>();
        ASSERT_TRUE(band);
        int others = 0;
        for (const Ref<Sprite>& shape : header->Owner().GetAll<Sprite>(Reach::Subtree, Inactive::Include)) {
            if (shape != band) {
                ++others;
                EXPECT_LT(shape->Depth(), band->Depth()) << shape->Owner().Name();
            }
        }
        EXPECT_GT(others, 0) << "the corners' shape is there to be checked";
    });
}

}  // namespace
}  // namespace zemlin
