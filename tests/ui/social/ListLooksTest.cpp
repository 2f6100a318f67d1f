#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScoringFriends.h"
#include "data/options/AgeRestriction.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "meta/tournaments/TopRunRoot.h"
#include "meta/tournaments/client/Player.h"
#include "run/game/Game.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "social/friends/Friend.h"
#include "social/lists/LeaderboardDummyData.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/FrontScreen.h"
#include "support/ScratchFolder.h"
#include "support/Screens.h"
#include "support/TestScene.h"
#include "ui/GameInterface.h"
#include "ui/Navigation.h"
#include "ui/celebration/BragCelebrationHandler.h"
#include "ui/social/DinoLogoCharacterHelper.h"
#include "ui/social/FriendHelperHighScore.h"
#include "ui/social/GameOverCellHelper.h"
#include "ui/social/challengers/FriendGhostHelper.h"
#include "ui/social/crew/FriendHelperCrew.h"
#include "ui/social/crew/FriendsOnlineScreen.h"
#include "ui/social/leaderboard/LeaderboardOnlineScreen.h"
#include "ui/social/leaderboard/LeaderboardPopup.h"
#include "ui/tournaments/FakeTournamentManager.h"
#include "ui/tournaments/TopRunPlayerCell.h"

namespace zemlin {
namespace {

using testing::IsEmpty;

/// The camera that draws a widget of the interface.
Ref<Camera> InterfaceCamera(const Widget& widget) {
    const int layer = widget.GetPanel()->Owner().Layer();
    Ref<Camera> camera;
    for (const Ref<Camera>& each : Scene::FindAll<Camera>()) {
        if (each->IsOrthographic() && each->Sees(layer)) {
            camera = each;
        }
    }
    return camera;
}

/// The drawn colour at a fraction of the width and height of a widget, from its bottom left; fractions outside 0 to 1
/// reach beyond it.
Color32 ColourAt(const Image& picture, const Transform& widget, float across, float up) {
    const Ref<Widget> shape = widget.Owner().Get<Widget>();
    const std::array<Vec3, 4> corners = shape->WorldCorners();
    const Vec3 onScreen =
        InterfaceCamera(*shape)->WorldToScreen(corners[0] + (corners[2] - corners[0]) * Vec3(across, up, 0));
    return picture.At(static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
}

/// A part of the interface, drawn on a phone-sized interface by the real renderer.
struct Drawn {
    explicit Drawn(std::string_view resource) {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        AnswerFirstLaunchQuestions();
        SaveManager::Init();
        Display::SetSize(540, 960);
        screen = scene.Spawn("Screen");
        part = scene.Spawn(resource);
        part->Node().SetParent(Ref<Transform>(&screen->Node()), Keep::LocalPlacement);
    }

    template <class T>
    Ref<T> Helper() const {
        return part->Get<T>();
    }

    /// The drawn colour at a fraction of the width and height of a widget of the part.
    Color32 ColourAt(const Image& picture, std::string_view widget, float across, float up) const {
        return zemlin::ColourAt(picture, *part->Node().Find(widget), across, up);
    }

    const ScratchFolder data;
    TestScene scene;
    const HeadlessContext context;
    Ref<SceneObject> screen;
    Ref<SceneObject> part;
};

bool Alike(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
}

bool NearlyWhite(Color32 colour) {
    return colour.r > 225 && colour.g > 225 && colour.b > 225;
}

constexpr Color32 RED{200, 10, 10, 255};

Ref<Texture> SquareRedPicture() {
    return Texture::Create(Image(64, 64, RED));
}

// A social network's pictures are square; every list cuts them, and the face that stands in for a missing one, to
// the disc of their place, so that a corner of that place shows the row around it.
TEST(ListLooks, EveryRowShowsItsPictureOrAFaceCutToItsDisc) {
    const struct {
        const char* what;
        const char* resource;
        const char* place;
        bool pictured;
        std::function<void(Drawn&)> bind;
    } cases[] = {
        {"a friend's high score", "Prefabs/Screens/Parts/LeaderboardFriendCell", "Picture", true,
         [](Drawn& row) { row.Helper<FriendHelperHighScore>()->InitFriend(FriendScoring(900, true), 1, true); }},
        {"a placeholder's high score", "Prefabs/Screens/Parts/LeaderboardFriendCell", "Picture", false,
         [](Drawn& row) {
             row.Helper<FriendHelperHighScore>()->InitDummy(LeaderboardDummyData::dummyData().front(), 1, true);
         }},
        {"the player's high score", "Prefabs/Screens/Parts/LeaderboardFriendCell", "Picture", false,
         [](Drawn& row) { row.Helper<FriendHelperHighScore>()->InitLocalUser(1, true, false); }},
        {"a friend on the game-over strip", "Prefabs/Screens/Parts/GameOverFriendCell", "Normal/Picture", true,
         [](Drawn& row) { row.Helper<GameOverCellHelper>()->InitFriend(FriendScoring(900, true), 1); }},
        {"a placeholder on the game-over strip", "Prefabs/Screens/Parts/GameOverFriendCell", "Normal/DummyImage", false,
         [](Drawn& row) { row.Helper<GameOverCellHelper>()->InitDummy(LeaderboardDummyData::dummyData().front()); }},
        {"a friend of the helper crew", "Prefabs/Screens/Parts/CrewFriendCell", "Picture", true,
         [](Drawn& row) { row.Helper<FriendHelperCrew>()->InitFriend(FriendScoring(900, true), true); }},
        {"a tournament participant", "Prefabs/Screens/TopRun/TopRunPlayerCell", "Picture", true,
         [](Drawn& row) {
             const auto manager = MakeShared<FakeTournamentManager>(std::vector<int>{1000}, std::vector<int>{700}, 0);
             TopRunRoot::SetManager(manager);
             manager->Participant(700)->SetFacebookProfile(
                 FacebookProfile{.id = "42", .name = "Runa", .image = SquareRedPicture()});
             row.Helper<TopRunPlayerCell>()->InitCell(manager->Participant(700), true, 1, false);
         }},
        {"the challenger in a run", "Prefabs/Screens/IngameUI", "Frame/ChallengerCorner/Cut/Challenger/Picture", true,
         [](Drawn& screen) {
             // The in-run interface lies on a layer of its own, which the game's interface camera also sees.
             const Ref<Camera> camera = screen.screen->Node().Find("Camera")->Owner().Get<Camera>();
             camera->SetLayerMask(camera->LayerMask() | 1u << screen.part->Layer());
             // A run starts: the own high score is put up first, once the tutorial is done.
             PlayerSave::SetHighScore(5000);
             OnboardingSave::SetIsTutorialCompleted(true);
             Game::OnGameStarted.Raise();
             const Ref<FriendGhostHelper> challenger =
                 screen.part->Node().Find("Frame/ChallengerCorner/Cut/Challenger")->Owner().Get<FriendGhostHelper>();
             ASSERT_TRUE(screen.scene.RunUntil(
                 [&] { return challenger->currentAnimationState() == FriendGhostHelper::AnimatingState::OnScreen; }));
             challenger->picture->SetTexture(SquareRedPicture());
         }},
        {"the friend a new high score beat", "Prefabs/Celebration/BragCelebration", "FriendPicture/Picture", true,
         [](Drawn& panel) {
             const Ref<Camera> camera = panel.screen->Node().Find("Camera")->Owner().Get<Camera>();
             camera->SetLayerMask(camera->LayerMask() | 1u << panel.part->Layer());
             // Once started, the panel shows the large picture as it arrives, and then the friend picture.
             panel.scene.Step();
             const Ref<BragCelebrationHandler> brag = panel.Helper<BragCelebrationHandler>();
             brag->OnLargePictureDownloaded(nullptr, SquareRedPicture());
             brag->_friendPicture->SetActive(true);
         }},
        {"the player in the tournament, with no picture", "Prefabs/Screens/TopRun/TopRunPlayerCell", "Picture", false,
         [](Drawn& row) {
             const auto manager = MakeShared<FakeTournamentManager>(std::vector<int>{1000}, std::vector<int>{}, 0);
             TopRunRoot::SetManager(manager);
             row.Helper<TopRunPlayerCell>()->InitCell(MakeShared<TopRun::Player>(""), true, 5, true);
         }},
    };
    for (const auto& [what, resource, place, pictured, bind] : cases) {
        InFreshProcess([&] {
            Drawn row(resource);
            bind(row);
            row.scene.Step(2);
            const Image drawn = Graphics::Screenshot();
            const Color32 middle = row.ColourAt(drawn, place, 0.5f, 0.5f);
            // Near enough to the corner to lie outside the in-run challenger's thin frame too.
            const Color32 corner = row.ColourAt(drawn, place, 0.05f, 0.05f);
            // Beside the picture's place, clear of its bed, at the height of that corner.
            const Color32 beside = row.ColourAt(drawn, place, -0.1f, 0.05f);
            if (pictured) {
                EXPECT_TRUE(Alike(middle, RED)) << what << ": the picture shows";
            } else {
                EXPECT_FALSE(NearlyWhite(middle)) << what << ": a face stands in for the missing picture";
                EXPECT_FALSE(Alike(middle, beside)) << what << ": a face stands in for the missing picture";
            }
            EXPECT_TRUE(Alike(corner, beside)) << what << ": the corner shows the row, not the picture's square";
        });
    }
}

// The game-over strip clips its entries at their edges, so whatever an entry shows must lie within it.
TEST(GameOverFriendCell, KeepsItsRankWithinTheEntry) {
    InFreshProcess([] {
        Drawn entry("Prefabs/Screens/Parts/GameOverFriendCell");
        entry.Helper<GameOverCellHelper>()->InitFriend(FriendScoring(900, true), 1);
        entry.scene.Step();
        const std::array<Vec3, 4> bounds = entry.part->Get<Widget>()->WorldCorners();
        for (const char* part : {"Normal/RankBadge", "Normal/Rank"}) {
            for (const Vec3& corner : entry.part->Node().Find(part)->Owner().Get<Widget>()->WorldCorners()) {
                EXPECT_GE(corner.x, bounds[0].x) << part;
                EXPECT_LE(corner.x, bounds[2].x) << part;
                EXPECT_GE(corner.y, bounds[0].y) << part;
                EXPECT_LE(corner.y, bounds[2].y) << part;
            }
        }
    });
}

/// The game's menus over a fresh save, on a phone, drawn by the real renderer.
struct Menus : GameInterface {
    explicit Menus(int width = 540, int height = 960) {
        Display::SetSize(width, height);
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
        AgeRestriction::RegisterUserBirthday(DateTime(1990, 3, 1));
        AgeRestriction::RegisterConsent(true);
    }

    /// The drawn colour at a fraction of the width and height of a widget under that object.
    Color32 ColourAt(const Image& picture, const SceneObject& under, std::string_view widget, float across,
                     float up) const {
        return zemlin::ColourAt(picture, *under.Node().Find(widget), across, up);
    }

    const HeadlessContext context;
};

/// A friends list with an invitation to log in at its foot, and how to open it.
struct ListView {
    const char* view;
    const char* invitation;
    std::function<Ref<SceneObject>(Menus&)> open;
};

/// Opens the screen or popup of that name as the navigation does.
std::function<Ref<SceneObject>(Menus&)> Opening(std::string name, bool popup = false) {
    return [name, popup](Menus&) {
        if (popup) {
            Navigation::QueuePopup(name);
        } else {
            Navigation::PushScreen(name);
        }
        return Navigation::GetScreenFromCache(name);
    };
}

std::vector<ListView> ListsWithInvitations() {
    return {
        {"the high-scores popup", "BGFill/Well/Front/Promotion/FacebookPromotion", Opening("LeaderboardPopup", true)},
        {"the high-scores screen", "Frame/Board/Well/Front/Promotion/FacebookPromotion", Opening("LeaderboardUI")},
        {"the friends screen", "Frame/Board/Well/Front/Promotion/FacebookPromotion", Opening("FriendsUI")},
        {"the game-over leaderboard tab", "Board/Well/Front/FacebookPromotion",
         [](Menus& menus) {
             const Ref<SceneObject> tab = menus.scene.Spawn("Prefabs/Screens/Parts/GameOverLeaderboardContent");
             tab->Node().SetParent(Ref<Transform>(&menus.Interface().Node()), Keep::LocalPlacement);
             return tab;
         }},
    };
}

// The invitation to log in stands at the foot of the list; the rows that scroll behind it must not show beneath it.
TEST(ListLooks, NoRowShowsBeneathTheInvitationAtTheFootOfAList) {
    for (const auto& [view, invitation, open] : ListsWithInvitations()) {
        InFreshProcess([&] {
            Menus menus;
            const Ref<SceneObject> shown = open(menus);
            menus.scene.Run(1s);
            const Image drawn = Graphics::Screenshot();
            ASSERT_TRUE(shown->Node().Find(invitation)->Owner().IsActive()) << view << ": logged out";
            // A unit under the invitation, along the middle of its width, where the rows show their ranks, pictures,
            // names and scores; the rows are narrower than the invitation, and the lock's shade has round corners.
            constexpr float BENEATH = -1.0f / 104;
            const Color32 ground = menus.ColourAt(drawn, *shown, invitation, 0.1f, BENEATH);
            for (int percent = 10; percent <= 90; ++percent) {
                const float across = static_cast<float>(percent) / 100;
                const Color32 there = menus.ColourAt(drawn, *shown, invitation, across, BENEATH);
                EXPECT_TRUE(Alike(there, ground)) << view << " at " << across;
                if (!Alike(there, ground)) {
                    break;
                }
            }
        });
    }
}

/// Runs `check` in a fresh process on each list that invites the player to log in, at each of the three screens, a
/// second after opening it, with the list's place in the screen (`well`) and what its lock shows there (`lock`).
template <typename Check>
void OnEachLockedList(Check check) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        for (const auto& [view, invitation, open] : ListsWithInvitations()) {
            InFreshProcess([&] {
                Menus menus(width, height);
                const Ref<SceneObject> shown = open(menus);
                menus.scene.Run(1s);
                const std::string path = invitation;
                const std::string well = path.substr(0, path.find("/Front/"));
                const std::string where =
                    std::string(view) + ", " + std::to_string(width) + "x" + std::to_string(height);
                check(menus, *shown, invitation, well, well + "/Front/Lock", where);
            });
        }
    }
}

// The padlock stands on the invitation's top edge; no row of the list may show round it, at any size.
TEST(ListLooks, NoRowShowsRoundThePadlockOverTheInvitation) {
    OnEachLockedList([](Menus& menus, SceneObject& shown, const char* invitation, const std::string& /*well*/,
                        const std::string& lock, const std::string& where) {
        const Image drawn = Graphics::Screenshot();
        const Ref<Transform> padlock = shown.Node().Find(lock + "/LockIcon");
        ASSERT_TRUE(padlock && padlock->Owner().IsActive()) << where << ": placeholders under the lock";
        const auto panel = shown.Node().Find(invitation)->Owner().Get<Widget>()->WorldCorners();
        const auto icon = padlock->Owner().Get<Widget>()->WorldCorners();
        const float panelWidth = panel[2].x - panel[0].x;
        const float panelHeight = panel[2].y - panel[0].y;
        // Halfway up the part of the padlock that stands above the invitation, beside it to either side.
        const float up = ((panel[2].y + icon[2].y) / 2 - panel[0].y) / panelHeight;
        const float margin = (icon[2].x - icon[0].x) / 4;
        const Color32 ground = menus.ColourAt(drawn, shown, invitation, 0.1f, -1.0f / 104);
        for (int percent = 10; percent <= 90; ++percent) {
            const float across = static_cast<float>(percent) / 100;
            const float x = panel[0].x + panelWidth * across;
            if (x > icon[0].x - margin && x < icon[2].x + margin) {
                continue;
            }
            const Color32 there = menus.ColourAt(drawn, shown, invitation, across, up);
            EXPECT_TRUE(Alike(there, ground)) << where << " at " << across;
            if (!Alike(there, ground)) {
                break;
            }
        }
    });
}

// The invitation's corners are round; no row of the list that passes behind it may show in the ground round them, nor
// anywhere else within its box, at any size.
TEST(ListLooks, NoRowShowsWithinTheInvitationsBox) {
    OnEachLockedList([](Menus& menus, SceneObject& shown, const char* invitation, const std::string& well,
                        const std::string& /*lock*/, const std::string& where) {
        const Image withRows = Graphics::Screenshot();
        const Ref<ScrollPane> list = shown.Node().Find(well)->Owner().GetInChildren<ScrollPane>();
        ASSERT_TRUE(list) << where;
        for (Transform* row : list->Node().Children()) {
            row->Owner().SetActive(false);
        }
        menus.scene.Step();
        const Image withoutRows = Graphics::Screenshot();
        const Ref<Widget> panel = shown.Node().Find(invitation)->Owner().Get<Widget>();
        const Ref<Camera> camera = InterfaceCamera(*panel);
        const auto corners = panel->WorldCorners();
        const Vec3 low = camera->WorldToScreen(corners[0]);
        const Vec3 high = camera->WorldToScreen(corners[2]);
        int differing = 0;
        std::string first;
        for (int y = static_cast<int>(std::floor(low.y)); y <= static_cast<int>(std::ceil(high.y)); ++y) {
            for (int x = static_cast<int>(std::floor(low.x)); x <= static_cast<int>(std::ceil(high.x)); ++x) {
                const Color32 a = withRows.At(x, y);
                const Color32 b = withoutRows.At(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6 && differing++ == 0) {
                    first = std::to_string((x - low.x) / (high.x - low.x)) + " across and " +
                            std::to_string((y - low.y) / (high.y - low.y)) + " up";
                }
            }
        }
        EXPECT_EQ(differing, 0) << where << ": pixels where rows show, the first " << first;
    });
}

/// Every text that shows under `node`.
void ShownTexts(const Transform& node, std::vector<const Label*>& texts) {
    if (!node.Owner().IsActive()) {
        return;
    }
    if (const Ref<Label> label = node.Owner().Get<Label>(); label && !label->Text().empty()) {
        texts.push_back(label.Get());
    }
    for (const Transform* child : node.Children()) {
        ShownTexts(*child, texts);
    }
}

/// The texts of the list in `well` that the collar's top edge cuts through, after checking that the list shows some.
std::vector<std::string> TextsCutByTheCollar(const SceneObject& shown, const std::string& well, const Widget& collar) {
    const float top = collar.WorldCorners()[2].y;
    std::vector<const Label*> texts;
    for (const Transform* child : shown.Node().Find(well)->Children()) {
        if (child->Owner().Name() != "Front") {
            ShownTexts(*child, texts);
        }
    }
    EXPECT_GE(texts.size(), 3u) << "the placeholders' rows";
    std::vector<std::string> cut;
    for (const Label* text : texts) {
        const auto corners = text->WorldCorners();
        if (corners[0].y < top && corners[2].y > top) {
            cut.push_back(text->Text());
        }
    }
    return cut;
}

// The collar round the padlock lies over the list's foot; no row's text may be cut by its top edge, at any size.
TEST(ListLooks, TheCollarCutsNoRowsText) {
    OnEachLockedList([](Menus& /*menus*/, SceneObject& shown, const char* /*invitation*/, const std::string& well,
                        const std::string& lock, const std::string& where) {
        const Ref<Transform> collar = shown.Node().Find(lock + "/Collar");
        ASSERT_TRUE(collar && collar->Owner().IsActive()) << where << ": placeholders under the lock";
        EXPECT_THAT(TextsCutByTheCollar(shown, well, *collar->Owner().Get<Widget>()), IsEmpty()) << where;
    });
}

/// A point on the screen, in pixels, of the interface that draws `widget`.
Vec2 OnScreen(const Widget& widget, Vec3 world) {
    return Vec2(InterfaceCamera(widget)->WorldToScreen(world));
}

/// Where a finger takes the lowest row above the collar, which drags the list, and a row's height, both in pixels:
/// the player's own row keeps still.
std::optional<std::pair<Vec2, float>> GripAboveTheCollar(const ScrollPane& list, const Widget& collar) {
    const float collarTop = OnScreen(collar, collar.WorldCorners()[2]).y;
    std::optional<std::pair<Vec2, float>> found;
    for (const Transform* child : list.Node().Children()) {
        const Ref<Widget> shape = child->Owner().Get<Widget>();
        const Ref<Collider> collider = child->Owner().Get<Collider>();
        if (!shape || !collider || !collider->Enabled() || !child->Owner().IsActive()) {
            continue;
        }
        const auto rect = shape->WorldCorners();
        const Vec2 middle = OnScreen(collar, (rect[0] + rect[2]) / 2.0f);
        if (OnScreen(collar, rect[0]).y > collarTop && (!found || middle.y < found->first.y)) {
            found.emplace(middle, OnScreen(collar, rect[2]).y - OnScreen(collar, rect[0]).y);
        }
    }
    return found;
}

// Dragged either way by two rows, a locked list's rows slide in and out from under the collar: its top never jumps by
// anything like a row from one frame to the next, and once the list rests again, also at its end, the collar rests
// and no text is cut.
TEST(ListLooks, TheCollarFollowsADragOfTheListSmoothly) {
    OnEachLockedList([](Menus& menus, SceneObject& shown, const char* /*invitation*/, const std::string& well,
                        const std::string& lock, const std::string& where) {
        const Ref<Widget> collar = shown.Node().Find(lock + "/Collar")->Owner().Get<Widget>();
        const Ref<ScrollPane> list = shown.Node().Find(well)->Owner().GetInChildren<ScrollPane>();
        ASSERT_TRUE(collar && list) << where;
        const auto onScreen = [&](Vec3 world) { return OnScreen(*collar, world); };
        const auto collarTop = [&] { return onScreen(collar->WorldCorners()[2]).y; };
        const auto grip = [&] { return GripAboveTheCollar(*list, *collar); };
        for (const float way : {1.0f, -1.0f}) {
            const auto held = grip();
            ASSERT_TRUE(held) << where << ": no row shows above the collar";
            const auto [finger, row] = *held;
            const float listBefore = onScreen(list->Node().Position()).y;
            float lastTop = collarTop();
            float worstStep = 0;
            float furthest = 0;
            const auto watch = [&] {
                worstStep = std::max(worstStep, std::abs(collarTop() - lastTop));
                lastTop = collarTop();
                furthest = std::max(furthest, std::abs(onScreen(list->Node().Position()).y - listBefore));
            };
            constexpr int FRAMES = 60;
            InputFeed::Press(finger);
            menus.scene.Step();
            for (int frame = 1; frame <= FRAMES; ++frame) {
                InputFeed::Move(finger + Vec2(0, way * 2 * row * static_cast<float>(frame) / FRAMES));
                menus.scene.Step();
                watch();
            }
            InputFeed::Lift(finger + Vec2(0, way * 2 * row));
            for (int frame = 0; frame < 90; ++frame) {
                menus.scene.Step();
                watch();
            }
            const std::string drag = where + (way > 0 ? ", dragged up" : ", dragged down");
            EXPECT_GT(furthest, row / 2) << drag << ": the list moves";
            EXPECT_LT(worstStep, row / 4) << drag << ": the collar's top jumps by " << worstStep << " px";
            EXPECT_THAT(TextsCutByTheCollar(shown, well, *collar), IsEmpty()) << drag << ", at rest";
        }
        // Pulled past its end and sprung back, the list rests with its last rows where the collar's top may touch a
        // row's foot: the collar comes to rest too, on one height.
        list->ScrollTo(list->Node().LocalPosition() + Vec3(0, 2000, 0));
        list->SpringIntoBounds();
        menus.scene.Run(2s);
        const int rest = collar->Height();
        for (int frame = 0; frame < 10; ++frame) {
            menus.scene.Step();
            EXPECT_EQ(collar->Height(), rest) << where << ", at the list's end";
        }
        EXPECT_THAT(TextsCutByTheCollar(shown, well, *collar), IsEmpty()) << where << ", at the list's end";
    });
}

// Flicked either way, a locked list glides on and comes to rest. Once its rows are slow enough to be read, the collar
// cuts no row's text, however far the flick takes them: it meets them where they will rest.
TEST(ListLooks, TheCollarMeetsAFlickedListWhereItComesToRest) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            Menus menus(width, height);
            const Ref<SceneObject> shown = Opening("LeaderboardPopup", true)(menus);
            menus.scene.Run(1s);
            const std::string well = "BGFill/Well";
            const Ref<Widget> collar = shown->Node().Find(well + "/Front/Lock/Collar")->Owner().Get<Widget>();
            const Ref<ScrollPane> list = shown->Node().Find(well)->Owner().GetInChildren<ScrollPane>();
            ASSERT_TRUE(collar && list);
            // Rows of travel of the finger in the flick's six frames, up and then back down.
            for (const float rows : {1.5f, -1.0f, 0.7f, -1.3f, 2.2f, -2.6f}) {
                const std::string where = std::to_string(width) + "x" + std::to_string(height) + ", flicked by " +
                                          std::to_string(rows) + " rows";
                const auto held = GripAboveTheCollar(*list, *collar);
                ASSERT_TRUE(held) << where << ": no row shows above the collar";
                const auto [finger, row] = *held;
                InputFeed::Press(finger);
                menus.scene.Step();
                constexpr int FLICK_FRAMES = 6;
                for (int frame = 1; frame <= FLICK_FRAMES; ++frame) {
                    InputFeed::Move(finger + Vec2(0, rows * row * static_cast<float>(frame) / FLICK_FRAMES));
                    menus.scene.Step();
                }
                InputFeed::Lift(finger + Vec2(0, rows * row));
                // Under a row a second, a row's text can be read.
                const float readable = row;
                const float start = OnScreen(*collar, list->Node().Position()).y;
                float place = start;
                float furthest = 0;
                int cutWhileReadable = 0;
                for (int frame = 0; frame < 240; ++frame) {
                    menus.scene.Step();
                    const float now = OnScreen(*collar, list->Node().Position()).y;
                    const float speed = std::abs(now - place) / Time::UnscaledDelta();
                    place = now;
                    furthest = std::max(furthest, std::abs(now - start));
                    if (speed < readable && !TextsCutByTheCollar(*shown, well, *collar).empty()) {
                        ++cutWhileReadable;
                    }
                }
                EXPECT_GT(furthest, row / 2) << where << ": the list glides on";
                EXPECT_EQ(cutWhileReadable, 0) << where << ": frames in which slow rows show cut";
                EXPECT_THAT(TextsCutByTheCollar(*shown, well, *collar), IsEmpty()) << where << ", at rest";
            }
        });
    }
}

// Scrolled to its end, a locked list shows its last row whole above the collar over the invitation, where it rests.
TEST(ListLooks, TheLastRowRestsInSightAboveTheInvitation) {
    OnEachLockedList([](Menus& menus, SceneObject& shown, const char* /*invitation*/, const std::string& well,
                        const std::string& lock, const std::string& where) {
        const Ref<ScrollPane> list = shown.Node().Find(well)->Owner().GetInChildren<ScrollPane>();
        const Ref<Widget> collar = shown.Node().Find(lock + "/Collar")->Owner().Get<Widget>();
        ASSERT_TRUE(list && collar) << where;
        list->ScrollTo(list->Node().LocalPosition() + Vec3(0, 2000, 0));
        list->SpringIntoBounds();
        menus.scene.Run(2s);
        // Cells that have scrolled out wait far from the well.
        const auto inWell = shown.Node().Find(well)->Owner().Get<Widget>()->WorldCorners();
        std::optional<float> lowest;
        for (const Transform* child : list->Node().Children()) {
            const Ref<Widget> row = child->Owner().Get<Widget>();
            if (!row || !child->Owner().IsActive()) {
                continue;
            }
            const auto rect = row->WorldCorners();
            if (rect[2].y > inWell[0].y && rect[0].y < inWell[2].y && (!lowest || rect[0].y < *lowest)) {
                lowest = rect[0].y;
            }
        }
        ASSERT_TRUE(lowest) << where;
        const float perUnit =
            (inWell[2].y - inWell[0].y) / static_cast<float>(shown.Node().Find(well)->Owner().Get<Widget>()->Height());
        EXPECT_GE(*lowest, collar->WorldCorners()[2].y - 0.5f * perUnit)
            << where << ": the last row's foot is " << (collar->WorldCorners()[2].y - *lowest) / perUnit
            << " units under the collar's top";
    });
}

// The lock's shade starts under a locked entry; with that entry scrolled away above the list, the shade still shows
// only within the list's well, never over the title or the top bar above it.
TEST(ListLooks, TheLocksShadeStaysInTheWellWhenTheListIsScrolled) {
    OnEachLockedList([](Menus& menus, SceneObject& shown, const char* /*invitation*/, const std::string& well,
                        const std::string& lock, const std::string& where) {
        const Ref<ScrollPane> list = shown.Node().Find(well)->Owner().GetInChildren<ScrollPane>();
        const Ref<Widget> shade = shown.Node().Find(lock + "/Overlay")->Owner().Get<Widget>();
        ASSERT_TRUE(list && shade) << where;
        // Further than the well is high: the rows that stood at its top are gone above it.
        list->ScrollTo(list->Node().LocalPosition() + Vec3(0, 400, 0));
        menus.scene.Step(3);
        const float wellTop = shown.Node().Find(well)->Owner().Get<Widget>()->WorldCorners()[2].y;
        const auto corners = shade->WorldCorners();
        // The friends screen's shade covers its well whole and follows no entry.
        if (!where.starts_with("the friends screen")) {
            ASSERT_GT(corners[2].y, wellTop) << where << ": the shade's top goes with its entry";
        }
        float highest = corners[0].y;
        for (int step = 0; step <= 100; ++step) {
            const Vec3 point((corners[0].x + corners[2].x) / 2,
                             corners[0].y + (corners[2].y - corners[0].y) * step / 100, corners[0].z);
            if (shade->GetPanel()->Shows(point)) {
                highest = std::max(highest, point.y);
            }
        }
        EXPECT_LE(highest, wellTop + 1e-4f) << where;
    });
}

// The character that stands in the invitation is drawn on panels of its own, which must lie over the invitation's.
TEST(ListLooks, TheInvitationShowsItsCharacterOverItsBackground) {
    for (const auto& [view, invitation, open] : ListsWithInvitations()) {
        InFreshProcess([&] {
            Menus menus;
            const Ref<SceneObject> shown = open(menus);
            menus.scene.Run(1s);
            const Ref<Transform> panel = shown->Node().Find(invitation);
            const Ref<DinoLogoCharacterHelper> character =
                panel->Owner().GetInChildren<DinoLogoCharacterHelper>(Inactive::Include);
            ASSERT_TRUE(character) << view;
            const int under = panel->Owner().Get<Widget>()->GetPanel()->Depth();
            for (const Ref<Panel>& own : character->Owner().GetAll<Panel>(Reach::Subtree)) {
                EXPECT_GT(own->Depth(), under) << view;
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
