/*
 * Checks the full-size leaderboard views, a screen and a popup: their content when logged out,
 * their place under a notch, the reuse of their rows and the event that the popup reports on
 * closing. Each case builds a Phone in a fresh process, spawns a view from its prefab and, for
 * whole views, calls Init before Show. Platform, insets and log-in state are set through static
 * hooks or the phone before the step that is meant to read them, so the order of the set-up lines
 * matters. The row-reuse test needs no view and drives the list adapter directly.
 */
#include <gmock/gmock.h>

#include "OnStandardScreen.h"
#include "ScoringFriends.h"
#include "analytics/Flurry.h"
#include "analytics/FlurryCalls.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/platform/SystemFacts.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "foundation/GameHooks.h"
#include "foundation/application/SafeArea.h"
#include "social/SocialPhone.h"
#include "support/FreshProcess.h"
#include "ui/UIScreen.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"
#include "ui/social/FriendHelperHighScore.h"
#include "ui/social/leaderboard/LeaderboardOnlineScreen.h"
#include "ui/social/leaderboard/LeaderboardPopup.h"

namespace zemlin {
namespace {

using Type = LeaderboardCellType;

/// A phone whose texts are loaded, so that the lists read as the player sees them.
struct Phone : SocialPhone {
    // The base is built first, so the texts are loaded once the phone's own set-up is done.
    Phone() {
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
    }
};

// Takes any component, so that screen and popup share it. A path that leads nowhere gives false,
// like a part that is switched off.
bool Shows(const Component& view, std::string_view part) {
    const Ref<Transform> found = view.Node().Find(part);
    return found && found->Owner().IsActive();
}

// Counts by projecting each cell to its type; the cast keeps the comparison with a plain int free
// of mixed signs.
int Count(const std::vector<LeaderboardCell>& cells, LeaderboardCellType type) {
    return static_cast<int>(std::ranges::count(cells, type, &LeaderboardCell::cellType));
}

TEST(LeaderboardViews, ShowALoggedOutPlayerAmongLockedPlaceholdersUnderTheirTitle) {
    for (const std::string view : {"screen", "popup"}) {
        InFreshProcess([&] {
            Phone phone;
            // Two handles on one object: `owner` finds parts by path, `list` gives the entries
            // through the interface that both views share.
            Ref<Component> owner;
            const LeaderboardList* list = nullptr;
            std::string frame;
            if (view == "screen") {
                const auto screen =
                    SpawnOnStandardScreen<LeaderboardOnlineScreen>(phone.scene, "Prefabs/Screens/LeaderboardUI");
                screen->Init();
                screen->Show();
                owner = screen;
                list = screen.Get();
                // Ends in a slash because the paths below are appended to it directly; the views
                // differ in this prefix and agree in what lies under it.
                frame = "Frame/Board/";
            } else {
                const auto popup =
                    SpawnOnStandardScreen<LeaderboardPopup>(phone.scene, "Prefabs/Popups/LeaderboardPopup");
                popup->Init();
                popup->Show();
                owner = popup;
                list = popup.Get();
                frame = "BGFill/";
            }
            phone.scene.Step(2);
            const std::vector<LeaderboardCell>& cells = list->contentList();
            // One player and twelve placeholders. A wrong size ends the case here, before front()
            // is called on a list that could be empty.
            ASSERT_EQ(cells.size(), 13u) << view;
            EXPECT_EQ(cells.front().cellType, Type::Player) << view;
            EXPECT_FALSE(cells.front().isPlayerRanked) << view;
            EXPECT_EQ(Count(cells, Type::DummyFriend), 12) << view;
            EXPECT_TRUE(Shows(*owner, frame + "Well/Front/Lock")) << view;
            EXPECT_TRUE(Shows(*owner, frame + "Well/Front/Promotion/FacebookPromotion")) << view;
            EXPECT_EQ(owner->Node().Find(frame + "Title")->Owner().Get<Label>()->Text(), "High Scores") << view;
            // The entries are data, so the scroll view is asked as well whether a row is really on
            // screen.
            const auto rows = owner->Node().Find(frame + "Well/Leaderboard")->Owner().Get<TScrollView::ScrollView>();
            EXPECT_TRUE(rows->GetFirstVisibleContainerOnScreen()) << view << ": the rows are on the list";
        });
    }
}

// Under a phone's notch the top bar comes down by the notch, and the high-score and friends cards with it, their
// lists in the same place on the card. A phone whose notch and home bar each take a tenth of its 960 pixels.
TEST(LeaderboardViews, TheCardsComeDownUnderTheNotchWithTheirLists) {
    for (const char* resource : {"Prefabs/Screens/LeaderboardUI", "Prefabs/Screens/FriendsUI"}) {
        InFreshProcess([&] {
            Phone phone;
            // Platform, insets and root height are in place before the screen is spawned, so that
            // whatever reads them sees the notched phone.
            SystemFacts::Current().platform = PlatformKind::iOS;
            GameHooks::iosInsets = [] { return ScreenInsets{.top = 96, .bottom = 96, .screenHeight = 960}; };
            // The interface is as high as the screen, 960 to 960, so the 96 pixels of the notch
            // come out as an offset of 96 units. The assertion below confirms this before anything
            // is measured.
            GameHooks::uiRootHeight = []() -> std::optional<int> { return 960; };
            ASSERT_EQ(SafeArea::OFFSET_TOP(), 96);
            const auto screen = SpawnOnStandardScreen<UIScreen>(phone.scene, resource);
            // Brings each anchored rectangle up to date by hand, inactive ones included, so that
            // positions can be read without stepping a frame.
            const auto settle = [&] {
                for (const Ref<AnchoredRect>& rect :
                     screen->Owner().GetAll<AnchoredRect>(Reach::Subtree, Inactive::Include)) {
                    rect->UpdateAnchors();
                }
            };
            // Corner 1 is a top one, so its y is the part's upper edge in world units.
            const auto top = [&](const char* path) {
                return AnchoredRect::On(*screen->Node().Find(path))->WorldCorners()[1].y;
            };
            // The card and list are measured before Init, which is what moves them, and again
            // after it; both times the anchors are settled first, as stale ones would give old
            // positions.
            settle();
            const char* list = std::string_view(resource).ends_with("FriendsUI") ? "Frame/Board/Well/List"
                                                                                 : "Frame/Board/Well/Leaderboard";
            const float card = top("Frame/Board");
            const float rows = top(list);
            screen->Init();
            settle();
            // The notch is in interface units and the edges in world units, so it is scaled: at a
            // scale of 0.002, for example, 96 units would be 0.192. World y grows upwards, so
            // coming down subtracts it.
            const float notch = 96 * screen->Node().WorldScale().y;
            EXPECT_NEAR(top("Frame/Board"), card - notch, 1e-3f) << resource << ": the card";
            EXPECT_NEAR(top(list), rows - notch, 1e-3f) << resource << ": its list";
        });
    }
}

TEST(LeaderboardOnlineScreen, LetsAFriendsRowShowAPlaceholderInTheNextBuild) {
    InFreshProcess([] {
        Phone phone;
        // Its cellType is left at the default, which the model types expected below treat like a
        // placeholder's.
        LeaderboardCell friendEntry;
        friendEntry.friendToShow = FriendScoring(900);
        friendEntry.rank = 1;
        LeaderboardCell placeholder;
        placeholder.cellType = Type::DummyFriend;
        placeholder.dummyFriend = LeaderboardDummyData::dummyData().front();
        placeholder.rank = 2;
        LeaderboardCell player;
        player.cellType = Type::Player;
        LeaderboardCell space;
        space.cellType = Type::Space;
        LeaderboardCell header;
        header.cellType = Type::Header;

        const auto part = [](std::string_view name) {
            return Resources::Load<SceneObject>("Prefabs/Screens/Parts/" + std::string(name));
        };
        // The friend and player entries are given the same prefab, followed by those for spaces
        // and headers.
        LeaderboardOnlineScreen::LeaderboardListAdapter adapter(
            {friendEntry, placeholder, player, space, header}, part("LeaderboardFriendCell"),
            part("LeaderboardFriendCell"), part("LeaderboardSpaceCell"), part("LeaderboardHeaderCell"), {});
        std::vector<int> types;
        for (int index = 0; index < adapter.GetDataEntryCount(); ++index) {
            types.push_back(adapter.GetModelType(index));
        }
        // Friend and placeholder share type 0, which is what lets one take over the other's row;
        // player, space and header have types of their own.
        EXPECT_EQ(types, (std::vector<int>{0, 0, 1, 2, 3}));

        // With no container to reuse, the adapter builds a row for entry 0, the friend.
        const Shared<TScrollView::Container> row = adapter.GetContainer({}, 0, false);
        // Reads the row's labels again on each call, so the same lambda shows the texts before and
        // after the reuse.
        const auto names = [&] {
            std::vector<std::string> texts;
            for (const Ref<Label>& label : row->prefabInstance->GetAll<Label>(Reach::Subtree)) {
                texts.push_back(std::string(label->Text()));
            }
            return texts;
        };
        EXPECT_THAT(names(), testing::Contains("Friend 900"));
        // Handing the row back for entry 1 must return the very same container, refilled and not
        // rebuilt.
        EXPECT_EQ(adapter.GetContainer(row, 1, false), row);
        EXPECT_THAT(names(), testing::Not(testing::Contains("Friend 900"))) << "the placeholder took the row";
    });
}

TEST(LeaderboardPopup, TellsOnClosingWhetherThePlayerLoggedInWhileItWasOpen) {
    // `before` is the log-in state as the popup is shown, `after` the one as it is hidden, and the
    // status sent depends on both. Logging out in between sends no event at all, and on iOS the
    // parameters also carry a Game Center status.
    const struct {
        const char* name;
        PlatformKind platform;
        bool before;
        bool after;
        std::vector<std::string> sent;  ///< The parameters of each event "Highscore pop up".
    } cases[] = {
        {"logged in while open", PlatformKind::Android, false, true, {R"({"FacebookStatus":"DidLogIn"})"}},
        {"logged in all along", PlatformKind::Android, true, true, {R"({"FacebookStatus":"IsLoggedIn"})"}},
        {"never logged in", PlatformKind::Android, false, false, {R"({"FacebookStatus":"DidNotLogin"})"}},
        {"logged out while open", PlatformKind::Android, true, false, {}},
        {"on an iPhone",
         PlatformKind::iOS,
         false,
         false,
         {R"({"FacebookStatus":"DidNotLogin","GamecenterStatus":"IsNotLogin"})"}},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Phone phone;
            SystemFacts::Current().platform = row.platform;
            Flurry::StartSession("KEY");
            const auto popup = SpawnOnStandardScreen<LeaderboardPopup>(phone.scene, "Prefabs/Popups/LeaderboardPopup");
            popup->Init();
            // Logging in happens before Show, so the popup opens with the player already logged
            // in.
            if (row.before) {
                ASSERT_TRUE(phone.LogIn()) << row.name;
            }
            popup->Show();
            // Acts only when the two states differ; "logged in all along" and "never logged in"
            // take neither branch.
            if (row.after && !row.before) {
                ASSERT_TRUE(phone.LogIn()) << row.name;
            } else if (row.before && !row.after) {
                SocialManager::instance()->FacebookLogout();
                phone.scene.Step(2);
            }
            // Created after the log-in or log-out, right before the popup is closed, to collect
            // what closing sends.
            FlurryCalls calls;
            popup->Hide();
            // The second call must add nothing: a repeated event would make `sent` longer than the
            // row's single entry.
            popup->Hide();
            std::vector<std::string> sent;
            for (const Sent& each : calls.Take()) {
                // Other events may be sent too and are passed over, so the test depends on this
                // one name alone.
                if (each.name == "Highscore pop up") {
                    sent.push_back(each.parameters);
                }
            }
            EXPECT_EQ(sent, row.sent) << row.name << ", and only once";
        });
    }
}

}  // namespace
}  // namespace zemlin
