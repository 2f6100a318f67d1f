/*
 * Opens the free-stuff screen in a scripted game and compares the cells it builds, their texts,
 * states and places with what the player's situation calls for. A Player sets up settings, texts,
 * age and consent; a test then changes the save, cooldowns or connection and calls Open, since the
 * cells are to be built from that state. Listing and LinkCells turn the built screen into plain
 * values to compare. Much of this state is static, so the screen's tests run in fresh processes.
 * The two cell tests at the end need no screen and read prefabs and atlas pixels directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../net/backend/ScriptedService.h"
#include "data/cooldowns/CooldownManager.h"
#include "data/earning/FacebookRewardsInfo.h"
#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "data/settings/OnlineSettingsManager.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Configuration.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/web/Web.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/components/SubscribableComponent.h"
#include "net/backend/ServiceAddresses.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "support/Contrast.h"
#include "support/FreshProcess.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/layout/Layout.h"
#include "ui/menus/freestuff/FreeStuffContainerSmall.h"
#include "ui/menus/freestuff/FreeStuffScreen.h"
#include "ui/menus/freestuff/FreeStuffSocialContainer.h"

namespace zemlin {
namespace {

using Id = EarnCoinsData::Id;

// Consumes charges one at a time until the cooldown reports none left, so a caller need not know
// how many it holds. The limit of 100 ends the loop even if a charge were always reported, so a
// test fails on its expectations instead of hanging.
void UseUp(const std::string& cooldown) {
    for (int guard = 0; guard < 100 && CooldownManager::HasCharge(cooldown); ++guard) {
        CooldownManager::Consume(cooldown);
    }
}

/// A player with the newer settings that the test gives, before the free-stuff screen opens.
class Player : public ScriptedService {
public:
    // Brings the game to the point where the screen can be opened: an adult who has given consent,
    // with texts loaded and the settings reply taken in. The default reply has an empty result, so
    // a test that passes nothing runs without any overrides.
    explicit Player(std::string_view settings = R"({"result":{}})") {
        Configuration::Set(ServiceAddresses::SETTINGS.name, "https://service.example/");
        SaveManager::Init();
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
        // The opener records each address and reports success, so no real browser is started. It
        // captures its own share of the list, which therefore stays valid for as long as the
        // opener is held. The member is declared further down, yet it is ready here, because
        // member initializers run before the constructor's body.
        Launcher::SetLinkOpener(Unowned([opened = openedLinks](const std::string& url) {
            opened->push_back(url);
            return true;
        }));
        // The reply has to be waiting before the settings are initialized, since that is what asks
        // for it.
        Queue(200, settings);
        OnlineSettingsManager::Initialize();
        // A test that wants a restricted player registers a later birthday over this one before it
        // opens the screen.
        AgeRestriction::RegisterUserBirthday(DateTime(1990, 5, 1));
        AgeRestriction::RegisterConsent(true);
        scene.Step(3);
    }

    /// Pushes the screen and lets it build.
    Ref<FreeStuffScreen> Open() {
        // The interface is spawned and given a frame before the screen is pushed into it, and
        // three more frames let the cells be built and laid out. The result is an empty Ref if the
        // screen never reached the cache, which callers can assert on.
        scene.Spawn("Interface");
        scene.Step();
        Navigation::PushScreen(UIScreens::FREE_STUFF_SCREEN);
        scene.Step(3);
        const Ref<SceneObject> object = Navigation::GetScreenFromCache(UIScreens::FREE_STUFF_SCREEN);
        return object ? object->Get<FreeStuffScreen>() : Ref<FreeStuffScreen>();
    }

    // Shared rather than plain, because the link opener holds on to it as well as the test.
    const Shared<std::vector<std::string>> openedLinks = MakeShared<std::vector<std::string>>();
};

/// The content in order: each cell by its template's name, a big cell by its title.
std::vector<std::string> Listing(const FreeStuffScreen& screen) {
    std::vector<std::string> listing;
    for (const Ref<Transform>& node : screen.screenContent()) {
        const std::string& name = node->Owner().Name();
        if (name == "BigContainer") {
            listing.push_back(node->Find("Title")->Owner().Get<Label>()->Text());
        } else if (name == "SmallRow" && node->Owner().GetInChildren<FreeStuffSocialContainer>()) {
            // The row of links and the row of consumables share the name SmallRow, so they are
            // told apart by what they contain. This check must come before the plain name check
            // below, which would otherwise take the links for consumables.
            listing.push_back("Links");
        } else if (name == "SmallRow") {
            // Joins the titles of one row into a single entry, such as "Row: A B" for two cells
            // titled A and B. The order of the cells is thus part of the comparison, and a row
            // without cells would still show up, as a bare "Row:".
            std::string row = "Row:";
            for (const Transform* cell : node->Children()) {
                row += " " + std::string(cell->Find("Title")->Owner().Get<Label>()->Text());
            }
            listing.push_back(row);
        } else {
            listing.push_back(name);
        }
    }
    return listing;
}

bool Lists(const std::vector<std::string>& listing, const std::string& entry) {
    return std::ranges::find(listing, entry) != listing.end();
}

// The link cells in the order of the row, or an empty list when the screen has built no such row,
// so that callers can count them without a null check.
std::vector<Ref<FreeStuffSocialContainer>> LinkCells(const FreeStuffScreen& screen) {
    const Ref<Layout> row = screen.smallLayoutContainer();
    return row ? row->Owner().GetAll<FreeStuffSocialContainer>(Reach::Subtree)
               : std::vector<Ref<FreeStuffSocialContainer>>{};
}

TEST(FreeStuffScreen, ListsTheSocialCellThatThePlayerCanStillTake) {
    const struct {
        const char* situation;
        bool restricted;
        bool rewardPaid;
        bool giftDue;
        const char* expected;  ///< The description of the social cell, or none.
    } cases[] = {
        {"a new player", false, false, true, "FREE_STUFF_FACEBOOK_GIFT_DESC"},
        {"the reward paid and the gift due", false, true, true, "EARN_COINS_FACEBOOKGIFT_DESCRIPTION"},
        {"the reward paid and no gift due", false, true, false, nullptr},
        {"an age-restricted player", true, false, true, nullptr},
    };
    // A failed ASSERT returns only from the lambda it stands in, so it ends that case and the loop
    // goes on to the next. The situation is added to the messages to tell which case failed.
    for (const auto& [situation, restricted, rewardPaid, giftDue, expected] : cases) {
        InFreshProcess([&] {
            Player player;
            if (restricted) {
                AgeRestriction::RegisterUserBirthday(DateTime(2020, 5, 1));
                ASSERT_TRUE(AgeRestriction::isRestricted());
            }
            UserSave::SetHasPaidOutFacebookReward(rewardPaid);
            // The gift's due date is judged against this fixed server time, 15 June 2026, not the
            // real clock. An unlock time of 1 January 2026 has passed, so the gift is due; 1
            // January 2030 is still ahead, so it is not.
            UserSave::SetLastKnownServerTime(DateTime(2026, 6, 15, 0, 0, 0, DateKind::Utc));
            PlayerSave::SetWeeklyGiftUnlockTime(DateTime(giftDue ? 2026 : 2030, 1, 1, 0, 0, 0, DateKind::Utc));
            Globals::DEBUG_USE_DEBUG_LOGIN_STATE = true;  // The gift needs the social network signed in.
            const Ref<FreeStuffScreen> screen = player.Open();
            ASSERT_TRUE(screen) << situation;
            std::vector<std::string> social;
            for (const Ref<Transform>& node : screen->screenContent()) {
                // Big cells are also used for the coin offers, so those two types are left out and
                // whatever remains counts as a social cell. A new type of big cell that is not
                // social would have to be excluded here too.
                if (node->Owner().Name() == "BigContainer" &&
                    node->Owner().Get<FreeStuffContainerBig>()->containerType() != BigShopContainerType::FreeCoins &&
                    node->Owner().Get<FreeStuffContainerBig>()->containerType() != BigShopContainerType::CoinOffers) {
                    social.push_back(node->Find("Description")->Owner().Get<Label>()->Text());
                }
            }
            // The expected text is built as the player reads it, with the amount from the first
            // entry of the reward pack filled in, so a change of that amount does not break the
            // test.
            const std::string description =
                expected ? Format(Strings::Get(expected), FacebookRewardsInfo::facebookRewardPack().begin()->second)
                         : "";
            // Whole lists are compared, so a second social cell fails the test just as a missing
            // one does.
            EXPECT_EQ(social, expected ? std::vector<std::string>{description} : std::vector<std::string>{})
                << situation;
            const std::vector<std::string> listing = Listing(*screen);
            EXPECT_EQ(listing.front(), "FreeStuffHeader") << situation;
            // The social pages stay, for every player.
            EXPECT_EQ(LinkCells(*screen).size(), EarnCoinsData::socialProfiles().size()) << situation;
        });
    }
}

TEST(FreeStuffScreen, RowsTheConsumablesThatHaveAVideoLeftInTheirOrder) {
    const struct {
        std::vector<std::string> usedUp;
        std::vector<std::string> titles;  ///< Text keys, in the row's order; none: no row.
    } cases[] = {
        {{},
         {"FREE_STUFF_SCORE_BOOSTER", "FREE_STUFF_VIDEO_REWARD_HEADSTART_TITLE",
          "FREE_STUFF_VIDEO_REWARD_HOVERBOARD_TITLE"}},
        {{"headstart"}, {"FREE_STUFF_SCORE_BOOSTER", "FREE_STUFF_VIDEO_REWARD_HOVERBOARD_TITLE"}},
        {{"score_booster", "headstart", "hoverboard"}, {}},
    };
    for (const auto& [usedUp, titles] : cases) {
        InFreshProcess([&] {
            Player player;
            for (const std::string& cooldown : usedUp) {
                UseUp(cooldown);
            }
            const Ref<FreeStuffScreen> screen = player.Open();
            const std::vector<std::string> listing = Listing(*screen);
            // Built in the same form as Listing builds a row. With no titles it stays "Row:",
            // which is exactly what an empty row would be listed as, so not finding it shows that
            // the row itself was left out.
            std::string expected = "Row:";
            for (const std::string& key : titles) {
                expected += " " + Strings::Get(key);
            }
            EXPECT_EQ(Lists(listing, expected), !titles.empty()) << expected;
            // Counted apart from the match above, so that a second row beside the expected one is
            // noticed.
            const auto rows =
                std::ranges::count_if(listing, [](const std::string& entry) { return entry.starts_with("Row:"); });
            EXPECT_EQ(rows, titles.empty() ? 0 : 1);
            // A row of three or fewer is followed by no spacer: the next entry is the next offer.
            const auto row = std::ranges::find(listing, expected);
            // The row may be missing or be the last entry; both are ruled out before the entry
            // after it is read.
            if (row != listing.end() && row + 1 != listing.end()) {
                EXPECT_NE(*(row + 1), "Spacer");
            }
        });
    }
}

TEST(FreeStuffScreen, DropsAnOfferThatRanOutWithinAFrameAndThenStopsRebuilding) {
    InFreshProcess([] {
        Player player;
        const Ref<FreeStuffScreen> screen = player.Open();
        const std::string coins = Strings::Get("COINS_FOR_AD_BUTTON_POPUP_TITLE");
        ASSERT_TRUE(Lists(Listing(*screen), coins));
        // A copy of the Refs, kept past the rebuild. A Ref to a destroyed object tests as false,
        // which is how the check below sees that the old cells are gone.
        const std::vector<Ref<Transform>> before = screen->screenContent();

        // The charges are used up behind the screen's back, so the flag is raised by hand, and a
        // single frame must be enough for the offer to vanish.
        UseUp("coins");
        FreeStuffScreen::updateScreen = true;  // As the video's controller does once it used the last charge.
        player.scene.Step();
        EXPECT_FALSE(Lists(Listing(*screen), coins));
        EXPECT_FALSE(before.front()) << "the old cells are gone at once";

        // The next check forgets the offer once; after that, focus within the screen rebuilds nothing.
        screen->GainFocus();
        player.scene.Step();
        // The cells are compared as Refs, not by their texts: a rebuild would make new objects and
        // so fail the comparison even if the screen looked the same.
        const std::vector<Ref<Transform>> settled = screen->screenContent();
        screen->GainFocus();
        player.scene.Step();
        EXPECT_EQ(screen->screenContent(), settled);
    });
}

TEST(FreeStuffScreen, TakesTheLinksOfTheSettingsOnlyWhenTheyAreWholeAndSafe) {
    InFreshProcess([] {
        // Each entry tries one rule. A reward of -1 keeps the built-in 300, 0 is taken as it is,
        // and -2 removes the page. TwitterQuex gets its reward of 50 although its address is
        // refused. A link of its own needs both an absolute https address and a title, so of the
        // last four only Blog is shown. That leaves five built-in pages and one custom link.
        Player player(R"({"result":{"socialLinkOverrides":{
            "TwitterTarvo":{"reward":-1},
            "YoutubeTarvo":{"reward":0,"buttonString":{"en":"Watch us"}},
            "FacebookTarvo":{"reward":-2},
            "TwitterQuex":{"link":"http://plain.example/","reward":50},
            "Blog":{"link":"https://blog.example/news","title":{"en":"Our blog"},"reward":25},
            "Plain":{"link":"http://plain.example/","title":{"en":"Plain"},"reward":25},
            "Relative":{"link":"/news","title":{"en":"Relative"},"reward":25},
            "Untitled":{"link":"https://blog.example/","reward":25}}}})");
        const Ref<FreeStuffScreen> screen = player.Open();
        std::vector<std::string> shown;
        for (const Ref<FreeStuffSocialContainer>& cell : LinkCells(*screen)) {
            const EarnCoinsData::EarnCurrencyProfile& profile = cell->profile();
            // Custom links share one id, so they are named by their own identifier. The parts are
            // joined by single spaces, which is why a profile without button text shows two spaces
            // before its address.
            shown.push_back((profile.id == Id::CustomLink ? profile.customIdentifier : EnumName(profile.id)) + " " +
                            std::to_string(profile.defaultAmountOfCoins) + " " + profile.buttonString + " " +
                            profile.url);
        }
        const std::vector<std::string> expected = {
            "TwitterTarvo 300  https://twitter.zemlin.example/tarvo",
            "YoutubeTarvo 0 Watch us http://youtube.zemlin.example/tarvo",
            // An address that is not https keeps the built-in one.
            "TwitterQuex 50  https://twitter.zemlin.example/quex",
            "YoutubeQuex 300  http://youtube.zemlin.example/quex",
            "FacebookQuex 300  http://facebook.zemlin.example/zemlintrekkers",
            "Blog 25  https://blog.example/news",
        };
        EXPECT_EQ(shown, expected);
        // Six link cells: one spacer after their row.
        EXPECT_EQ(screen->screenContent().back()->Owner().Name(), "Spacer");
    });
}

TEST(FreeStuffScreen, ShowsACustomLinkByItsTitleAndPaysASocialPageOnce) {
    InFreshProcess([] {
        Player player(R"({"result":{"socialLinkOverrides":{
            "Blog":{"link":"https://blog.example/","title":{"en":"Our blog"},"reward":25}}}})");
        const Ref<FreeStuffScreen> screen = player.Open();
        const auto cells = LinkCells(*screen);
        ASSERT_FALSE(cells.empty());
        // Custom links come after the built-in pages, so the last cell is the blog and the first
        // one is a built-in page. The click below relies on that: it expects the built-in amount,
        // not the blog's 25.
        const Ref<FreeStuffSocialContainer> blog = cells.back();
        EXPECT_EQ(blog->Node().Find("Icon")->Owner().Get<Sprite>()->SpriteName(),
                  FreeStuffSocialContainer::CUSTOM_LINK_LOGO_NAME);
        EXPECT_EQ(blog->Node().Find("Title")->Owner().Get<Label>()->Text(), "Our blog");
        EXPECT_FALSE(blog->Node().Find("Logo")->Owner().ActiveSelf());

        // Coins and cells are both noted before the click, so the checks measure the change and do
        // not depend on what the save starts with. The frame after the click lets the screen drop
        // the page.
        const int coins = InventorySave::coins();
        const std::size_t before = cells.size();
        cells.front()->OnClick();
        player.scene.Step();
        EXPECT_EQ(InventorySave::coins(), coins + EarnCoinsData::SOCIAL_PROFILE_COINS);
        EXPECT_EQ(player.openedLinks->size(), 1u);
        EXPECT_EQ(LinkCells(*screen).size(), before - 1) << "the page is listed no more";
    });
}

// Both cases end in the same NoVideo state with the same icon; only the text differs. With a local
// network the big and the small cell have texts of their own, while without any connection they
// share one.
TEST(FreeStuffScreen, TellsAMissingConnectionFromAMissingVideo) {
    const struct {
        Reachability reachability;
        const char* big;
        const char* small;
    } cases[] = {
        {Reachability::LocalNetwork, "EARN_COINS_LOADING_FAILED", "FREE_STUFF_NO_VIDEO_SMALL_CELL"},
        {Reachability::None, "FREE_STUFF_NO_CONNECTION", "FREE_STUFF_NO_CONNECTION"},
    };
    for (const auto& [reachability, big, small] : cases) {
        InFreshProcess([&] {
            Player player;
            // Set after the player has taken in the settings and before the screen opens, so that
            // it governs the loading of videos alone.
            Web::SetReachability(reachability);
            ASSERT_TRUE(player.Open());
            // These lists are static and filled by the opened screen. Asserting that they hold
            // something comes first, because front() on an empty vector is undefined.
            ASSERT_FALSE(FreeStuffScreen::tvIconsBig.empty());
            ASSERT_FALSE(FreeStuffScreen::tvIconsSmall.empty());
            const Ref<FreeStuffContainerBig> coins = FreeStuffScreen::tvIconsBig.front();
            const Ref<FreeStuffContainerSmall> booster = FreeStuffScreen::tvIconsSmall.front();
            EXPECT_EQ(coins->buttonState(), FreeStuffCell::ButtonState::Loading);
            // Loading ends only after some time, so the scene runs until the big cell gives up.
            // The small cell must have given up by then too, as it is checked without a further
            // wait.
            ASSERT_TRUE(
                player.scene.RunUntil([&] { return coins->buttonState() == FreeStuffCell::ButtonState::NoVideo; }));
            EXPECT_EQ(booster->buttonState(), FreeStuffCell::ButtonState::NoVideo);
            EXPECT_EQ(coins->Node().Find("Button/Face/Row/Text")->Owner().Get<Label>()->Text(), Strings::Get(big));
            EXPECT_EQ(booster->Node().Find("Button/Face/Row/Text")->Owner().Get<Label>()->Text(), Strings::Get(small));
            EXPECT_TRUE(coins->Node().Find("Button/Face/Row/NoConnection")->Owner().ActiveSelf());
        });
    }
}

// The log-in cell's reward character stays in its cell when the player leaves the screen and comes back to it.
TEST(FreeStuffScreen, KeepsTheLoginCharacterWhenShownAgain) {
    InFreshProcess([] {
        Player player;
        // With the reward still unpaid the log-in cell is listed, and its character with it.
        UserSave::SetHasPaidOutFacebookReward(false);
        ASSERT_TRUE(player.Open());
        // Looks the character up afresh on each call, because the cells may be rebuilt between
        // visits and an older Ref would then be empty. Returns null when there is no log-in cell
        // or no character in it.
        const auto character = [&]() -> Ref<SceneObject> {
            const Ref<SceneObject> screen = Navigation::GetScreenFromCache(UIScreens::FREE_STUFF_SCREEN);
            for (const Ref<FreeStuffContainerBig>& cell : screen->GetAll<FreeStuffContainerBig>(Reach::Subtree)) {
                if (cell->containerType() == BigShopContainerType::FacebookLogin) {
                    const Ref<Transform> found = cell->Node().Find("Icon/Character");
                    return found ? Ref<SceneObject>(&found->Owner()) : nullptr;
                }
            }
            return nullptr;
        };
        ASSERT_TRUE(character() && character()->IsActive()) << "shown on the first visit";
        // Drawn: its render texture follows the widget being hidden and shown from now on.
        EXPECT_TRUE(character()->Get<SubscribableComponent>()) << "drawn on the first visit";
        // Going to the store and back is done twice, so a character that survives the first return
        // but is lost on the second is caught as well.
        for (int visit = 2; visit <= 3; ++visit) {
            Navigation::PushScreen(UIScreens::STORE_SCREEN);
            player.scene.Step(3);
            Navigation::PushScreen(UIScreens::FREE_STUFF_SCREEN);
            player.scene.Step(3);
            ASSERT_TRUE(character()) << "visit " << visit;
            EXPECT_TRUE(character()->IsActive()) << "visit " << visit;
            const Ref<TextureWidget> texture = character()->Get<TextureWidget>();
            ASSERT_TRUE(texture) << "visit " << visit;
            EXPECT_TRUE(texture->Enabled()) << "drawn again on visit " << visit;
        }
    });
}

// The daily video's two lines stand over its watch button with room between them, whatever the screen's shape.
TEST(FreeStuffScreen, KeepsTheDailyVideosTextsClearOfItsButton) {
    InFreshProcess([] {
        Player player;
        const Ref<FreeStuffScreen> screen = player.Open();
        ASSERT_TRUE(screen);
        Ref<Transform> daily;
        for (const Ref<Transform>& node : screen->screenContent()) {
            if (node->Owner().Name() == "CoinEarnerVideoAds") {
                daily = node;
            }
        }
        ASSERT_TRUE(daily) << "the daily video is listed";
        // Corners 0 and 2 lie opposite each other, so together they span the widget's rectangle in
        // world space. World positions are needed because the three widgets are compared across
        // their own anchors. Y grows upwards here: the upper widget's Min is set against the lower
        // one's Max.
        const auto edges = [&](const char* path) {
            const auto corners = AnchoredRect::On(*daily->Find(path))->WorldCorners();
            return Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
        };
        const Rect title = edges("Title");
        const Rect description = edges("Description");
        const Rect button = edges("Watch");
        // The world height of one layout unit, which lets the limits below hold at any scale. At a
        // scale of 0.5, for example, the 4 units of room come to 2 in world space. The title may
        // touch the description, with 0.01 of a unit allowed for rounding.
        const float unit = daily->WorldScale().y;
        EXPECT_GE(title.Min().y - description.Max().y, -0.01f * unit) << "the title over the description";
        EXPECT_GE(description.Min().y - button.Max().y, 4 * unit) << "room over the button";
    });
}

// A link cell that pays coins wears its pouch beside the network's badge, clear of the studio's plate below it.
TEST(FreeStuffScreen, KeepsTheLinksPouchClearOfItsBadgeAndPlate) {
    InFreshProcess([] {
        Player player;
        const Ref<FreeStuffScreen> screen = player.Open();
        ASSERT_TRUE(screen);
        const std::vector<Ref<FreeStuffSocialContainer>> cells = LinkCells(*screen);
        // Without overrides these are the built-in pages alone. The fixed count also makes sure
        // that the loop below has cells to check.
        ASSERT_EQ(cells.size(), 6u);
        for (const Ref<FreeStuffSocialContainer>& cell : cells) {
            const Transform& node = cell->Owner().Node();
            const auto edges = [&](const char* path) {
                const auto corners = AnchoredRect::On(*node.Find(path))->WorldCorners();
                return Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
            };
            const std::string name = EnumName(cell->profile().id);
            // The places are worth comparing only if both parts are shown, so a hidden one ends
            // the test here.
            ASSERT_TRUE(node.Find("Pouch")->Owner().ActiveSelf()) << name;
            ASSERT_TRUE(node.Find("Logo")->Owner().ActiveSelf()) << name;
            EXPECT_FALSE(edges("Pouch").Overlaps(edges("Logo"))) << name << ": the pouch on the plate";
            EXPECT_FALSE(edges("Pouch").Overlaps(edges("Icon"))) << name << ": the pouch on the badge";
            // Checks the pouch's upper right corner, the one given by Max, against the cell's
            // outline.
            EXPECT_TRUE(edges("Outline").Contains(edges("Pouch").Max())) << name << ": the pouch inside the cell";
        }
    });
}

// A glow behind a cell's prize is brightest in its middle and fades out all round, so that no edge of it shows.
TEST(FreeStuffCells, GlowBehindTheirPrizesWithoutAnEdge) {
    const struct {
        const char* prefab;
        const char* glow;
    } cases[] = {
        {"Prefabs/FreeStuff/CoinEarnerVideoAds", "Prize/Glow"},
        {"Prefabs/FreeStuff/BigContainer", "Icon/Glow"},
        {"Prefabs/FreeStuff/SmallContainer", "Icon/Glow"},
        {"Prefabs/FreeStuff/SocialContainer", "Glow"},
    };
    const Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("Interface/Atlas");
    ASSERT_TRUE(atlas);
    for (const auto& [prefab, glow] : cases) {
        const Ref<SceneObject> cell = Resources::Load<SceneObject>(prefab);
        ASSERT_TRUE(cell) << prefab;
        const Ref<Transform> found = cell->Node().Find(glow);
        ASSERT_TRUE(found && found->Owner().Get<Sprite>()) << prefab;
        const AtlasSprite* picture = atlas->Find(found->Owner().Get<Sprite>()->SpriteName());
        ASSERT_TRUE(picture) << prefab;
        const Image& page = atlas->PageOf(*picture)->Pixels();
        // Alpha is read along the middle row of the sprite, at an offset from its left edge. The
        // sprite's own x and y are added because its pixels are part of a larger atlas page.
        const int middleY = picture->y + picture->height / 2;
        const auto alpha = [&](int fromLeft) { return page.At(picture->x + fromLeft, middleY).a; };
        const int middle = picture->width / 2;
        // Compares the centre with a point an eighth of the width to its left: in a sprite 64
        // wide, column 32 with column 24. The strict comparison fails a flat disc, whose alpha
        // would be equal at both.
        EXPECT_GT(alpha(middle), alpha(middle - picture->width / 8)) << prefab << ": fades from its middle";
        EXPECT_LT(alpha(0), 8) << prefab << ": clear at its rim";
        EXPECT_LT(alpha(picture->width - 1), 8) << prefab << ": clear at its rim";
    }
}

// The studios' plates name them in white capitals: the ground that meets each capital's edge is dark enough that the
// name reads, on either plate's colour.
TEST(FreeStuffCells, TheStudiosNamesReadOnTheirPlates) {
    const Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("Interface/Atlas");
    ASSERT_TRUE(atlas);
    for (const char* name : {FreeStuffSocialContainer::TARVO_LOGO_NAME, FreeStuffSocialContainer::QUEX_LOGO_NAME}) {
        const AtlasSprite* picture = atlas->Find(name);
        ASSERT_TRUE(picture) << name;
        const Image& page = atlas->PageOf(*picture)->Pixels();
        const auto colour = [&](int x, int y) {
            const Color32 pixel = page.At(picture->x + x, picture->y + y);
            return Color(pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f);
        };
        // Counts a pixel as part of a capital when it is nearly opaque and nearly white, which
        // leaves out the blended pixels of the edge.
        const auto letter = [&](int x, int y) {
            const Color pixel = colour(x, y);
            return pixel.a > 0.9f && Luminance(Vec3(pixel.r, pixel.g, pixel.b)) > 0.8f;
        };
        // Searches the square around a pixel, so a reach of 2 looks at 25 pixels, the pixel itself
        // included. The loops below keep two pixels from the top and bottom, so this never reads
        // rows of a neighbouring sprite.
        const auto near = [&](int x, int y, int reach) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (letter(x + dx, y + dy)) {
                        return true;
                    }
                }
            }
            return false;
        };
        // The name takes the plate's right part; the mark's white disc stands left of it. The ground is read two
        // pixels out from the capitals, past the blend of their own edge.
        int edges = 0, readable = 0;
        for (int y = 2; y + 2 < picture->height; ++y) {
            for (int x = picture->width * 3 / 10; x + 2 < picture->width * 19 / 20; ++x) {
                // Keeps opaque pixels that have a letter within two pixels but none within one.
                // Beside a lone letter pixel in column 50, column 51 is skipped, 52 is counted and
                // 53 is too far away. Letters themselves drop out, as they are near to themselves.
                if (colour(x, y).a < 0.9f || near(x, y, 1) || !near(x, y, 2)) {
                    continue;
                }
                ++edges;
                readable += Contrast(colour(x, y), Color::WHITE) >= 3 ? 1 : 0;
            }
        }
        // With no edge pixels found there would be nothing to judge, and the share below would
        // divide by zero.
        ASSERT_GT(edges, 0) << name;
        // Four fifths of the ring must reach a contrast of 3 with white: 80 of 100 pixels pass, 79
        // do not. The casts matter, since dividing the integers would give 0 for any share below
        // one.
        EXPECT_GE(static_cast<float>(readable) / static_cast<float>(edges), 0.8f)
            << name << ": " << readable << " of " << edges << " pixels round the capitals";
    }
}

}  // namespace
}  // namespace zemlin
