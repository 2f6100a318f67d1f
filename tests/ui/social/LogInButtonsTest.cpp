/*
 * Drives the log-in buttons, promotion panels, popup and free-stuff manager through the states of
 * a log-in, and reads back their texts, looks, active parts and waiting banners. Results are fed
 * in by direct calls or by setting the social manager's state, and time moves only when the test
 * scene is stepped or run. Where a test counts banners, it first raises willRefresh, which holds
 * them in the queue so that WaitingSlideIns can see them. Interface supplies the texts and the
 * player's age, and each test body or table row has a process of its own because the managers and
 * events are shared statics.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "data/options/AgeRestriction.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "run/keeper/HouseKeeper.h"
#include "save/refresh/AppRefreshHandler.h"
#include "social/SocialManager.h"
#include "support/FreshProcess.h"
#include "ui/GameInterface.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/menus/freestuff/FreeStuffScreen.h"
#include "ui/social/DinoLogoCharacterHelper.h"
#include "ui/social/login/FacebookLoginButtonOnline.h"
#include "ui/social/login/FacebookLoginPromotion.h"
#include "ui/social/login/FacebookPromotionReconnect.h"
#include "ui/social/login/FbPromotionPopup.h"
#include "ui/social/login/FreeStuffFBManager.h"
#include "ui/social/login/FriendsLoginFBButton.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;
using State = FacebookLoginButtonOnline::LoginButtonState;
using Look = UIButtonOverlayOff::ButtonType;

/// The interface over a save whose player has told a grown-up's age, so that banners may show.
struct Interface : GameInterface {
    // Texts are loaded before any part is placed, because the tests compare labels with the
    // English wording. The birthday and the consent belong together: a test that needs a child
    // registers a later birthday over this one.
    Interface() {
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
        AgeRestriction::RegisterUserBirthday(DateTime(1990, 3, 1));
        AgeRestriction::RegisterConsent(true);
    }

    /// A copy of an interface part under the screen layer, where screens hold it.
    Ref<SceneObject> Place(std::string_view resource) {
        const Ref<SceneObject> part = scene.Spawn(resource);
        // The call is qualified because inside this struct the bare name Interface means the
        // struct itself, not the base's function. Keeping the local placement lets the part sit
        // under its new parent as its prefab lays it out.
        part->Node().SetParent(Ref<Transform>(&GameInterface::Interface().Node()), Keep::LocalPlacement);
        return part;
    }
};

// A path that leads nowhere gives "(none)", so a renamed node shows up as a readable mismatch
// rather than a null access.
std::string TextOf(const SceneObject& root, std::string_view path) {
    const Ref<Transform> found = root.Node().Find(path);
    return found ? found->Owner().Get<Label>()->Text() : "(none)";
}

// A missing path counts as not shown. Only the node's own active flag is asked for when it exists.
bool Shown(const SceneObject& root, std::string_view path) {
    const Ref<Transform> found = root.Node().Find(path);
    return found && found->Owner().IsActive();
}

// Searches inactive children too, as the button may be switched off when it is wanted. The result
// is null for a promotion without such a button, and the picture test below branches on that.
Ref<FacebookLoginButtonOnline> OnlineButton(const Ref<SceneObject>& promotion) {
    return promotion->GetInChildren<FacebookLoginButtonOnline>(Inactive::Include);
}

TEST(FacebookLoginButtonOnline, ReadsAsTheScreenAsks) {
    // The rows fix which flag wins. Awards alone asks for awards, but together with Game Center
    // the text is the plain "Log in". Top Run alone gives "Connect" in the primary look, game over
    // turns that into "Join Top Run" in the secondary one, and awards beats both.
    const struct {
        bool awards;
        bool gameCenter;
        bool topRun;
        bool gameOver;
        const char* text;
        Look look;
    } cases[] = {
        {true, false, false, false, "Log in for awards", Look::Secondary},
        {true, true, false, false, "Log in", Look::Secondary},
        {false, false, true, false, "Connect", Look::Primary},
        {false, false, true, true, "Join Top Run", Look::Secondary},
        {true, false, true, true, "Log in for awards", Look::Secondary},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Interface ui;
            const Ref<SceneObject> promotion = ui.Place("Prefabs/Screens/Parts/TopRunLoginPromotion");
            const auto button = OnlineButton(promotion);
            // The first and fifth arguments stay false in every call of this file; the table
            // varies the other four.
            button->Init(false, row.awards, row.gameCenter, row.topRun, false, row.gameOver);
            EXPECT_EQ(TextOf(button->Owner(), "Face/Simple/Label"), row.text);
            EXPECT_TRUE(Shown(button->Owner(), "Face/Simple"));
            // The button's faces are separate child nodes, so a state is checked by the one that
            // shows and another that doesn't.
            EXPECT_FALSE(Shown(button->Owner(), "Face/Connecting"));
            EXPECT_EQ(button->Owner().Get<UIButtonOverlayOff>()->buttonType, row.look) << row.text;
            EXPECT_TRUE(button->touchEnabled());
        });
    }
}

TEST(FacebookLoginButtonOnline, OffersAnotherTryTwoSecondsAfterAFailureAndTellsOfItEvenWhenGone) {
    // The game-over flag adds the first line, "No connection". The Top Run flag changes the second
    // line to "Reconnect" and keeps the primary look, where the other two rows turn grey.
    const struct {
        bool topRun;
        bool gameOver;
        const char* line1;
        const char* line2;
        Look look;
    } cases[] = {
        {false, true, "No connection", "Try again", Look::SocialGrey},
        {true, false, "", "Reconnect", Look::Primary},
        {false, false, "", "Try again", Look::SocialGrey},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Interface ui;
            const Ref<SceneObject> promotion = ui.Place("Prefabs/Screens/Parts/TopRunLoginPromotion");
            const auto button = OnlineButton(promotion);
            button->Init(false, false, false, row.topRun, false, row.gameOver);
            // Puts the button by hand where a running log-in would have it, connecting and deaf to
            // touch, so that the result below has something to undo.
            button->SetState(State::Connecting);
            button->EnableTouch(false);
            AppRefreshHandler::willRefresh.Raise(RefreshType::UI);  // Holds the banners back until the next frame.
            button->FacebookLoggedIn(false);
            // The banner is queued at once, although the button itself changes only after its
            // delay.
            EXPECT_EQ(Navigation::WaitingSlideIns(), 1);
            // The two runs bracket the delay of two seconds: at 1.9 seconds the button must still
            // be connecting, and at 2.1 seconds it must offer another try.
            ui.scene.Run(1.9s);
            EXPECT_EQ(button->loginButtonState(), State::Connecting);
            ui.scene.Run(0.2s);
            EXPECT_EQ(button->loginButtonState(), State::CouldNotConnectTryAgain);
            EXPECT_TRUE(button->touchEnabled());
            EXPECT_TRUE(Shown(button->Owner(), "Face/TryAgain"));
            EXPECT_FALSE(Shown(button->Owner(), "Face/Simple"));
            EXPECT_EQ(TextOf(button->Owner(), "Face/TryAgain/Line1"), row.line1);
            EXPECT_EQ(TextOf(button->Owner(), "Face/TryAgain/Line2"), row.line2);
            EXPECT_EQ(button->Owner().Get<UIButtonOverlayOff>()->buttonType, row.look);
        });
    }
}

TEST(FacebookLoginButtonOnline, FollowsTheLogInStateAndWaitsWhenTheLogInIsRefused) {
    InFreshProcess([] {
        Interface ui;
        const Ref<SceneObject> promotion = ui.Place("Prefabs/Screens/Parts/TopRunLoginPromotion");
        const auto button = OnlineButton(promotion);
        button->Init(false, false, false, true, false, false);
        const Ref<SocialManager> social = SocialManager::instance();
        // From here on the button is driven only through the social manager, which shows that it
        // listens to the state's changes.
        social->SetFacebookState(SocialManager::FacebookState::LoggingIn);
        EXPECT_EQ(button->loginButtonState(), State::Connecting);
        EXPECT_FALSE(button->touchEnabled());
        social->SetFacebookState(SocialManager::FacebookState::Error);
        // An error state turns the button at once, with no time run in between, unlike the failed
        // result in the test above.
        EXPECT_EQ(button->loginButtonState(), State::CouldNotConnectTryAgain);
        EXPECT_TRUE(button->touchEnabled());
        social->SetFacebookState(SocialManager::FacebookState::None);
        EXPECT_EQ(button->loginButtonState(), State::CouldNotConnectTryAgain) << "nothing to show for it";

        // A child may not log in: the refused log-in leaves the button waiting for the next change of state.
        AgeRestriction::RegisterUserBirthday(DateTime(WallClock::Local().Year() - 8, 1, 1));
        // Born on the first of January eight years back, the player is eight on whatever day the
        // test runs. The restriction is asserted because the rest of the test means nothing
        // without it.
        ASSERT_TRUE(AgeRestriction::isRestricted());
        // Clears the error left from above before the button is set up again.
        social->SetFacebookState(SocialManager::FacebookState::None);
        button->Init(false, false, false, true, false, false);
        // Calls the click handler through its listener interface rather than through the button's
        // own type.
        static_cast<PointerListener&>(*button).OnClick();
        // Three seconds is longer than the two after which a failed log-in offers another try, so
        // a button still connecting shows that no such delay is running.
        ui.scene.Run(3s);
        EXPECT_EQ(button->loginButtonState(), State::Connecting);
        EXPECT_FALSE(button->touchEnabled());
        static_cast<PointerListener&>(*button).OnClick();
        EXPECT_EQ(button->loginButtonState(), State::Connecting) << "no touch while it waits";

        Destroy(Ref<Object>(promotion));
        // Lets a frame pass so that the destruction is carried out before the state changes. The
        // button must have stopped listening by then, or the last line would reach a destroyed
        // object.
        ui.scene.Step();
        social->SetFacebookState(SocialManager::FacebookState::Error);  // Heard by nobody.
    });
}

TEST(FacebookLoginPromotion, TheFriendsListsPanelsMakeTheirLogoOnceAndHandOverToTheReconnectBarOnAnError) {
    InFreshProcess([] {
        Interface ui;
        const Ref<SceneObject> list = ui.Place("Prefabs/Screens/Parts/FriendsLoginPromotion");
        const auto promotion = list->GetInChildren<FacebookLoginPromotion>(Inactive::Include);
        int clicks = 0;
        // The screen's name selects the panel's texts, and the callback is what the connect button
        // runs when clicked.
        promotion->Init("FriendsUI", Unowned([&clicks] { ++clicks; }));
        EXPECT_EQ(TextOf(promotion->Owner(), "Title"), "Build Your Crew");
        EXPECT_EQ(TextOf(promotion->Owner(), "Subtitle"), "Collect coins when your friends run!");
        const Ref<DinoLogoCharacterHelper> logo = promotion->dino();
        ASSERT_TRUE(logo);
        // A second showing must reuse the logo. Comparing the pointer catches a replaced one, and
        // the count below catches an extra one left beside it.
        promotion->Init("FriendsUI", Unowned([&clicks] { ++clicks; }));
        EXPECT_EQ(promotion->dino(), logo);
        EXPECT_EQ(promotion->Owner().GetAll<DinoLogoCharacterHelper>(Reach::Subtree).size(), 1u);

        const auto button = promotion->Owner().GetInChildren<FriendsLoginFBButton>();
        button->ConnectClicked();
        // Init has run twice with this callback, so a count of one also shows that the second
        // setup doesn't add to the first.
        EXPECT_EQ(clicks, 1);
        // The error switches the log-in panel off and brings up the reconnect bar, which is then
        // looked for under the list rather than under the panel.
        SocialManager::instance()->SetFacebookState(SocialManager::FacebookState::Error);
        EXPECT_FALSE(promotion->Owner().IsActive());
        const auto reconnect = list->GetInChildren<FacebookPromotionReconnect>();
        ASSERT_TRUE(reconnect);
        EXPECT_EQ(TextOf(reconnect->Owner(), "Warning"),
                  "We couldn't reach Facebook. Check your connection and try again.");
        EXPECT_EQ(TextOf(reconnect->Owner(), "LoginButton/LogIn/Label"), "Reconnect");
        ASSERT_TRUE(reconnect->dino());

        // The bar's button has no reconnect action: a further failure only gives it back its log-in look.
        const auto again = reconnect->Owner().GetInChildren<FriendsLoginFBButton>();
        again->ConnectClicked();
        // The bar's button runs the callback that was given to the panel, so the count goes on
        // from one to two.
        EXPECT_EQ(clicks, 2);
        // The state is already Error here. Passing through None makes the next Error a change
        // again.
        SocialManager::instance()->SetFacebookState(SocialManager::FacebookState::None);
        SocialManager::instance()->SetFacebookState(SocialManager::FacebookState::Error);
        EXPECT_TRUE(Shown(again->Owner(), "LogIn"));
        EXPECT_TRUE(reconnect->Owner().IsActive());
    });
}

TEST(FacebookLoginPromotion, TheTournamentsPanelHasNoLogoAndItsStarsTwinkleUntilItHides) {
    InFreshProcess([] {
        Interface ui;
        const Ref<SceneObject> promotion = ui.Place("Prefabs/Screens/Parts/TopRunLoginPromotion");
        const auto panel = promotion->Get<FacebookLoginPromotion>();
        // An empty callback is enough, as nothing in this test clicks the button.
        panel->Init("TopRunUI", {});
        EXPECT_FALSE(panel->dino());
        EXPECT_EQ(TextOf(*promotion, "Title"), "Join Top Run");
        EXPECT_EQ(TextOf(*promotion, "LoginButton/Face/Simple/Label"), "Connect");
        // Looks the stars up anew at each call, so later checks see the ones that exist then and
        // not a list kept from before.
        const auto stars = [&] { return promotion->Node().Find("Stars")->Owner().GetAll<ClipPlayer>(Reach::Subtree); };
        // The stars are counted only after a frame has passed since Init.
        ui.scene.Step();
        const std::size_t made = stars().size();
        EXPECT_GT(made, 0u);
        ui.scene.Run(1.9s);
        for (const Ref<ClipPlayer>& star : stars()) {
            EXPECT_FALSE(star->IsPlaying()) << "the first twinkle waits two seconds";
        }
        // Brings the time past the two seconds. Only the first star is asked for, so the others
        // are free to start later.
        ui.scene.Run(0.2s);
        EXPECT_TRUE(stars().front()->IsPlaying());
        panel->Init("TopRunUI", {});
        EXPECT_EQ(stars().size(), made) << "stars are made once a showing";

        // Hiding the panel must remove its stars. The frame in between lets the destruction
        // finish, and the check comes before another frame could make new ones.
        promotion->SetActive(false);
        ui.scene.Step();
        promotion->SetActive(true);
        EXPECT_TRUE(stars().empty());
    });
}

TEST(FacebookLoginPromotion, PanelsWithoutStarsOrForAnotherScreenStayAsTheyAre) {
    InFreshProcess([] {
        Interface ui;
        const Ref<SceneObject> part = ui.Place("StarlessPromotion");
        const auto panel = part->Get<FacebookLoginPromotion>();
        // The panel has no texts for this screen's name, so the title from the prefab must
        // survive. The next call uses a name it knows and changes the title, which shows that the
        // first result wasn't a dead panel.
        panel->Init("ShopUI", {});
        EXPECT_EQ(TextOf(*part, "Title"), "Stays");
        panel->Init("LeaderboardUI", {});
        EXPECT_EQ(TextOf(*part, "Title"), "Race Your Friends");
        EXPECT_FALSE(panel->dino()) << "no logo to make";
        // Runs past the two seconds of the first twinkle, so that a star made late would be found
        // too.
        ui.scene.Run(3s);
        EXPECT_TRUE(part->GetAll<ClipPlayer>(Reach::Subtree).empty());
    });
}

// A failed log-in from the free-stuff screen tells of it once and gives the screen back its button once that has
// shown; a success whose reward was paid before tells of the log-in and has the screen refresh.
TEST(FreeStuffFBManager, TellsOfAFailureOnceAndPutsTheButtonBackWhenItHasShown) {
    InFreshProcess([] {
        Interface ui;
        FreeStuffFBManager& manager = FreeStuffFBManager::instance();
        std::vector<std::string> calls;
        // The two callbacks write into one list, so that the order of the button's changes is
        // checked along with their number.
        manager.setButtonToActiveState = Unowned([&calls] { calls.push_back("active"); });
        manager.setButtonToLoadingState = Unowned([&calls] { calls.push_back("loading"); });
        manager.FacebookLoginClicked();
        EXPECT_EQ(calls, std::vector<std::string>{"loading"});
        EXPECT_TRUE(FreeStuffFBManager::facebookLoginRunning());

        AppRefreshHandler::willRefresh.Raise(RefreshType::UI);  // Holds the banners back until the next frame.
        manager.OnFacebookLoginResult(false);
        // The first result has ended the log-in. A repeated one must add neither a second banner
        // nor a second call.
        manager.OnFacebookLoginResult(false);
        EXPECT_EQ(Navigation::WaitingSlideIns(), 1);
        EXPECT_FALSE(FreeStuffFBManager::facebookLoginRunning());
        EXPECT_EQ(calls.size(), 1u) << "the button waits for the banner";
        // Releases the banners held since willRefresh. The run that follows gives the banner time
        // to show, and only then may "active" be recorded.
        AppRefreshHandler::hasRefreshed.Raise(RefreshType::UI);
        ui.scene.Run(1.5s);
        EXPECT_EQ(calls, (std::vector<std::string>{"loading", "active"}));
    });
}

TEST(FreeStuffFBManager, ASuccessWithTheRewardPaidBeforeTellsOfTheLogInAndRefreshesTheScreen) {
    InFreshProcess([] {
        Interface ui;
        int keeperHeard = 0;
        // Puts a counting action in the keeper's place. If it were still set when the payout is
        // triggered at the end, the count would rise to one.
        HouseKeeper::SetFacebookPayoutAction(Unowned([&keeperHeard](bool) { ++keeperHeard; }));
        AppRefreshHandler::willRefresh.Raise(RefreshType::UI);
        // Cleared first, because the flag is static and the check below must see it being set by
        // the log-in.
        FreeStuffScreen::updateScreen = false;
        FreeStuffFBManager::instance().FacebookStatusChanged(true);
        EXPECT_TRUE(FreeStuffScreen::updateScreen);
        EXPECT_EQ(Navigation::WaitingSlideIns(), 1);
        // The trigger runs whichever payout action is set at that moment. A count of zero
        // therefore shows that the test's own action has been replaced.
        HouseKeeper::TriggerActionForFacebookPayout(true);
        EXPECT_EQ(keeperHeard, 0) << "the keeper's own action is back";
    });
}

/// The pictures are left beside the test program, to be looked at after a change to a promotion.
TEST(FacebookLoginPromotion, FitsItsTextsOnTheStandardScreen) {
    InFreshProcess([] {
        Interface ui;
        // Needed for the screenshots below. The tests above that read only labels and states do
        // without it.
        const HeadlessContext context;
        const struct {
            const char* resource;
            const char* screen;
        } panels[] = {
            {"Prefabs/Screens/Parts/TopRunLoginPromotion", "TopRunUI"},
            {"Prefabs/Screens/Parts/FriendsLoginPromotion", "FriendsUI"},
        };
        for (const auto& [resource, screen] : panels) {
            const Ref<SceneObject> part = ui.Place(resource);
            const auto panel = part->GetInChildren<FacebookLoginPromotion>(Inactive::Include);
            panel->Init(screen, {});
            // Goes just past the two seconds after which the stars begin to twinkle, so that the
            // picture can catch them.
            ui.scene.Run(2.1s);
            // The name carries the screen, as in promotion-TopRunUI.png, so the two panels don't
            // overwrite each other's pictures.
            Files::Write(Format("{0}/promotion-{1}.png", Folders::Program(), screen),
                         Graphics::Screenshot().EncodePng());
            // Checks the labels of the whole part, in its first look only. The pictures taken
            // after this are for the eye and assert nothing.
            for (const Ref<Label>& label : part->GetAll<Label>(Reach::Subtree)) {
                EXPECT_FALSE(label->IsCutShort()) << label->Text();
            }
            // A part with an online button is drawn in its try-again look. The other kind has no
            // such state and swaps its panel for the reconnect bar instead.
            if (const auto button = OnlineButton(part)) {
                button->SetState(State::CouldNotConnectTryAgain);
                ui.scene.Step();
                Files::Write(Format("{0}/promotion-{1}-again.png", Folders::Program(), screen),
                             Graphics::Screenshot().EncodePng());
            } else {
                panel->ActivateReconnectBar();
                ui.scene.Step(2);
                Files::Write(Format("{0}/promotion-{1}-reconnect.png", Folders::Program(), screen),
                             Graphics::Screenshot().EncodePng());
            }
            // Removes this panel and lets a frame pass, so that it doesn't appear in the next
            // one's pictures.
            Destroy(Ref<Object>(part));
            ui.scene.Step();
        }
    });
}

}  // namespace
}  // namespace zemlin

namespace zemlin {
namespace {

TEST(FbPromotionPopup, AdvertisesTheRewardAndClosesOnConnectTellingOfAFailedLogIn) {
    InFreshProcess([] {
        Interface ui;
        const auto popup = ui.Open<FbPromotionPopup>(UIScreens::FACEBOOK_PROMOTION_POPUP);
        ASSERT_TRUE(popup);
        ui.scene.Step();
        EXPECT_EQ(TextOf(popup->Owner(), "BGFill/Headline"), "Bring Your Friends!");
        EXPECT_EQ(TextOf(popup->Owner(), "BGFill/Stage/CoinSign/Row/Amount"), "+5000");
        EXPECT_EQ(TextOf(popup->Owner(), "BGFill/Connect/Face/Row/Label"), "Connect");
        EXPECT_TRUE(Shown(popup->Owner(), "BGFill/Connect/Face/Row/Logo")) << "logged out";
        // Counted while the popup is open, so that the empty list after closing means something.
        EXPECT_EQ(popup->stars().size(), 4u);

        // Connecting closes the popup without waiting for the log-in's result.
        popup->OnConnectClicked();
        ui.scene.Step();
        EXPECT_NE(Navigation::GetCurrentPopupName(), UIScreens::FACEBOOK_PROMOTION_POPUP) << "closed in any case";
        EXPECT_TRUE(popup->stars().empty()) << "its stars go with it";

        AppRefreshHandler::willRefresh.Raise(RefreshType::UI);
        // The result reaches the popup after it has closed. A success must queue no banner and a
        // failure exactly one, and the success goes first so that the count starts from zero.
        popup->OnFacebookLoginResult(true);
        EXPECT_EQ(Navigation::WaitingSlideIns(), 0);
        popup->OnFacebookLoginResult(false);
        EXPECT_EQ(Navigation::WaitingSlideIns(), 1);
    });
}

}  // namespace
}  // namespace zemlin
