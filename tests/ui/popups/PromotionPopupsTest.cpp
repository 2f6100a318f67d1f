/*
 * Opens the upgrade popup and the three promotion popups over the shipped interface and checks
 * their contents, layout, reported events and drawing. The popup tests run in a fresh process and
 * build a fixture first, because the clock, screen size, resource folders, save and navigation are
 * shared program state. From there a test pushes a popup by name, reads its parts by path below
 * the body, and compares them with the live promotion object or with known texts. Purchases are
 * imitated by raising the callbacks and static events that the popups listen to, and the analytics
 * calls that result are taken from a recorder.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "PopupFixture.h"
#include "data/catalogues/Upgrades.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "engine/assets/Resources.h"
#include "engine/input/InputFeed.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "meta/events/promotions/BoardPromotion.h"
#include "meta/events/promotions/CharacterPromotion.h"
#include "meta/events/promotions/MultiBoardPromotion.h"
#include "meta/events/promotions/PromotionManager.h"
#include "save/facades/InventorySave.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/Screens.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/menus/boards/BoardSelectButton.h"
#include "ui/menus/characters/CharacterScreenManager.h"
#include "ui/menus/store/StoreScreen.h"
#include "ui/menus/store/upgrades/UpgradeContainer.h"
#include "ui/popups/UpgradePopup.h"
#include "ui/popups/promotions/BoardPromotionPopup.h"
#include "ui/popups/promotions/CharacterPromotionPopup.h"
#include "ui/popups/promotions/MultiBoardPromotionPopup.h"
#include "ui/popups/promotions/MultiboardPromotionEntryView.h"
#include "ui/rendertextures/BoardRenderTextureSetup.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {
namespace {

/// The shipped popups, with this program's promotions beside them, the one named switched on.
struct PromotionPopups {
    // The members are built before this body runs, so the shipped popups have already set up the
    // content search when the folders are extended here. With an empty name no definition is
    // switched on, but the promotions are still loaded.
    explicit PromotionPopups(const std::string& promotion = "") {
        std::vector<std::string> folders = Resources::SearchFolders();
        // Added to the end of the present list rather than put in its place, so the shipped
        // templates and texts can still be found.
        folders.push_back(Folders::Program() + "/test-resources/ui/PromotionTests");
        folders.push_back(Folders::Program() + "/test-resources/ui");  // The pictures they hold inline.
        Resources::SetSearchFolders(std::move(folders));
        if (!promotion.empty()) {
            // Done before the manager loads its promotions, so that the load meets the definition
            // already enabled.
            Resources::Load<PromotionDefinition>("Promotions/" + promotion)->SetIsEnabled(true);
        }
        PromotionManager::Instance().LoadPromotion(true);
    }

    // Finds a component by a path below the popup's body: "Stage/Sticker" is looked up as
    // "BGFill/Stage/Sticker". A popup that is not in the cache, or a path that leads nowhere,
    // gives an empty Ref, so a test can check for absence as well as presence. Callers that use
    // the result straight away depend on the part being there.
    template <class T>
    Ref<T> Part(const std::string& popup, const std::string& path) const {
        const Ref<SceneObject> object = Navigation::GetScreenFromCache(popup);
        const Ref<Transform> found = object ? object->Node().Find("BGFill/" + path) : Ref<Transform>();
        return found ? found->Owner().Get<T>() : Ref<T>();
    }

    /// The promotion events sent since the last time.
    std::vector<Sent> PromotionEvents() {
        std::vector<Sent> events;
        // Taking empties the recorder, so events of other names are dropped here and cannot be
        // read afterwards. Tests also call this with the result unused, to clear what opening a
        // popup has sent.
        for (const Sent& sent : calls.Take()) {
            if (sent.name == "Front Screen Promotion Popup") {
                events.push_back(sent);
            }
        }
        return events;
    }

    // Declared before the recorder, so it is built first and destroyed last: the analytics session
    // that it starts is already open when recording begins.
    ShippedPopups ui;
    FlurryCalls calls;
};

// Writes the children's names in order, parted by single spaces, with the height joined to a
// spacer's name. A row, a spacer 8 high and a spacer 5 high give "UpgradeRow Spacer8 Spacer5", so
// one string comparison covers order, count and spacing. A child named Spacer must carry a Widget;
// others need not.
std::string Names(const Ref<SceneObject>& parent) {
    std::string names;
    for (Transform* child : parent->Node().Children()) {
        const Ref<Widget> widget = child->Owner().Get<Widget>();
        names += (names.empty() ? "" : " ") + child->Owner().Name();
        if (child->Owner().Name() == "Spacer") {
            names += std::to_string(widget->Height());
        }
    }
    return names;
}

// Every consumable and then every permanent upgrade, each followed by an 8-high spacer, and a 5-high one to end.
TEST(UpgradePopup, ListsEveryUpgradeOnceWithItsSpacers) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Ref<UpgradePopup> popup = ui.Push<UpgradePopup>(UIScreens::UPGRADE_POPUP);
        ASSERT_TRUE(popup);
        // The two catalogue lists are joined in the order the popup should show them. Comparing
        // whole vectors catches an upgrade that is left out, doubled or out of place.
        std::vector<UpgradeType> expected(Upgrades::consumableUpgradeTypes.begin(),
                                          Upgrades::consumableUpgradeTypes.end());
        expected.insert(expected.end(), Upgrades::permanentUpgradeTypes.begin(), Upgrades::permanentUpgradeTypes.end());
        std::vector<UpgradeType> shown;
        for (const Ref<UpgradeContainer>& row : popup->upgradeContainers()) {
            shown.push_back(row->upgradeType());
        }
        EXPECT_EQ(shown, expected);
        std::string rows;
        for (std::size_t index = 0; index < expected.size(); ++index) {
            // The space at the end lets the closing "Spacer5" be joined on directly: two upgrades
            // would give "UpgradeRow Spacer8 UpgradeRow Spacer8 Spacer5".
            rows += "UpgradeRow Spacer8 ";
        }
        // The list is reached as the parent of the first row, so the test does not depend on where
        // the template keeps it. This needs at least one row.
        const Ref<SceneObject> list =
            Ref<SceneObject>(&popup->upgradeContainers()[0]->Owner().Node().Parent()->Owner());
        EXPECT_EQ(Names(list), rows + "Spacer5");
        EXPECT_EQ(ui.Text(UIScreens::UPGRADE_POPUP, "Title"), Strings::Get("BOOSTS_TITLE"));
        EXPECT_EQ(popup->GetFlurryName(), "UpgradesUI_quick");

        // Opening it again only brings the same rows up to date.
        const Ref<UpgradeContainer> first = popup->upgradeContainers()[0];
        popup->BackButtonPressed();
        ui.scene.Step();
        EXPECT_FALSE(ui.Shows(UIScreens::UPGRADE_POPUP));
        InventorySave::IncreaseKeys(0, "Test");
        Navigation::PushPopup(UIScreens::UPGRADE_POPUP);
        EXPECT_TRUE(ui.Shows(UIScreens::UPGRADE_POPUP));
        // The count and the names would show rows added a second time. The first row is compared
        // with the one kept from before, which would show a list that was thrown away and built
        // again with equal rows.
        EXPECT_EQ(popup->upgradeContainers().size(), expected.size());
        EXPECT_EQ(popup->upgradeContainers()[0], first);
        EXPECT_EQ(Names(list), rows + "Spacer5");
    });
}

// A finger that drags the list up brings the last row into the well, whole, on every phone: the rows below the first
// four are only reached that way.
TEST(UpgradePopup, AFingerScrollsTheListToItsLastRowWhole) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            // Set before the interface is built, so that it is laid out for this phone from its
            // first frame.
            Display::SetSize(width, height);
            ShippedPopups ui;
            const Ref<UpgradePopup> popup = ui.Push<UpgradePopup>(UIScreens::UPGRADE_POPUP);
            ASSERT_TRUE(popup);
            ui.scene.Step(3);
            const Ref<Transform> well = popup->Node().Find("BGFill/Well");
            ASSERT_TRUE(well);
            const Widget& last = *popup->upgradeContainers().back()->Owner().Get<Widget>();
            // Corner 0 gives the lower edge and corner 2 the upper one. The row's foot is measured
            // anew at each call because scrolling moves it, while the well stays in place and is
            // measured once.
            const auto lastFoot = [&] { return AnchoredRect::On(last.Owner().Node())->WorldCorners()[0].y; };
            const float wellFoot = AnchoredRect::On(*well)->WorldCorners()[0].y;
            const float wellTop = AnchoredRect::On(*well)->WorldCorners()[2].y;
            // Without this the test could pass on a screen where the last row is in view from the
            // start and no scrolling is needed.
            ASSERT_LT(lastFoot(), wellFoot) << width << "x" << height << ": the last row starts out of sight";
            const Vec2 finger = Display::Size() * 0.5f;
            // The finger starts at mid-screen and rises by 0.3 of the height: on a screen 1000
            // high it goes from 500 to 800, so it stays on the screen throughout.
            const Vec2 reach(0, Display::Size().y * 0.3f);
            constexpr int FRAMES = 30;
            // One drag covers 0.3 of the screen's height, so four give the list up to 1.2 heights
            // of finger travel to reach its end.
            for (int drag = 0; drag < 4; ++drag) {
                InputFeed::Press(finger);
                ui.scene.Step();
                for (int frame = 1; frame <= FRAMES; ++frame) {
                    // Moves the finger in 30 equal parts with a frame after each, so the list sees
                    // a drag and not a jump. For a reach of 300 the first move is 10 units. The
                    // cast matters: whole-number division would give 0 until the last frame.
                    // Counting starts at 1 because the press already stood at the starting point.
                    InputFeed::Move(finger + reach * (static_cast<float>(frame) / FRAMES));
                    ui.scene.Step();
                }
                InputFeed::Lift(finger + reach);
                ui.scene.Step(10);
            }
            // Frames without a finger, so that motion left over from the drags can end before the
            // row is measured.
            ui.scene.Step(120);
            const float lastTop = AnchoredRect::On(last.Owner().Node())->WorldCorners()[2].y;
            // Together the two checks put the row wholly inside the well: its foot is not below
            // the well's foot, and its top is not above the well's top.
            EXPECT_GE(lastFoot(), wellFoot) << width << "x" << height;
            EXPECT_LE(lastTop, wellTop) << width << "x" << height;
        });
    }
}

// The anchor is placed for a root 480 high; other roots scale it by 480 / height and move it so that it keeps its
// place on screen.
TEST(BoardPromotionPopup, CorrectsItsBoardAnchorForTheRootHeight) {
    const struct {
        int rootHeight;
        float scale;
        float y;
    } cases[] = {{480, 2, -60}, {960, 1, 0}, {240, 4, -90}};
    // The anchor starts with scale 2 and y -60, so the expected scale is 2 * 480 / height: 1 for
    // 960 and 4 for 240. The expected y follows -60 + (height - 480) / 8: 960 gives 0 and 240
    // gives -90. A root of 480 leaves both as they were, and x and z stay the same in each case.
    for (const auto& [rootHeight, scale, y] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            Transform& anchor = Scene::Create("Anchor").Node();
            anchor.SetLocalScale({2, 2, 2});
            anchor.SetLocalPosition({5, -60, 920});
            BoardPromotionPopup::CorrectForScreenHeight(anchor, rootHeight);
            EXPECT_EQ(anchor.LocalScale(), Vec3(scale)) << rootHeight;
            EXPECT_FLOAT_EQ(anchor.LocalPosition().y, y) << rootHeight;
            EXPECT_EQ(anchor.LocalPosition().x, 5) << rootHeight;
            EXPECT_EQ(anchor.LocalPosition().z, 920) << rootHeight;
        });
    }
}

// The stage's colours and sticker are compared with the promotion object, so new values in the
// definition need no change here, while a popup that fails to apply them is caught. The title and
// subtitle take their colours from the shared palette instead, unlike those of the character
// popup.
TEST(BoardPromotionPopup, ShowsThePromotedBoardWithItsSelectButton) {
    InFreshProcess([] {
        PromotionPopups game("BoardPromotion");
        const std::string name = UIScreens::BOARD_PROMOTION_POPUP;
        const Ref<BoardPromotionPopup> popup = game.ui.Push<BoardPromotionPopup>(name);
        ASSERT_TRUE(popup && popup->boardPromotion());
        EXPECT_EQ(game.ui.Text(name, "Title"), Strings::Get("HOVERBOARDS_JULY_BOARD"));
        EXPECT_EQ(game.ui.Text(name, "Subtitle"), Strings::Get("UPDATE_SPECIAL_TAG_JULY"));
        const Ref<ColorData> colors = ColorData::instance();
        EXPECT_EQ(game.Part<Label>(name, "Title")->GetColor(), colors->midnight);
        EXPECT_EQ(game.Part<Label>(name, "Subtitle")->GetColor(), colors->peacock);
        const Ref<BoardPromotion> promotion = popup->boardPromotion();
        EXPECT_EQ(game.Part<Sprite>(name, "Stage")->GetColor(), promotion->BackgroundColor());
        EXPECT_EQ(game.Part<Sprite>(name, "Stage/Flash")->GetColor(), promotion->FlashColor());
        EXPECT_EQ(game.Part<Sprite>(name, "Stage/Beams")->GetColor(), promotion->BeamColor());
        EXPECT_EQ(game.Part<TextureWidget>(name, "Stage/Sticker")->GetTexture(), promotion->StickerTexture());
        const Ref<TimerHelper> timer = game.Part<TimerHelper>(name, "TimerSlot/DailyTimer");
        ASSERT_TRUE(timer);
        EXPECT_TRUE(timer->IsRunning());

        const Ref<BoardSelectButton> button = popup->boardSelectButton();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->Owner().Get<Widget>()->Width(), 135);
        EXPECT_EQ(button->Owner().Get<Widget>()->Height(), 50);
        // The shown board is asked for by screen context, so this reads the choice belonging to
        // the promotion popup.
        EXPECT_EQ(BoardManager::GetCurrentlyShownBoard(BoardManager::ScreenContext::BoardPromotionPopup),
                  BoardId::julyBoard);
        EXPECT_EQ(button->activeState(), BoardSelectButton::ButtonStates::Buy);

        // A purchase from its button is reported with the promotion's own values.
        game.PromotionEvents();
        // The callbacks are called directly, so both outcomes are reported in one run without
        // regard to the coins in the save.
        button->onPurchaseFailed();
        button->onPurchaseSuccessful();
        const std::vector<Sent> expected = {
            {"logEventWithParams", "Front Screen Promotion Popup", R"({"promo_board_july":"not enough coins"})"},
            {"logEventWithParams", "Front Screen Promotion Popup", R"({"promo_board_july":"bought using coins"})"},
        };
        EXPECT_EQ(game.PromotionEvents(), expected);
    });
}

// Each popup counts down what its promotion has left, as the store's cell for the deal does; its sticker is a badge
// with nothing around it.
TEST(PromotionPopups, CountDownTheirRunningPromotionUnderAClearSticker) {
    // Counted from 15 June, 32 whole days lead to 17 July and 46 to 31 July. The expected days
    // therefore change with either the date set below or the end of a promotion's window.
    const struct {
        const char* promotion;
        const char* popup;
        const char* days;  // From 15 June 2019, 10:00, to the end of the window.
        bool sticker;
    } cases[] = {
        {"BoardPromotion", UIScreens::BOARD_PROMOTION_POPUP, "32d", true},
        {"CharacterPromotion", UIScreens::CHARACTER_PROMOTION_POPUP, "32d", true},
        {"MultiBoardPromotion", UIScreens::MULTI_BOARD_PROMOTION_POPUP, "46d", false},
    };
    for (const auto& [promotion, popup, days, sticker] : cases) {
        InFreshProcess([&] {
            // The zone and time are set before the fixture loads the promotions, so that their
            // windows are judged by this date. Naming the zone keeps the count the same on
            // machines in other zones.
            WallClock::SetZone("UTC");
            WallClock::Set(DateTime(2019, 6, 15, 10, 0, 0, DateKind::Utc));
            PromotionPopups game(promotion);
            ASSERT_TRUE(game.ui.Push<UIPopup>(popup)) << popup;
            game.ui.scene.Step();
            EXPECT_TRUE(PromotionManager::Instance().IsCurrentPromotionActive()) << promotion;
            const std::string time = game.ui.Text(popup, "TimerSlot/DailyTimer/Row/Time");
            // Compares the first word alone, so "32d 5h" counts as "32d" and the hours do not
            // matter. If the text has no space, find gives npos and the whole text is compared.
            EXPECT_EQ(time.substr(0, time.find(' ')), days) << popup << " reads " << time;
            if (!sticker) {
                // Leaves the function run for this case, not the loop over the cases.
                return;
            }
            const Ref<Texture> picture = game.Part<TextureWidget>(popup, "Stage/Sticker")->GetTexture();
            ASSERT_TRUE(picture) << popup;
            const Image& pixels = picture->Pixels();
            // Looks at the four corner pixels, where a badge with nothing around it must be fully
            // transparent. Pixels are counted from 0, so in a picture 48 wide the last column is
            // 47.
            for (const auto& [x, y] : {std::pair{0, 0},
                                       {pixels.Width() - 1, 0},
                                       {0, pixels.Height() - 1},
                                       {pixels.Width() - 1, pixels.Height() - 1}}) {
                EXPECT_EQ(pixels.At(x, y).a, 0) << popup << " at " << x << "," << y;
            }
        });
    }
}

// Loaded under a promotion of another kind, each popup logs one error and stays as its template is.
TEST(PromotionPopups, StayEmptyUnderAnotherKindOfPromotion) {
    const struct {
        const char* popup;
        const char* current;
        const char* error;
    } cases[] = {
        {UIScreens::BOARD_PROMOTION_POPUP, "CharacterPromotion", "Current Promotion is not a board promotion."},
        {UIScreens::CHARACTER_PROMOTION_POPUP, "", "Current Promotion is not a character promotion."},
        {UIScreens::MULTI_BOARD_PROMOTION_POPUP, "BoardPromotion", "Current Promotion is not a multi board promotion."},
    };
    // The empty name in the character popup's case switches no promotion on, so its error is also
    // expected when none has been chosen by the test.
    for (const auto& [popup, current, error] : cases) {
        InFreshProcess([&] {
            PromotionPopups game(current);
            // Capturing starts after the fixture is built, so the count covers what is logged from
            // the push onwards. A count of exactly 1 also rules out the same error being logged
            // twice.
            const CapturedConsole console;
            Navigation::PushPopup(popup);
            EXPECT_TRUE(game.ui.Shows(popup)) << popup;
            EXPECT_EQ(console.CountOf(error), 1) << popup;
            // An empty text differs from "(none)", which the lookup gives when there is no label:
            // the title is there but was not filled in.
            EXPECT_EQ(game.ui.Text(popup, "Title"), "") << popup;
            // No timer may be found in the slot where a popup with its own promotion has a running
            // one.
            EXPECT_FALSE(game.Part<TimerHelper>(popup, "TimerSlot/DailyTimer")) << popup;
            Navigation::CloseActivePopups(popup);
            EXPECT_FALSE(game.ui.Shows(popup)) << popup;
        });
    }
}

// The whole units are the sticker's width and height; its position keeps its fractions, hence the
// floating-point comparisons. The colours are checked against the promotion object, and the stage
// here has a gradient from a top to a bottom colour where the board popup has a single one.
TEST(CharacterPromotionPopup, PlacesItsStickerInWholeUnitsAndColoursItselfFromThePromotion) {
    InFreshProcess([] {
        PromotionPopups game("CharacterPromotion");
        const std::string name = UIScreens::CHARACTER_PROMOTION_POPUP;
        const Ref<CharacterPromotionPopup> popup = game.ui.Push<CharacterPromotionPopup>(name);
        ASSERT_TRUE(popup && popup->promotion());
        const Ref<TextureWidget> sticker = game.Part<TextureWidget>(name, "Stage/Sticker");
        EXPECT_EQ(sticker->Width(), 48);
        EXPECT_EQ(sticker->Height(), 48);
        EXPECT_FLOAT_EQ(sticker->Node().LocalPosition().x, 84.7f);
        EXPECT_FLOAT_EQ(sticker->Node().LocalPosition().y, 62.2f);
        EXPECT_EQ(sticker->Node().LocalPosition().z, 0);
        const Ref<CharacterPromotion> promotion = popup->promotion();
        EXPECT_EQ(game.ui.Text(name, "Title"), Strings::Get("CHARACTERS_LOSANGELES_CHARACTER01"));
        EXPECT_EQ(game.Part<Label>(name, "Title")->GetColor(), promotion->TitleTextColor());
        EXPECT_EQ(game.Part<Label>(name, "Subtitle")->GetColor(), promotion->SubtitleTextColor());
        const Ref<Sprite> stage = game.Part<Sprite>(name, "Stage");
        EXPECT_TRUE(stage->HasGradient());
        EXPECT_EQ(stage->GradientTop(), promotion->BackgroundColorTop());
        EXPECT_EQ(stage->GradientBottom(), promotion->BackgroundColorBottom());
        EXPECT_EQ(game.Part<Sprite>(name, "Stage/Flash")->GetColor(), promotion->FlashColor());
        EXPECT_EQ(game.Part<Sprite>(name, "Stage/Beams")->GetColor(), promotion->BeamColor());
        EXPECT_EQ(game.ui.Text(name, "GoToShop/Face/Label"), Strings::Get("POPUP_PROMOTION_GOTO_SHOP"));
        const Ref<Sprite> timerBackground = game.Part<Sprite>(name, "TimerSlot/DailyTimer/Background");
        ASSERT_TRUE(timerBackground);
        EXPECT_EQ(timerBackground->GetColor(), promotion->TimerBgColor());
    });
}

// Only a purchase of the promoted character is reported as the promotion's; any failed purchase is.
TEST(CharacterPromotionPopup, ReportsOnlyPurchasesOfItsCharacterWhileItShows) {
    InFreshProcess([] {
        PromotionPopups game("CharacterPromotion");
        const std::string name = UIScreens::CHARACTER_PROMOTION_POPUP;
        const Ref<CharacterPromotionPopup> popup = game.ui.Push<CharacterPromotionPopup>(name);
        ASSERT_TRUE(popup);
        game.PromotionEvents();
        // The event is static and carries the character, so the popup hears of other characters'
        // purchases too and has to pass over this one.
        CharacterScreenManager::characterUnlocked.Raise(CharacterId::nick, 0);
        EXPECT_TRUE(game.PromotionEvents().empty());
        // The failure event carries no character, so there is nothing to tell one failed purchase
        // from another, and it is reported as the promotion's.
        CharacterScreenManager::characterUnlockedFailure.Raise();
        const std::vector<Sent> failed = {
            {"logEventWithParams", "Front Screen Promotion Popup", R"({"promo_character_la":"not enough keys"})"}};
        EXPECT_EQ(game.PromotionEvents(), failed);
        // The character is unlocked before the event is raised, so the save already holds it when
        // the popup hears of the purchase.
        CharacterManager::UnlockCharacter(CharacterId::losangelesCharacter01, false);
        CharacterScreenManager::characterUnlocked.Raise(CharacterId::losangelesCharacter01, 0);
        EXPECT_EQ(game.PromotionEvents().size(), 1u);

        // Closed, it hears nothing more.
        popup->OnCloseClicked();
        EXPECT_FALSE(game.ui.Shows(name));
        // The failure event is the one that an open popup reports whatever the character, so
        // silence here shows that closing has ended the listening.
        CharacterScreenManager::characterUnlockedFailure.Raise();
        EXPECT_TRUE(game.PromotionEvents().empty());
    });
}

TEST(CharacterPromotionPopup, GoesToTheStoresLimitedDeals) {
    InFreshProcess([] {
        PromotionPopups game("CharacterPromotion");
        const std::string name = UIScreens::CHARACTER_PROMOTION_POPUP;
        const Ref<CharacterPromotionPopup> popup = game.ui.Push<CharacterPromotionPopup>(name);
        ASSERT_TRUE(popup);
        // One call has to do both things: bring the store to the top and take the popup away.
        popup->OnGoToShop();
        EXPECT_EQ(Navigation::GetTopScreenName(), UIScreens::STORE_SCREEN);
        EXPECT_FALSE(game.ui.Shows(name));
    });
}

TEST(MultiboardPromotionEntryView, ShowsTheCurrencyOfCoinsAndKeysAndNoneForOtherUnlocks) {
    using Unlock = PurchaseData::UnlockType;
    // An empty sprite name stands for no currency. The width is still 20 in those cases, as for
    // coins; keys alone have the narrower 15. The function is static and is asked directly, so no
    // popup or fresh process is needed.
    const struct {
        Unlock unlock;
        std::string sprite;
        int width;
    } cases[] = {{Unlock::Coins, "icon_coin_large", 20},
                 {Unlock::Keys, "icon_key", 15},
                 {Unlock::WatchVideo, "", 20},
                 {Unlock::InApp, "", 20},
                 {Unlock::WeeklyHunt, "", 20}};
    for (const auto& [unlock, sprite, width] : cases) {
        const MultiboardPromotionEntryView::Currency currency = MultiboardPromotionEntryView::CurrencyFor(unlock);
        EXPECT_EQ(currency.sprite, sprite) << EnumName(unlock);
        EXPECT_EQ(currency.width, width) << EnumName(unlock);
    }
}

TEST(MultiBoardPromotionPopup, ShowsItsThreeBoardsInOrderWithTheirPrices) {
    InFreshProcess([] {
        PromotionPopups game("MultiBoardPromotion");
        const std::string name = UIScreens::MULTI_BOARD_PROMOTION_POPUP;
        const Ref<MultiBoardPromotionPopup> popup = game.ui.Push<MultiBoardPromotionPopup>(name);
        ASSERT_TRUE(popup && popup->promotion());
        // The promotion's entries are matched to the views by index: 0 is Left, 1 is Center and 2
        // is Right. Both the order of the entries and the table below depend on this.
        const auto entries = popup->promotion()->AllEntries();
        const struct {
            const char* view;
            const char* boardName;
            const char* cost;
            const char* icon;
        } views[] = {
            {"Left", "HOVERBOARDS_HONG_KONG_BOARD01", "50k", "icon_coin_large"},
            {"Center", "HOVERBOARDS_FLAMINGO", "50k", "icon_coin_large"},
            {"Right", "HOVERBOARDS_BERLIN_BOARD01", "50k", "icon_coin_large"},
        };
        for (std::size_t index = 0; index < 3; ++index) {
            const std::string view = views[index].view;
            const Ref<MultiboardPromotionEntryView> entry = game.Part<MultiboardPromotionEntryView>(name, view);
            ASSERT_TRUE(entry) << view;
            EXPECT_EQ(entry->entry(), entries[index]) << view;
            EXPECT_EQ(game.ui.Text(name, view + "/Name"), Strings::Get(views[index].boardName)) << view;
            EXPECT_EQ(game.Part<Label>(name, view + "/Name")->GetColor(), entries[index]->_titleColor) << view;
            EXPECT_EQ(game.ui.Text(name, view + "/Price/Cost"), views[index].cost) << view;
            EXPECT_EQ(game.Part<Sprite>(name, view + "/Price/Icon")->SpriteName(), views[index].icon) << view;
            EXPECT_EQ(game.Part<Sprite>(name, view + "/Card/Fill/Flare3")->GetColor(), entries[index]->_beamColor)
                << view;
            EXPECT_TRUE(entry->renderTextureSetup()) << view;
        }
        // A board given for a video is never priced in keys: its price stands without a currency.
        MultiBoardBundlePromotionEntry videoBoard = *entries[1];
        videoBoard._boardId = BoardId::birthdayBoard01;
        const Ref<MultiboardPromotionEntryView> center = game.Part<MultiboardPromotionEntryView>(name, "Center");
        center->Init(videoBoard);
        EXPECT_EQ(game.ui.Text(name, "Center/Price/Cost"), "50k");
        EXPECT_FALSE(game.Part<Sprite>(name, "Center/Price/Icon")->Owner().ActiveSelf());
        // The same view is filled again with a priced board, so filling it must switch the icon on
        // as well as off. An icon that stayed hidden from the video board would fail here.
        center->Init(*entries[1]);
        EXPECT_TRUE(game.Part<Sprite>(name, "Center/Price/Icon")->Owner().ActiveSelf());
        EXPECT_EQ(game.ui.Text(name, "Title"), Strings::Get("STORE_HEADER_LIMITED_DEALS"));
        EXPECT_EQ(game.ui.Text(name, "Subtitle"), Strings::Get("SALE_BLACK_FRIDAY_OFFER_TEXT"));
        EXPECT_EQ(game.ui.Text(name, "GoToShop/Face/Label"), Strings::Get("POPUP_PROMOTION_GOTO_SHOP"));
        popup->OnCloseClicked();
        EXPECT_FALSE(game.ui.Shows(name));
    });
}

TEST(MultiBoardPromotionPopup, TurnsEachBoardAsItsEntrySaysWhileTheBoardSways) {
    InFreshProcess([] {
        PromotionPopups game("MultiBoardPromotion");
        const std::string name = UIScreens::MULTI_BOARD_PROMOTION_POPUP;
        const Ref<MultiBoardPromotionPopup> popup = game.ui.Push<MultiBoardPromotionPopup>(name);
        ASSERT_TRUE(popup && popup->promotion());
        // Long enough for the board's resting sway to have moved its root.
        for (int frame = 0; frame < 30; ++frame) {
            game.ui.scene.Step();
        }
        for (const char* view : {"Left", "Center", "Right"}) {
            const Ref<MultiboardPromotionEntryView> entry = game.Part<MultiboardPromotionEntryView>(name, view);
            ASSERT_TRUE(entry && entry->renderTextureSetup()) << view;
            const auto& copies = entry->renderTextureSetup()->objectInstances();
            // Stops here if the setup holds no copies, since the first one is read next.
            ASSERT_FALSE(copies.empty()) << view;
            const Transform& board = copies[0]->Node();
            // Measured against what the board's holder stands under, the camera's anchor once it is drawn.
            const Ref<Transform> holder = board.Parent();
            const Ref<Transform> under = holder ? holder->Parent() : Ref<Transform>();
            // Takes the holder's surroundings out of the board's world rotation. If they are
            // turned by 90 degrees and the board by 120 about the same axis, 30 remain as the
            // board's own turn. With nothing above the holder, the world rotation is used as it
            // is.
            const Quat turn = (under ? Inverse(under->Rotation()) : Quat()) * board.Rotation();
            // The sway tilts a board by a few degrees at most; without the entry's turn it would face the camera.
            EXPECT_LT(AngleBetween(turn, FromEuler(entry->entry()->_boardRotation)), 5.0f) << view;
        }
    });
}

/// The pictures are left beside the test program, to be looked at after a change to a popup.
TEST(PromotionPopups, DrawOnTheStandardScreen) {
    const struct {
        const char* popup;
        const char* promotion;
    } cases[] = {
        {UIScreens::BOARD_PROMOTION_POPUP, "BoardPromotion"},
        {UIScreens::CHARACTER_PROMOTION_POPUP, "CharacterPromotion"},
        {UIScreens::MULTI_BOARD_PROMOTION_POPUP, "MultiBoardPromotion"},
        {UIScreens::UPGRADE_POPUP, ""},
    };
    for (const auto& [popup, promotion] : cases) {
        InFreshProcess([&] {
            WallClock::SetZone("UTC");
            // A set date keeps the countdowns in the pictures from changing with the day on which
            // the test is run.
            WallClock::Set(DateTime(2019, 6, 20, 10, 0, 0, DateKind::Utc));
            PromotionPopups game(promotion);
            // Made before the popup is pushed and kept to the end of the case, so that it is in
            // place for the frames and the screenshot.
            const HeadlessContext context;
            Navigation::PushPopup(popup);
            game.ui.scene.Run(1s);
            // The popup's name is part of the picture's name, so the four cases do not write over
            // each other.
            Files::Write(Format("{0}/popup-{1}.png", Folders::Program(), popup), Graphics::Screenshot().EncodePng());
            const Ref<SceneObject> object = Navigation::GetScreenFromCache(popup);
            // The pictures are not compared with anything. What can fail here is a label anywhere
            // below the popup whose text does not fit its space, and the message gives that text.
            for (const Ref<Label>& label : object->GetAll<Label>(Reach::Subtree)) {
                EXPECT_FALSE(label->IsCutShort()) << popup << ": " << label->Text();
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
