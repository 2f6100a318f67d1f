/*
 * Binds one list row at a time, draws it through the real renderer and judges it by sampled pixel
 * colours. A table gives for each case the row's prefab, the path of its picture's place, whether
 * a picture is expected, and a function that fills the row. The loop builds a DrawnRow, runs that
 * function, takes a screenshot and compares the middle of the place, a corner of it and a point
 * beside it. Each case runs in a fresh process, because the data folder, display size, save and
 * tournament manager are all set through static calls.
 */
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ScoringFriends.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "meta/tournaments/TopRunRoot.h"
#include "meta/tournaments/client/Player.h"
#include "save/store/SaveManager.h"
#include "social/friends/Friend.h"
#include "social/lists/LeaderboardDummyData.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/FrontScreen.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/social/FriendHelperHighScore.h"
#include "ui/social/GameOverCellHelper.h"
#include "ui/social/crew/FriendHelperCrew.h"
#include "ui/tournaments/FakeTournamentManager.h"
#include "ui/tournaments/TopRunPlayerCell.h"

namespace zemlin {
namespace {

/// A row of a list, drawn on a phone-sized interface by the real renderer.
struct DrawnRow {
    explicit DrawnRow(std::string_view resource) {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        AnswerFirstLaunchQuestions();
        SaveManager::Init();
        Display::SetSize(540, 960);
        screen = scene.Spawn("Screen");
        row = scene.Spawn(resource);
        row->Node().SetParent(Ref<Transform>(&screen->Node()), Keep::LocalPlacement);
    }

    template <class T>
    Ref<T> Helper() const {
        return row->Get<T>();
    }

    /// The drawn colour at a fraction of the width and height of a part of the row, from its bottom left; fractions
    /// outside 0 to 1 reach beyond it.
    Color32 ColourAt(const Image& picture, std::string_view part, float across, float up) const {
        // Corner 0 is the bottom left and corner 2 the top right, so their difference spans the
        // width and height. For a place 100 wide that starts at x = 200, an across of 0.08 gives
        // 208 and one of -0.1 gives 190.
        const std::array<Vec3, 4> corners = row->Node().Find(part)->Owner().Get<AnchoredRect>()->WorldCorners();
        const Vec3 place = corners[0] + (corners[2] - corners[0]) * Vec3(across, up, 0);
        const Vec3 onScreen = screen->GetInChildren<Camera>()->WorldToScreen(place);
        return picture.At(static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
    }

    // Declared first, so it is made before the scene and the context and outlives both when the
    // row is torn down.
    const ScratchFolder data;
    TestScene scene;
    const HeadlessContext context;
    Ref<SceneObject> screen;
    Ref<SceneObject> row;
};

// Adds up the differences of the three channels and leaves alpha aside. Against RED, (207, 17, 17)
// differs by 21 and is alike, while (208, 18, 18) differs by 24 and is not.
bool Alike(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
}

bool NearlyWhite(Color32 colour) {
    return colour.r > 225 && colour.g > 225 && colour.b > 225;
}

// Must stay the colour of the small picture that FriendScoring makes, since the friends' rows are
// compared with it too.
constexpr Color32 RED{200, 10, 10, 255};

Ref<Texture> SquareRedPicture() {
    return Texture::Create(Image(64, 64, RED));
}

// A social network's pictures are square; every list cuts them, and the face that stands in for a missing one, to
// the disc of their place, so that a corner of that place shows the row around it.
TEST(ListPictures, EveryRowShowsItsPictureOrAFaceCutToItsDisc) {
    const struct {
        const char* what;
        const char* resource;
        const char* place;
        // Chooses the check on the middle: the red of the test picture, or some face that is
        // neither white nor the row's own colour.
        bool pictured;
        std::function<void(DrawnRow&)> bind;
    } cases[] = {
        {"a friend's high score", "Prefabs/Screens/Parts/LeaderboardFriendCell", "Picture", true,
         [](DrawnRow& row) { row.Helper<FriendHelperHighScore>()->InitFriend(FriendScoring(900, true), 1, true); }},
        {"a placeholder's high score", "Prefabs/Screens/Parts/LeaderboardFriendCell", "Picture", false,
         [](DrawnRow& row) {
             row.Helper<FriendHelperHighScore>()->InitDummy(LeaderboardDummyData::dummyData().front(), 1, true);
         }},
        {"the player's high score", "Prefabs/Screens/Parts/LeaderboardFriendCell", "Picture", false,
         [](DrawnRow& row) { row.Helper<FriendHelperHighScore>()->InitLocalUser(1, true, false); }},
        {"a friend on the game-over strip", "Prefabs/Screens/Parts/GameOverFriendCell", "Normal/Picture", true,
         [](DrawnRow& row) { row.Helper<GameOverCellHelper>()->InitFriend(FriendScoring(900, true), 1); }},
        {"a placeholder on the game-over strip", "Prefabs/Screens/Parts/GameOverFriendCell", "Normal/DummyImage", false,
         [](DrawnRow& row) { row.Helper<GameOverCellHelper>()->InitDummy(LeaderboardDummyData::dummyData().front()); }},
        {"a friend of the helper crew", "Prefabs/Screens/Parts/CrewFriendCell", "Picture", true,
         [](DrawnRow& row) { row.Helper<FriendHelperCrew>()->InitFriend(FriendScoring(900, true), true); }},
        {"a tournament participant", "Prefabs/Screens/TopRun/TopRunPlayerCell", "Picture", true,
         [](DrawnRow& row) {
             // The fake manager keys its participants by score, so the one listed with 700 is
             // fetched again with Participant(700).
             const auto manager = MakeShared<FakeTournamentManager>(std::vector<int>{1000}, std::vector<int>{700}, 0);
             TopRunRoot::SetManager(manager);
             // The profile is set before the row is bound, so the case doesn't depend on a later
             // change event to bring the picture in.
             manager->Participant(700)->SetFacebookProfile(
                 FacebookProfile{.id = "42", .name = "Runa", .image = SquareRedPicture()});
             row.Helper<TopRunPlayerCell>()->InitCell(manager->Participant(700), true, 1, false);
         }},
        {"the player in the tournament, with no picture", "Prefabs/Screens/TopRun/TopRunPlayerCell", "Picture", false,
         [](DrawnRow& row) {
             const auto manager = MakeShared<FakeTournamentManager>(std::vector<int>{1000}, std::vector<int>{}, 0);
             TopRunRoot::SetManager(manager);
             row.Helper<TopRunPlayerCell>()->InitCell(MakeShared<TopRun::Player>(""), true, 5, true);
         }},
    };
    for (const auto& [what, resource, place, pictured, bind] : cases) {
        InFreshProcess([&] {
            DrawnRow row(resource);
            bind(row);
            // Gives the freshly bound row two frames before the screenshot.
            row.scene.Step(2);
            const Image drawn = Graphics::Screenshot();
            const Color32 middle = row.ColourAt(drawn, place, 0.5f, 0.5f);
            // A disc that fills the place has a radius of 0.5. This point lies 0.42 from the
            // centre on both axes, about 0.59 away, and so falls outside the disc but inside the
            // square.
            const Color32 corner = row.ColourAt(drawn, place, 0.08f, 0.08f);
            // Beside the picture's place, clear of its bed, at the height of that corner.
            const Color32 beside = row.ColourAt(drawn, place, -0.1f, 0.08f);
            if (pictured) {
                EXPECT_TRUE(Alike(middle, RED)) << what << ": the picture shows";
            } else {
                // Two checks are needed: a blank white place would differ from the row beside it
                // and pass the second, and a place where nothing is drawn could pass the first.
                EXPECT_FALSE(NearlyWhite(middle)) << what << ": a face stands in for the missing picture";
                EXPECT_FALSE(Alike(middle, beside)) << what << ": a face stands in for the missing picture";
            }
            EXPECT_TRUE(Alike(corner, beside)) << what << ": the corner shows the row, not the picture's square";
        });
    }
}

}  // namespace
}  // namespace zemlin
