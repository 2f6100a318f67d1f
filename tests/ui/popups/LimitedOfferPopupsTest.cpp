/*
 * Opens the limited board, limited character and birthday board popups and checks their texts,
 * countdowns, model placement, theme previews and closing reports. The usual path is to set a
 * debug switch or the clock, choose the item on its manager, push the popup, step the scene and
 * then read the popup's nodes. The choice has to come before the push, since it decides what the
 * popup shows. Switches, managers and navigation are shared by the whole process, so each case
 * runs in a process of its own. Where the 3D model matters, the model controller is spawned before
 * the popup is pushed.
 */
#include <algorithm>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "../../meta/events/EventGame.h"
#include "PopupFixture.h"
#include "data/catalogues/Boards.h"
#include "data/catalogues/Outfits.h"
#include "data/globals/DebugSwitches.h"
#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "engine/platform/web/Web.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/text/Text.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/previews/CharacterModelPreviewFactory.h"
#include "presentation/previews/HoverboardModelPreviewFactory.h"
#include "save/ownership/BoardManager.h"
#include "support/FreshProcess.h"
#include "support/OnScreen.h"
#include "support/Screens.h"
#include "ui/GameInterface.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/menus/boards/BoardSelectButton.h"
#include "ui/menus/boards/UIHoverboardThemeShifter.h"
#include "ui/menus/characters/CharacterScreenManager.h"
#include "ui/menus/store/offers/BoardBundlePopupManager.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/BirthdayBoardPopup.h"
#include "ui/popups/LimitedBoardPopupManager.h"
#include "ui/popups/LimitedCharacterPopupManager.h"
#include "ui/popups/limited/LimitedBoardPopup.h"
#include "ui/popups/limited/LimitedCharacterPopup.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {
namespace {

// These names serve to push the popups, to find them in the screen cache and to compare with the
// current popup's name.
constexpr char BOARD_POPUP[] = "LimitedBoardPopup";
constexpr char CHARACTER_POPUP[] = "LimitedCharacterPopup";

// Paths are relative to "BGFill", so "Name" looks up "BGFill/Name". A node that does not exist
// counts as inactive, so a false result alone does not show that the path is right; the tests also
// expect true for the same path at another moment. The popup has to be in the cache already.
bool Active(const ShippedPopups& ui, const std::string& popup, const std::string& path) {
    const Ref<Transform> found = ui.Cached(popup)->Node().Find("BGFill/" + path);
    return found && found->Owner().IsActive();
}

TEST(LimitedBoardPopup, ShowsTheOpenersBoardAndReportsWhatWasBoughtOnClosing) {
    InFreshProcess([] {
        ShippedPopups ui;
        // Has to exist before the popup closes, as the report checked at the end is sent on
        // closing.
        FlurryCalls calls;
        const Ref<UIModelController> models = ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
        DebugSwitches::DEBUG_LIMITED_BOARD_POPUP_IGNORE_EXPIRE = true;
        // The override holds for a single showing. The last check of this test relies on that:
        // once the popup has closed, the manager is back on the Mumbai board.
        LimitedBoardPopupManager::instance().OverrideNextShowingWithBoard(BoardId::londonBoard01);
        const Ref<LimitedBoardPopup> popup = ui.Push<LimitedBoardPopup>(BOARD_POPUP);
        ASSERT_TRUE(popup);
        ui.scene.Step();
        EXPECT_TRUE(models->limitedBoardPopupAnchor());
        EXPECT_TRUE(models->IsModelShown(UIModelController::ModelScreen::LimitedBoardPopup));

        EXPECT_EQ(ui.Text(BOARD_POPUP, "Name"), Strings::Get("HOVERBOARDS_LONDONBOARD01"));
        EXPECT_EQ(ui.Text(BOARD_POPUP, "Limited"), Strings::Get("UPDATE_SPECIAL_TAG_LONDON"));
        EXPECT_EQ(ui.Text(BOARD_POPUP, "Power/Heading/Caption"), Strings::Get("BOARD_SCREEN_SPECIAL_POWER"));
        ASSERT_TRUE(popup->timer());
        EXPECT_TRUE(popup->timer()->Owner().IsActive());
        ASSERT_TRUE(popup->selectButton());
        // Showing the board is enough to mark it as seen; nothing was pressed.
        EXPECT_TRUE(BoardManager::HasBoardBeenSeen(BoardId::londonBoard01));

        Navigation::ClosePopup();
        ui.scene.Step();
        EXPECT_FALSE(models->IsModelShown(UIModelController::ModelScreen::LimitedBoardPopup));
        const std::string name = Text::ToLower(Strings::Get("HOVERBOARDS_LONDONBOARD01"));
        // Every entry of both lists ends in ";", so the last, empty pair goes too.
        const std::vector<std::string> sent = calls.TakeParametersOf("Limited board popup closed");
        ASSERT_EQ(sent.size(), 1u);
        // Three entries, one for the board and one for each of its two themes, give four pairs
        // once split at ";". The theme keys join the lower-case board name to the theme's id, and
        // every value is "no" because nothing was bought while the popup was open.
        EXPECT_EQ(sent[0], "{\"Board " + name + " bought\":\"no\",\"" + name +
                               "_londonBoard01Theme01 bought\":\"no\",\"" + name +
                               "_londonBoard01Theme02 bought\":\"no\",\"\":\"\"}");
        EXPECT_EQ(LimitedBoardPopupManager::instance().currentBoardId(), BoardId::mumbaiBoard01);
    });
}

// The menus' camera draws the rider over the popup: through the hop onto the board, the move of a theme picked to
// preview (the snowboard's super jump) and the idles after them, the cap stays under the board's name and its theme
// line, on every screen.
TEST(LimitedBoardPopup, TheRidersCapStaysUnderTheThemeLine) {
    // Theme 0 is the board's own look and means that no theme is pressed, so the first case covers
    // the hop and the idles, and the second adds the move of a picked theme.
    const struct {
        BoardId board;
        int theme;
    } cases[] = {{BoardId::mumbaiBoard01, 0}, {BoardId::snowboard, 2}};
    for (const auto& [width, height] : PHONE_SCREENS) {
        for (const auto& [board, theme] : cases) {
            InFreshProcess([&] {
                // The size is set before the interface is built, so that the popup is laid out for
                // this screen from the start.
                Display::SetSize(width, height);
                ShippedPopups ui;
                ASSERT_TRUE(StandMenuModelsIn(*ui.controller));
                // The factories that build the rider and its board, and play the board's hop.
                ui.scene.Spawn<CharacterModelPreviewFactory>("Prefabs/Managers/CharacterModelPreviewFactory");
                ui.scene.Spawn<HoverboardModelPreviewFactory>("Prefabs/Managers/HoverboardModelPreviewFactory");
                DebugSwitches::DEBUG_LIMITED_BOARD_POPUP_IGNORE_EXPIRE = true;
                LimitedBoardPopupManager::instance().OverrideNextShowingWithBoard(board);
                const Ref<LimitedBoardPopup> popup = ui.Push<LimitedBoardPopup>(BOARD_POPUP);
                ASSERT_TRUE(popup);
                ui.scene.Step();
                const Ref<CharacterModel> model = UIModelController::Instance()->GetActiveCharacterModel(
                    UIModelController::ModelScreen::LimitedBoardPopup);
                ASSERT_TRUE(model);
                // Measured once, before the animation is sampled. Screen y grows upwards here and
                // line.y is the lower edge of the text, so a cap that stays under the line has a
                // top no greater than line.y.
                const Rect line = OnScreen(*popup->Node().Find("BGFill/Limited")->Owner().Get<Widget>(),
                                           *Navigation::Camera2DNormal());
                // The lowest finite float, so that the first drawn pixel replaces it.
                // numeric_limits<float>::min() would not do, as it is the smallest positive normal
                // value. If no pixel is ever drawn the start value remains, and the check after
                // the loop fails instead of letting an empty picture pass.
                float top = -std::numeric_limits<float>::max();
                // Looks at every fourth frame, 180 samples in all, and keeps the highest pixel
                // over the whole run, so a short peak in a jump counts as much as a long idle.
                for (int frames = 0; frames < 720; frames += 4) {
                    // The test for equality works because 120 is a multiple of the step of 4: the
                    // theme is pressed exactly once, on the 31st pass. That leaves 150 samples for
                    // the move and what follows it. A step that does not divide 120 would skip the
                    // press without any failure.
                    if (frames == 120 && theme != 0) {
                        popup->ThemeButtonClicked(theme);
                    }
                    for (const Vec2& pixel : DrawnOnScreen(model->Owner(), *Navigation::Camera3D())) {
                        top = std::max(top, pixel.y);
                    }
                    ui.scene.Step(4);
                }
                ASSERT_GT(top, -std::numeric_limits<float>::max()) << "nothing of the rider is drawn";
                // The comparison is in pixels; only the message converts the overlap to interface
                // units, which are what the layout is measured in.
                EXPECT_LE(top, line.y) << EnumName(board) << " at " << width << "x" << height << ": the cap reaches "
                                       << (top - line.y) * Navigation::Root()->UnitsPerPixel()
                                       << " units into the theme line";
            });
        }
    }
}

// The rider and its board stand inside the stage's picture, in its middle; and under the stage the popup keeps no
// empty band: a board with no power and no looks to offer has its price close under the picture, and one with only
// one of them has it close under that row. Lowrider has a power and no looks, the snowboard looks and no power.
TEST(LimitedBoardPopup, TheRiderStandsInTheMiddleOfTheStageAndThePriceCloseUnderIt) {
    for (const BoardId board :
         {BoardId::mumbaiBoard01, BoardId::londonBoard01, BoardId::lowrider, BoardId::snowboard}) {
        InFreshProcess([&] {
            ShippedPopups ui;
            const Ref<UIModelController> models = ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
            DebugSwitches::DEBUG_LIMITED_BOARD_POPUP_IGNORE_EXPIRE = true;
            LimitedBoardPopupManager::instance().OverrideNextShowingWithBoard(board);
            const Ref<LimitedBoardPopup> popup = ui.Push<LimitedBoardPopup>(BOARD_POPUP);
            ASSERT_TRUE(popup);
            ui.scene.Step(3);
            const Ref<Transform> body = popup->Node().Find("BGFill");
            const Ref<Transform> stage = popup->Node().Find("BGFill/Stage");
            const Ref<Transform> slot = popup->Node().Find("BGFill/ButtonSlot");
            const Ref<CharacterModel> model =
                models->GetActiveCharacterModel(UIModelController::ModelScreen::LimitedBoardPopup);
            ASSERT_TRUE(body && stage && slot && model) << static_cast<int>(board);

            // As used below, corner 0 is the bottom left, corner 1 the top left and corner 2 the
            // top right. Height is therefore corner 1 minus corner 0 in y, and width corner 2
            // minus corner 0 in x.
            const auto corners = AnchoredRect::On(*stage)->WorldCorners();
            // The limits start inside out, lowest far up and highest far down, so that the first
            // enabled renderer sets all four.
            float lowest = 1e9f, highest = -1e9f, left = 1e9f, right = -1e9f;
            // Joins the world bounds of the rider and the board into one box. Disabled renderers
            // are left out because they draw nothing and could stretch the box.
            for (const Ref<Renderer>& part : model->Owner().GetAll<Renderer>(Reach::Subtree)) {
                if (part->Enabled()) {
                    lowest = std::min(lowest, part->WorldBounds().Min().y);
                    highest = std::max(highest, part->WorldBounds().Max().y);
                    left = std::min(left, part->WorldBounds().Min().x);
                    right = std::max(right, part->WorldBounds().Max().x);
                }
            }
            // The 3D camera draws the board, which is nearer to it, a little lower than it stands: a tenth of the
            // stage's height keeps it inside the picture as drawn.
            const float margin = (corners[1].y - corners[0].y) / 10;
            EXPECT_GT(lowest, corners[0].y + margin)
                << static_cast<int>(board) << ": the board reaches down to " << lowest;
            EXPECT_LT(highest, corners[1].y - margin) << static_cast<int>(board);
            EXPECT_GT(left, corners[0].x) << static_cast<int>(board);
            EXPECT_LT(right, corners[2].x) << static_cast<int>(board);
            // In the middle, give or take a twentieth of the stage's width (an arm held out).
            EXPECT_NEAR((left + right) / 2, (corners[0].x + corners[2].x) / 2, (corners[2].x - corners[0].x) / 20)
                << static_cast<int>(board);

            // Under the stage stand the power and the looks when the board has them, then the price: some room above
            // the price, no more than a fifth of the stage's height.
            float above = corners[0].y;
            // Finds the lowest edge of what is visible above the price. It starts at the stage's
            // bottom edge and moves down for each row in use: with the stage ending at 100, the
            // power text at 60 and the looks at 20, it ends at 20. With neither row in use it
            // stays at 100.
            for (const char* row : {"Power/Description", "Themes"}) {
                const Ref<Transform> part = body->Find(row);
                const Ref<Label> words = part ? part->Owner().Get<Label>() : nullptr;
                // An active row can still be blank: a label with no text does not count as
                // content. A row without a label, for which words is null, counts as soon as it is
                // active.
                if (part && part->Owner().IsActive() && (!words || !words->Text().empty())) {
                    above = std::min(above, AnchoredRect::On(*part)->WorldCorners()[0].y);
                }
            }
            const float stageHeight = corners[1].y - corners[0].y;
            // The distance from the last visible row down to the top edge of the price's slot. A
            // negative value would mean that they overlap. For a stage 500 high, a row ending at
            // 100 and a slot starting at 40 give 60, which is under the limit of 100.
            const float gap = above - AnchoredRect::On(*slot)->WorldCorners()[1].y;
            EXPECT_GT(gap, 0) << static_cast<int>(board);
            EXPECT_LT(gap, stageHeight / 5) << static_cast<int>(board);
        });
    }
}

// The anniversary board is a flat disc: stood upright before the menus' camera, which looks along +z, it shows only
// its rim under the rider's shoes. Its stage tips it towards the camera, enough that its deck reads, and keeps the
// rider and the board inside the picture.
TEST(BirthdayBoardPopup, TipsItsBoardToShowTheDeckInsideTheStage) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Ref<UIModelController> models = ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
        const Ref<BirthdayBoardPopup> popup = ui.Push<BirthdayBoardPopup>(UIScreens::BIRTHDAY_BOARD_POPUP);
        ASSERT_TRUE(popup && models);
        ui.scene.Step(3);
        const Ref<CharacterModel> model =
            models->GetActiveCharacterModel(UIModelController::ModelScreen::BirthdayBoardPopup);
        const Ref<Transform> stage = popup->Node().Find("BGFill/Stage");
        ASSERT_TRUE(model && stage);
        const Vec3 towardsTheCamera(0, 0, -1);
        // Up() has length one, so the dot product is the cosine of the angle between the board's
        // up direction and the direction to the camera. An upright board gives 0; the limit of
        // 0.25 asks for a tilt of about 14.5 degrees or more.
        EXPECT_GT(glm::dot(model->Owner().Node().Up(), towardsTheCamera), 0.25f) << "the board is seen edge-on";
        const auto corners = AnchoredRect::On(*stage)->WorldCorners();
        // Checks each part by itself instead of a joined box, so that a failure names the part
        // that leaves the stage.
        for (const Ref<Renderer>& part : model->Owner().GetAll<Renderer>(Reach::Subtree)) {
            if (part->Enabled()) {
                EXPECT_GT(part->WorldBounds().Min().y, corners[0].y) << part->Owner().Name();
                EXPECT_LT(part->WorldBounds().Max().y, corners[1].y) << part->Owner().Name();
                EXPECT_GT(part->WorldBounds().Min().x, corners[0].x) << part->Owner().Name();
                EXPECT_LT(part->WorldBounds().Max().x, corners[2].x) << part->Owner().Name();
            }
        }
    });
}

// The board's special power has its star just before its caption, not at the popup's edge.
TEST(LimitedBoardPopup, ThePowersStarStandsJustBeforeItsCaption) {
    InFreshProcess([] {
        ShippedPopups ui;
        ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
        DebugSwitches::DEBUG_LIMITED_BOARD_POPUP_IGNORE_EXPIRE = true;
        LimitedBoardPopupManager::instance().OverrideNextShowingWithBoard(BoardId::lowrider);
        const Ref<LimitedBoardPopup> popup = ui.Push<LimitedBoardPopup>(BOARD_POPUP);
        ASSERT_TRUE(popup);
        ui.scene.Step(2);
        const Ref<Transform> icon = popup->Node().Find("BGFill/Power/Heading/Icon");
        const Ref<Transform> heading = popup->Node().Find("BGFill/Power/Heading/Caption");
        ASSERT_TRUE(icon && heading);
        const Ref<Label> caption = heading->Owner().Get<Label>();
        ASSERT_TRUE(caption->Enabled());
        const auto star = AnchoredRect::On(*icon)->WorldCorners();
        const Rect box = caption->LocalRect();
        // The caption's box can be wider than its words, so its edge says little about where the
        // text begins. The printed text is taken as centred in the box: with the centre at 0 and
        // 120 units of text, it starts at -60, which is then turned into a world position.
        const float textLeft =
            caption->Node().PointToWorld({box.Centre().x - caption->PrintedSize().x / 2, box.Centre().y, 0}).x;
        // One unit of the caption in world space, so that the tolerances hold at any scale.
        const float unit = caption->Node().WorldScale().x;
        // The star's right edge may run at most half a unit into the text, and by the next check
        // may end at most 6 units before it. With the text starting at 100 and a unit of 1, it has
        // to lie between 94 and 100.5.
        EXPECT_LE(star[2].x, textLeft + unit / 2);
        EXPECT_NEAR(star[2].x, textLeft, 6 * unit) << "the star stands apart from its caption";
    });
}

TEST(LimitedBoardPopup, ReportsOnlyTheBoardWhenItHasNoThemes) {
    InFreshProcess([] {
        ShippedPopups ui;
        std::string keys;
        std::string values;
        // A static call that needs no open popup. It fills two parallel lists, in which each entry
        // ends in ";". With no themes, each holds a single entry.
        LimitedBoardPopup::AnalyticsPairs(BoardId::mumbaiBoard01, keys, values);
        EXPECT_EQ(keys, "Board " + Text::ToLower(Strings::Get("HOVERBOARDS_MUMBAIBOARD01")) + " bought;");
        EXPECT_EQ(values, "no;");
    });
}

TEST(LimitedBoardPopup, PreviewsANewThemeButIgnoresASecondPressOnOneNotOwned) {
    InFreshProcess([] {
        // No model controller is spawned here, as the test reads only the manager's theme index
        // and the popup's own nodes.
        ShippedPopups ui;
        DebugSwitches::DEBUG_LIMITED_BOARD_POPUP_IGNORE_EXPIRE = true;
        LimitedBoardPopupManager& offer = LimitedBoardPopupManager::instance();
        offer.OverrideNextShowingWithBoard(BoardId::londonBoard01);
        const Ref<LimitedBoardPopup> popup = ui.Push<LimitedBoardPopup>(BOARD_POPUP);
        ASSERT_TRUE(popup);
        ui.scene.Step();
        // Index 0 stands for the board's own look, so the themes count from 1.
        EXPECT_EQ(offer.currentlyShownThemeIndex, 0);
        EXPECT_FALSE(Active(ui, BOARD_POPUP, "ThemePower"));

        popup->ThemeButtonClicked(2);
        EXPECT_EQ(offer.currentlyShownThemeIndex, 2);
        EXPECT_TRUE(Active(ui, BOARD_POPUP, "ThemePower"));
        EXPECT_FALSE(Active(ui, BOARD_POPUP, "Name"));
        const HoverboardThemes::ThemeList& themes =
            *HoverboardThemes::TryGetCustomThemesForBoard(BoardId::londonBoard01);
        // The list of themes leaves out the board's own look and starts at 0, so button 2 matches
        // themes[1].
        EXPECT_EQ(ui.Text(BOARD_POPUP, "ThemePower/Title"), Strings::Get(themes[1].title));
        // The name's node is switched off while a theme is shown, but this line is emptied
        // instead, so its text is checked and not its active state.
        EXPECT_EQ(ui.Text(BOARD_POPUP, "Limited"), "");

        // Pressing the shown theme again, not owned, changes nothing; the board's own look always comes back.
        popup->ThemeButtonClicked(2);
        EXPECT_EQ(offer.currentlyShownThemeIndex, 2);
        popup->ThemeButtonClicked(0);
        EXPECT_EQ(offer.currentlyShownThemeIndex, 0);
        EXPECT_TRUE(Active(ui, BOARD_POPUP, "Name"));
        EXPECT_FALSE(Active(ui, BOARD_POPUP, "ThemePower"));
    });
}

// The bundle's board, not owned, sells from this popup; a theme of it picked here reads "View", which takes the
// player back to the board's own look and its price, with the selector's marker on it.
TEST(LimitedBoardPopup, ViewOnAThemeOfTheBundlesBoardLeadsBackToItsPrice) {
    InFreshProcess([] {
        ShippedPopups ui;
        ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
        DebugSwitches::DEBUG_LIMITED_BOARD_POPUP_IGNORE_EXPIRE = true;
        LimitedBoardPopupManager& offer = LimitedBoardPopupManager::instance();
        // Asks the bundle for its board instead of naming one. The two assertions after it hold
        // the conditions the test depends on: the board belongs to the bundle, and the player does
        // not own it yet, without which the button would have no reason to read Buy.
        const BoardId board = BoardBundlePopupManager::instance().GetBoardType();
        ASSERT_TRUE(Boards::boardData().at(board).isPartOfBundle);
        ASSERT_FALSE(BoardManager::IsBoardOwned(board));
        offer.OverrideNextShowingWithBoard(board);
        const Ref<LimitedBoardPopup> popup = ui.Push<LimitedBoardPopup>(BOARD_POPUP);
        ASSERT_TRUE(popup);
        ui.scene.Step();
        const Ref<BoardSelectButton> button = popup->selectButton();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->activeState(), BoardSelectButton::ButtonStates::Buy);
        const Ref<Transform> themes = Navigation::GetScreenFromCache(BOARD_POPUP)->Node().Find("BGFill/Themes");
        ASSERT_TRUE(themes);
        const Ref<UIHoverboardThemeShifter> shifter = themes->Owner().Get<UIHoverboardThemeShifter>();
        ASSERT_TRUE(shifter);
        // Kept as the reference for the marker: it has to move away from here when a theme is
        // picked and return when View is pressed.
        const Vec3 ownLook = shifter->MarkerPosition();

        // Goes through the selector and not straight to the popup, because the marker is the
        // selector's. The change of the button's state shows that the press also reached the
        // popup.
        shifter->ClickedTheme(1);
        ui.scene.Step();
        ASSERT_EQ(button->activeState(), BoardSelectButton::ButtonStates::View);
        // The marker must move by more than 0.01, while the check after View allows only 0.001, so
        // a marker that never moved or came back only part of the way fails one of the two.
        EXPECT_GT(glm::distance(shifter->MarkerPosition(), ownLook), 0.01f);

        button->OnClick();
        ui.scene.Step();
        // View acts within the popup: it stays the current one and does not lead to another
        // screen.
        EXPECT_EQ(Navigation::GetCurrentPopupName(), BOARD_POPUP);
        EXPECT_EQ(offer.currentlyShownThemeIndex, 0);
        EXPECT_EQ(button->activeState(), BoardSelectButton::ButtonStates::Buy);
        EXPECT_LT(glm::distance(shifter->MarkerPosition(), ownLook), 0.001f);
        EXPECT_TRUE(Active(ui, BOARD_POPUP, "Name"));
        EXPECT_FALSE(Active(ui, BOARD_POPUP, "ThemePower"));
    });
}

TEST(LimitedOfferPopups, CloseOnResumeOnlyOnceTheOfferHasEnded) {
    // The false case runs first with the expiry in force, and the true case then has the switches
    // hide it. Both popups open either way, since pushing them directly does not depend on the
    // expiry; only the resume makes the difference.
    for (const bool ignoreExpiry : {false, true}) {
        InFreshProcess([&] {
            ShippedPopups ui;
            // The catalogue's windows for both default offers ended years ago.
            DebugSwitches::DEBUG_LIMITED_BOARD_POPUP_IGNORE_EXPIRE = ignoreExpiry;
            DebugSwitches::DEBUG_LIMITED_CHARACTER_POPUP_IGNORE_EXPIRE = ignoreExpiry;
            for (const char* name : {BOARD_POPUP, CHARACTER_POPUP}) {
                Navigation::PushPopup(name);
                ui.scene.Step();
                ASSERT_TRUE(ui.Shows(name)) << name;
                UIScreenEvents::OnApplicationResumed.Raise();
                ui.scene.Step();
                // The expected state equals the switch: with the expiry ignored the popup is still
                // there, otherwise the resume has closed it.
                EXPECT_EQ(ui.Shows(name), ignoreExpiry) << name;
                // A popup that survived the resume is closed by hand, so that the next one is not
                // pushed on top of it. In the other case it is gone already.
                if (ignoreExpiry) {
                    Navigation::ClosePopup();
                    ui.scene.Step();
                }
            }
        });
    }
}

TEST(LimitedCharacterPopup, ShowsTheCharacterAndCountsAnOutfitBoughtAsTheCharacterBought) {
    InFreshProcess([] {
        ShippedPopups ui;
        FlurryCalls calls;
        DebugSwitches::DEBUG_LIMITED_CHARACTER_POPUP_IGNORE_EXPIRE = true;
        const CharacterId character = CharacterId::buenosAiresCharacter01;
        LimitedCharacterPopupManager::Instance().SetCurrentCharacter(character);
        const Ref<LimitedCharacterPopup> popup = ui.Push<LimitedCharacterPopup>(CHARACTER_POPUP);
        ASSERT_TRUE(popup);
        ui.scene.Step();
        EXPECT_EQ(ui.Text(CHARACTER_POPUP, "Name"), Strings::Get("CHARACTERS_BUENOS_AIRES_CHARACTER01"));
        EXPECT_EQ(ui.Text(CHARACTER_POPUP, "Subtitle"), Strings::Get("UPDATE_SPECIAL_TAG_BUENOS_AIRES"));
        EXPECT_TRUE(Active(ui, CHARACTER_POPUP, "Outfits"));
        ASSERT_TRUE(popup->timer());
        EXPECT_TRUE(popup->timer()->Owner().IsActive());
        ASSERT_TRUE(popup->selectButton());

        // Outfit 1 is the first one after the character's own look, and picking it puts the
        // outfit's title in the subtitle.
        popup->OnThemeButtonClicked(1);
        const std::string outfitTitle = Outfits::GetOutfitForCharacter(character, 1)->title;
        EXPECT_EQ(ui.Text(CHARACTER_POPUP, "Subtitle"), Strings::Get(outfitTitle));

        // Raises the unlock event in place of a real purchase. It must come while the popup is
        // open, as the popup gathers what was bought until it closes. The event names outfit 1,
        // and the report then says "yes" for both the outfit and the character.
        CharacterScreenManager::characterUnlocked.Raise(character, 1);
        Navigation::ClosePopup();
        ui.scene.Step();
        // This report takes its names from the default language. Only the character's name is put
        // in lower case; the outfit's title goes in as it is.
        const std::string name = Text::ToLower(Strings::GetDefault("CHARACTERS_BUENOS_AIRES_CHARACTER01"));
        // Taking the reports also removes them, which is why the second closing below again finds
        // exactly one.
        const std::vector<std::string> sent = calls.TakeParametersOf("Limited character popup closed");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], "{\"Character " + name + " bought\":\"yes\",\"" + name + "_" +
                               Strings::GetDefault(outfitTitle) + " bought\":\"yes\",\"\":\"\"}");

        // The next showing starts over on the character's own look, with nothing bought.
        Navigation::PushPopup(CHARACTER_POPUP);
        ui.scene.Step();
        EXPECT_EQ(LimitedCharacterPopupManager::Instance().currentThemeIndex, 0);
        Navigation::ClosePopup();
        ui.scene.Step();
        const std::vector<std::string> again = calls.TakeParametersOf("Limited character popup closed");
        ASSERT_EQ(again.size(), 1u);
        // Looks for fragments and not the whole text: at least one "no", and no "yes" left over
        // from the first showing.
        EXPECT_NE(again[0].find("bought\":\"no\""), std::string::npos) << again[0];
        EXPECT_EQ(again[0].find("\"yes\""), std::string::npos) << again[0];
    });
}

// The character shown is the same in every row and only the event differs. A match needs both the
// comeback type and this character's id; the first row has no event at all.
TEST(LimitedCharacterOffer, MatchesTheComebackEventOnlyForTheCharacterShown) {
    const struct {
        const char* type;
        const char* value;
        bool matches;
    } cases[] = {{"", "", false},
                 {"ExpiredLimitedCharacter", "buenosAiresCharacter01", true},
                 {"ExpiredLimitedCharacter", "londonCharacter02", false},
                 {"CharacterDay", "buenosAiresCharacter01", false}};
    for (const auto& [type, value, matches] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(std::string(type) + " " + value);
            WallClock::SetZone("UTC");
            WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
            ShippedPopups ui;
            EventGame::AnswerAgeGate(1990);
            // The handler holds a reference to this reply, so filling it in further down changes
            // what is served. It has to be filled before the download starts.
            WebReply reply;
            Web::Serve(WebAddress::TryParse(Globals::BASE_URL.Get())->host,
                       Unowned([&reply](const WebRequest& /*request*/) { return reply; }));
            if (*type != 0) {
                // The event began an hour ago and ends in a day, so it is running at the clock
                // time set above, and a false result can only come from its type or value.
                const std::string body =
                    Format("[event_id] 7\n[event_start] {0}\n[event_end] {1}\n[event_type] {2}\n[event_value] {3}",
                           EventGame::Now() - 3600, EventGame::Now() + 86400, type, value);
                reply = {.code = WebReply::OK, .body = ToBytes(SettingsServer::Signed(body))};
                Info::OnlineSettings::instance().DownloadNow();
                // The download finishes while the scene runs, so the scene is stepped until it
                // ends. Opening the popup earlier could show it without the event.
                ASSERT_TRUE(ui.scene.RunUntil([] { return !Info::OnlineSettings::instance().isDownloading(); }));
            }
            const Ref<UIModelController> models = ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
            LimitedCharacterPopupManager::Instance().SetCurrentCharacter(CharacterId::buenosAiresCharacter01);
            Navigation::PushPopup(CHARACTER_POPUP);
            ui.scene.Step();
            ASSERT_TRUE(models->limitedCharacterPopupAnchor());
            EXPECT_EQ(models->currentlyShownModel(), CharacterId::buenosAiresCharacter01);
            EXPECT_EQ(LimitedCharacterPopupManager::CurrentlyShownCharacterMatchesEventItem(), matches);
        });
    }
}

// A character or board that a comeback event brings back long after its own end counts down the event's time left;
// any other event that names the item leaves the countdown on the item's own end.
TEST(LimitedOfferPopups, CountDownTheComebackEventsTimeLeft) {
    const struct {
        const char* popup;
        const char* type;
        const char* value;
        // Only the character popup makes use of this; the board row carries a value just to fill
        // the field.
        CharacterId character;
        int year;
        int month;
        int day;
        const char* countdown;
    } cases[] = {
        {CHARACTER_POPUP, "ExpiredLimitedCharacter", "halloweenCharacter01", CharacterId::halloweenCharacter01, 2026, 6,
         15, "2d 3h"},
        {BOARD_POPUP, "ExpiredLimitedBoard", "liberty", CharacterId::halloweenCharacter01, 2026, 6, 15, "2d 3h"},
        // Still within the character's own window, which closes 31 days, 14 hours and a minute later, on 2018-05-03.
        {CHARACTER_POPUP, "CharacterDay", "buenosAiresCharacter01", CharacterId::buenosAiresCharacter01, 2018, 4, 1,
         "31d 14h"},
    };
    for (const auto& [popup, type, value, character, year, month, day, countdown] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(std::string(popup) + " " + type);
            WallClock::SetZone("UTC");
            WallClock::Set(DateTime(year, month, day, 9, 59, 0, DateKind::Utc));
            ShippedPopups ui;
            EventGame::AnswerAgeGate(1990);
            // The event ends in 2 days, 3 hours and 1 minute, or 183660 seconds. The spare minute
            // keeps the countdown at "2d 3h" even if a little time passes before it is read. In
            // the CharacterDay row the same event is running, so a popup that wrongly followed it
            // would show "2d 3h" there too.
            const std::string body =
                Format("[event_id] 7\n[event_start] {0}\n[event_end] {1}\n[event_type] {2}\n[event_value] {3}",
                       EventGame::Now() - 3600, EventGame::Now() + 2 * 86400 + 3 * 3600 + 60, type, value);
            const WebReply reply{.code = WebReply::OK, .body = ToBytes(SettingsServer::Signed(body))};
            Web::Serve(WebAddress::TryParse(Globals::BASE_URL.Get())->host,
                       Unowned([&reply](const WebRequest& /*request*/) { return reply; }));
            Info::OnlineSettings::instance().DownloadNow();
            ASSERT_TRUE(ui.scene.RunUntil([] { return !Info::OnlineSettings::instance().isDownloading(); }));
            ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
            // Both managers are set in every row, but only the popup pushed below shows its
            // choice.
            LimitedCharacterPopupManager::Instance().SetCurrentCharacter(character);
            LimitedBoardPopupManager::instance().OverrideNextShowingWithBoard(BoardId::liberty);
            Navigation::PushPopup(popup);
            ui.scene.Step();
            // The rows mix two popup types, so the timer is looked up among the children of the
            // cached screen and not through either popup's own accessor.
            const Ref<SceneObject> shown = Navigation::GetScreenFromCache(popup);
            const Ref<TimerHelper> timer = shown->GetInChildren<TimerHelper>();
            ASSERT_TRUE(timer);
            EXPECT_TRUE(timer->Owner().IsActive());
            EXPECT_TRUE(timer->IsRunning());
            // The countdown may be spread over several labels, so their texts are joined in the
            // order found, with nothing put between them.
            std::string shownTime;
            for (const Ref<Label>& label : timer->Owner().GetAll<Label>(Reach::Subtree)) {
                shownTime += label->Text();
            }
            EXPECT_EQ(shownTime, countdown);
        });
    }
}

}  // namespace
}  // namespace zemlin
