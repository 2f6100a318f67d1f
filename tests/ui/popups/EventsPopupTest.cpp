#include <algorithm>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "../../meta/events/EventGame.h"
#include "PopupFixture.h"
#include "data/colors/GlobalColors.h"
#include "engine/physics/Collider.h"
#include "engine/platform/web/Web.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/text/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "foundation/GameHooks.h"
#include "foundation/text/DisplayText.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "presentation/avatar/CharacterScreenController.h"
#include "presentation/previews/CharacterModelPreviewFactory.h"
#include "save/facades/EventsSave.h"
#include "save/facades/OnboardingSave.h"
#include "support/Contrast.h"
#include "support/FreshProcess.h"
#include "support/OnScreen.h"
#include "support/Screens.h"
#include "ui/GameInterface.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/events/CharacterNameEventPopup.h"
#include "ui/popups/events/ZTEventsPopup.h"

namespace zemlin {
namespace {

/// The game's popups, with a settings server that schedules the events.
struct EventsPopupGame {
    EventsPopupGame() {
        WallClock::SetZone("UTC");
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        EventGame::AnswerAgeGate(1990);
        Web::Serve(WebAddress::TryParse(Globals::BASE_URL.Get())->host,
                   Unowned([this](const WebRequest& /*request*/) { return reply; }));
    }

    /// An event that began an hour ago and runs for a day, with further "[key] value" settings.
    void Schedule(const std::string& type, const std::string& settings = "", std::int64_t id = 7,
                  std::int64_t secondsLeft = 86400) {
        const std::string body = Format("[event_id] {0}\n[event_start] {1}\n[event_end] {2}\n[event_type] {3}\n{4}", id,
                                        EventGame::Now() - 3600, EventGame::Now() + secondsLeft, type, settings);
        reply = {.code = WebReply::OK, .body = ToBytes(SettingsServer::Signed(body))};
        Info::OnlineSettings::instance().DownloadNow();
        ASSERT_TRUE(ui.scene.RunUntil([] { return !Info::OnlineSettings::instance().isDownloading(); }));
    }

    /// The character-name event with those settings running, and its popup opened.
    Ref<CharacterNameEventPopup> OpenNamePopup(const std::string& settings) {
        Schedule("CharacterName", settings);
        return ui.Push<CharacterNameEventPopup>(UIScreens::CHARACTER_NAME_EVENT_POPUP);
    }

    Ref<ZTEventsPopup> Open() {
        const Ref<ZTEventsPopup> popup = ui.Push<ZTEventsPopup>(UIScreens::EVENTS_POPUP);
        ui.scene.Step();
        return popup;
    }

    int Height(const std::string& path) const {
        const Ref<SceneObject> object = ui.controller->GetScreenFromCache(UIScreens::EVENTS_POPUP);
        return object->Node().Find(path)->Owner().Get<Widget>()->Height();
    }

    bool Showing(const std::string& path) const {
        const Ref<SceneObject> object = ui.controller->GetScreenFromCache(UIScreens::EVENTS_POPUP);
        return object->Node().Find("BGFill/" + path)->Owner().IsActive();
    }

    ShippedPopups ui;
    WebReply reply;
};

// Each kind of event gets its own body: the button only where there is an item to see, the jackpot's taller box.
TEST(ZTEventsPopup, SizesItsBodyAndButtonByTheEventType) {
    const struct {
        const char* type;
        bool button;
        int fill;
        int box;
        bool jackpot;
    } cases[] = {
        {"SpecialPowerBoard", true, 280, 80, false}, {"CharacterDay", true, 280, 80, false},
        {"BiggerJackpot", true, 305, 105, true},     {"MysteryPowerup", false, 213, 80, false},
        {"SuperMysteryBox", false, 213, 80, false},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            EventsPopupGame game;
            const char* value = std::string_view(row.type) == "SpecialPowerBoard" ? "[event_value] hongKongBoard01"
                                : std::string_view(row.type) == "CharacterDay"    ? "[event_value] monacoCharacter01"
                                                                                  : "";
            game.Schedule(row.type, value);
            ASSERT_TRUE(game.Open());
            EXPECT_EQ(game.Showing("BottomAlign/GoToItem"), row.button) << row.type;
            EXPECT_EQ(game.Height("BGFill"), row.fill) << row.type;
            EXPECT_EQ(game.Height("BGFill/Description"), row.box) << row.type;
            EXPECT_EQ(game.Showing("Description/JackpotBottom"), row.jackpot) << row.type;
            EXPECT_EQ(game.Showing("Description/TwoLines"), !row.jackpot) << row.type;
            // The box keeps clear of the button under it, or of the body's foot where none shows.
            const Transform& body =
                *game.ui.controller->GetScreenFromCache(UIScreens::EVENTS_POPUP)->Node().Find("BGFill");
            const float boxBottom = Widgets::Measure(*body.Find("Description"), body).Min().y;
            const float under = row.button ? Widgets::Measure(*body.Find("BottomAlign/GoToItem"), body).Max().y
                                           : Widgets::Measure(body, body).Min().y;
            EXPECT_GE(boxBottom - under, 6) << row.type;
        });
    }
}

// The second line of an ordinary event's description has room for two lines; one line of it hangs right under the
// first, with no empty band between them ("Collect the letters as you run with", then far below "DASH"), two are of
// about one length ("again." alone under a full line would look unfinished), and no language cuts it short or shrinks
// it out of reading.
TEST(ZTEventsPopup, TheDescriptionsSecondLineHangsUnderTheFirstInEveryLanguage) {
    const struct {
        const char* type;
        const char* value;
    } events[] = {
        {"CharacterName", "[event_value] 0;0"},
        {"SpecialPowerBoard", "[event_value] hongKongBoard01"},
        {"CharacterDay", "[event_value] monacoCharacter01"},
        {"ExpiredLimitedCharacter", "[event_value] halloweenCharacter01"},
        {"ExpiredLimitedBoard", "[event_value] liberty"},
        {"MysteryPowerup", ""},
        {"SuperMysteryBox", ""},
    };
    for (const auto& event : events) {
        InFreshProcess([&] {
            EventsPopupGame game;
            game.Schedule(event.type, event.value);
            const Ref<ZTEventsPopup> popup = game.Open();
            ASSERT_TRUE(popup);
            const Ref<Label> second = popup->Node().Find("BGFill/Description/TwoLines/Line2")->Owner().Get<Label>();
            for (const Strings::StringsLanguage& language : Strings::languages()) {
                Strings::SetLanguage(&language);
                popup->Show();
                game.ui.scene.Step(2);
                const std::string where =
                    std::string(event.type) + " " + language.resourcesPath + ": " + second->Text();
                ASSERT_FALSE(second->Text().empty()) << where;
                EXPECT_FALSE(second->IsCutShort()) << where;
                EXPECT_GE(second->FinalFontSize(), 11) << where;
                EXPECT_LE(second->Height() - second->PrintedSize().y, 2) << where;
                EXPECT_TRUE(LinesAreOfAboutOneLength(*second)) << second->FinalText();
            }
        });
    }
}

// Every event has something in the round picture: its artwork, or its model. The popup sets the power-up's origin a
// fixed step under the disc's middle, as it does a character's feet, so the orb must rise by as much to stand in the
// middle of the disc and not on the description box's edge.
TEST(ZTEventsPopup, FillsTheRoundPictureForEveryEvent) {
    const struct {
        const char* type;
        const char* art;
    } cases[] = {
        {"SuperMysteryBox", "SuperMysteryBox"},
        {"BiggerJackpot", "Jackpot"},
        {"CharacterName", "CharacterName"},
        {"MysteryPowerup", nullptr},
    };
    for (const auto& [type, art] : cases) {
        InFreshProcess([&] {
            EventsPopupGame game;
            const Ref<UIModelController> models = game.ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
            ASSERT_TRUE(models);
            game.ui.controller->Camera3D =
                models->Owner().Node().Find("Camera3DHolder/Camera3D")->Owner().Get<Camera>();
            // The models are placed only where the interface has a camera, as the game's has.
            game.ui.controller->Camera2DNormal = game.ui.controller->Owner().AddChild("Camera").Add<Camera>();
            game.Schedule(type, std::string_view(type) == "CharacterName" ? "[event_value] 1;0" : "");
            const Ref<ZTEventsPopup> popup = game.Open();
            ASSERT_TRUE(popup);
            game.ui.scene.Step(2);
            if (art) {
                EXPECT_TRUE(game.Showing(std::string("TopAlign/Art/") + art)) << type;
                return;
            }
            const Ref<SceneObject> element = popup->mysteryPowerup();
            ASSERT_TRUE(element);
            const std::vector<Ref<Renderer>> parts = element->GetAll<Renderer>(Reach::Subtree);
            ASSERT_FALSE(parts.empty());
            const Transform& anchor = *element->Node().Parent();
            const Vec3 middle = Vec3(anchor.WorldToLocal() * Vec4(parts.front()->WorldBounds().centre, 1));
            const Vec3 aimedAt = element->Node().LocalPosition() - ZTEventsPopup::MYSTERY_POWERUP_POSITION_OFFSET;
            EXPECT_NEAR(middle.x, aimedAt.x, 10);
            EXPECT_NEAR(middle.y, aimedAt.y, 10) << "the orb stands off the middle of the disc";
        });
    }
}

// An event's character stands in the round picture, between the two title lines and the description box, through its
// idles and on every screen: the menus' camera draws it over the popup, so a head or raised hands that reach the second
// line hide its letters, and feet that reach the box stand in its text.
TEST(ZTEventsPopup, TheEventsCharacterStandsBelowTheTitles) {
    const struct {
        const char* type;
        const char* character;
    } cases[] = {{"ExpiredLimitedCharacter", "halloweenCharacter01"}, {"CharacterDay", "tricky"}};
    for (const auto& [width, height] : PHONE_SCREENS) {
        for (const auto& [type, character] : cases) {
            InFreshProcess([&] {
                Display::SetSize(width, height);
                EventsPopupGame game;
                UIScreenController& screens = *game.ui.controller;
                game.ui.scene.Spawn<CharacterModelPreviewFactory>("Prefabs/Managers/CharacterModelPreviewFactory");
                ASSERT_TRUE(StandMenuModelsIn(screens));
                game.Schedule(type, Format("[event_value] {0}", character));
                const Ref<ZTEventsPopup> popup = game.Open();
                ASSERT_TRUE(popup);
                ASSERT_TRUE(game.ui.scene.RunUntil([&] { return static_cast<bool>(popup->limitedCharacter()); }));
                game.ui.scene.Step(2);
                const Transform& titles = *popup->Node().Find("BGFill/TopAlign");
                const Rect line = OnScreen(*titles.Find("Title2")->Owner().Get<Widget>(), *screens.Camera2DNormal);
                const float discTop =
                    OnScreen(*titles.Find("Splat")->Owner().Get<Widget>(), *screens.Camera2DNormal).Max().y;
                const std::string where = Format("{0} at {1}x{2}", type, width, height);
                const float boxTop =
                    OnScreen(*popup->Node().Find("BGFill/Description")->Owner().Get<Widget>(), *screens.Camera2DNormal)
                        .Max()
                        .y;
                float top = -std::numeric_limits<float>::max();
                float bottom = std::numeric_limits<float>::max();
                for (int frames = 0; frames < 600; frames += 10) {
                    for (const Vec2& pixel : DrawnOnScreen(*popup->limitedCharacter(), *screens.Camera3D)) {
                        top = std::max(top, pixel.y);
                        bottom = std::min(bottom, pixel.y);
                    }
                    game.ui.scene.Step(10);
                }
                ASSERT_GT(top, -std::numeric_limits<float>::max()) << where << ": nothing of the character is drawn";
                constexpr float GAP = 2;  // Units.
                EXPECT_LE(top, line.y - GAP / screens.root->UnitsPerPixel())
                    << where << ": the character reaches " << (top - line.y) * screens.root->UnitsPerPixel()
                    << " units over the second title line's bottom";
                EXPECT_LE(top, discTop) << where << ": the character reaches "
                                        << (top - discTop) * screens.root->UnitsPerPixel()
                                        << " units over the round picture";
                EXPECT_GE(bottom, boxTop + GAP / screens.root->UnitsPerPixel())
                    << where << ": the character's feet stand " << (boxTop - bottom) * screens.root->UnitsPerPixel()
                    << " units in the description box";
            });
        }
    }
}

// The countdown grows to the left from a fixed right edge: the longest that an event of up to a hundred days shows
// must stay off the round picture.
TEST(ZTEventsPopup, KeepsTheCountdownOffTheRoundPicture) {
    const struct {
        std::int64_t secondsLeft;
        const char* shown;
    } cases[] = {
        {6 * 86400 + 13 * 3600 + 1800, "6d 13h"},
        {23 * 3600 + 59 * 60 + 30, "23h 59m"},
        {99 * 86400 + 23 * 3600 + 1800, "99d 23h"},
    };
    for (const auto& [width, height] : PHONE_SCREENS) {
        for (const auto& [secondsLeft, shown] : cases) {
            InFreshProcess([&] {
                Display::SetSize(width, height);
                EventsPopupGame game;
                UIScreenController& screens = *game.ui.controller;
                ASSERT_TRUE(StandMenuModelsIn(screens));
                game.Schedule("CharacterDay", "[event_value] tricky", 7, secondsLeft);
                const Ref<ZTEventsPopup> popup = game.Open();
                ASSERT_TRUE(popup);
                game.ui.scene.Step(5);
                const Transform& slot = *popup->Node().Find("BGFill/TimerSlot");
                const std::string where = Format("{0} at {1}x{2}", shown, width, height);
                EXPECT_EQ(slot.Owner().GetAll<Label>(Reach::Subtree).front()->Text(), shown) << where;
                const Rect pill =
                    OnScreen(*slot.Owner().GetAll<Sprite>(Reach::Subtree).front(), *screens.Camera2DNormal);
                const Rect disc = OnScreen(*popup->Node().Find("BGFill/TopAlign/Splat")->Owner().Get<Widget>(),
                                           *screens.Camera2DNormal);
                EXPECT_GE(pill.Min().x, disc.Max().x)
                    << where << ": the countdown covers "
                    << (disc.Max().x - pill.Min().x) * screens.root->UnitsPerPixel() << " units of the round picture";
            });
        }
    }
}

// The jackpot event shows both amounts with thousands separators; "Cat1" dresses it for the valentine event, and
// a category that the popup cannot dress counts as none.
TEST(ZTEventsPopup, ShowsTheJackpotsAndDressesOnlyTheCategoriesItKnows) {
    const struct {
        const char* category;
        const char* title;
        bool hearts;
        Color32 timer;
    } cases[] = {
        {"Cat1", "SWEETHEART", true, GlobalColors::EVENTS_POPUP_CATEGORY_VALENTINE_TIMER_COLOR},
        {"Cat2", "JACKPOT", false, GlobalColors::EVENTS_POPUP_CATEGORY_DEFAULT_TIMER_COLOR},
        {"None", "JACKPOT", false, GlobalColors::EVENTS_POPUP_CATEGORY_DEFAULT_TIMER_COLOR},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            EventsPopupGame game;
            game.Schedule("BiggerJackpot", Format("[event_category] {0}\n[event_jackpot_mysterybox_value] 1234567\n"
                                                  "[event_jackpot_supermysterybox_value] 900",
                                                  row.category));
            const Ref<ZTEventsPopup> popup = game.Open();
            ASSERT_TRUE(popup);
            const std::string popupName = UIScreens::EVENTS_POPUP;
            EXPECT_EQ(game.ui.Text(popupName, "Description/JackpotBottom/Box/Amount"), "1,234,567");
            EXPECT_EQ(game.ui.Text(popupName, "Description/JackpotBottom/SuperBox/Amount"), "900");
            EXPECT_EQ(game.ui.Text(popupName, "TopAlign/Title1"), row.title) << row.category;
            EXPECT_EQ(game.Showing("Description/JackpotTop/Hearts"), row.hearts) << row.category;
            EXPECT_EQ(game.Showing("Description/JackpotTop/Stars"), !row.hearts) << row.category;
            EXPECT_EQ(popup->timerBackgroundColor(), row.timer.ToColor()) << row.category;
        });
    }
}

// A downloaded placement must be three numbers; anything else keeps the built-in one.
TEST(ZTEventsPopup, TakesADownloadedPlacementOnlyWhenItIsThreeNumbers) {
    const Vec3 fallback{8, 8, 8};
    const struct {
        const char* setting;
        Vec3 expected;
    } cases[] = {
        {"", fallback},
        {"[event_popup_element_new_scale] 1.5,2,-3", {1.5f, 2, -3}},
        {"[event_popup_element_new_scale] 1,2", fallback},
        {"[event_popup_element_new_scale] 1,two,3", fallback},
        {"[event_popup_element_new_scale] 1,2,3,4", fallback},
    };
    for (const auto& [setting, expected] : cases) {
        InFreshProcess([&] {
            EventsPopupGame game;
            game.Schedule("BiggerJackpot", setting);
            EXPECT_EQ(
                ZTEventsPopup::VerifySettingOnline(ZTEventsPopup::ONLINE_SETTING_EVENT_ELEMENT_NEW_SCALE, fallback),
                expected)
                << setting;
        });
    }
}

// The popup opens by itself once for each event, only after the tutorial and never for an event without an id.
TEST(ZTEventsPopup, OpensByItselfOncePerEventAfterTheTutorial) {
    InFreshProcess([] {
        EventsPopupGame game;
        game.Schedule("BiggerJackpot");
        ZTEventsPopup::ShowIfNeeded();
        EXPECT_FALSE(game.ui.controller->IsPopupInQueue(UIScreens::EVENTS_POPUP)) << "before the tutorial";

        OnboardingSave::SetIsTutorialCompleted(true);
        ZTEventsPopup::ShowIfNeeded();
        EXPECT_TRUE(game.ui.Shows(UIScreens::EVENTS_POPUP));
        EXPECT_EQ(EventsSave::lastTimeEventPopupWasForceShown(), 7);
        game.ui.controller->CloseAllPopups();
        ZTEventsPopup::ShowIfNeeded();
        EXPECT_FALSE(game.ui.controller->IsPopupInQueue(UIScreens::EVENTS_POPUP)) << "twice for one event";

        game.Schedule("SuperMysteryBox", "", 8);
        ZTEventsPopup::ShowIfNeeded();
        EXPECT_TRUE(game.ui.Shows(UIScreens::EVENTS_POPUP)) << "the next event";
        EXPECT_EQ(EventsSave::lastTimeEventPopupWasForceShown(), 8);
        game.ui.controller->CloseAllPopups();

        game.Schedule("BiggerJackpot", "", 0);
        ZTEventsPopup::ShowIfNeeded();
        EXPECT_FALSE(game.ui.controller->IsPopupInQueue(UIScreens::EVENTS_POPUP)) << "an event without an id";
    });
}

// When the event it shows is over or replaced, the popup goes.
TEST(ZTEventsPopup, ClosesWhenItsEventIsReplaced) {
    InFreshProcess([] {
        EventsPopupGame game;
        game.Schedule("BiggerJackpot");
        ASSERT_TRUE(game.Open());
        game.Schedule("BiggerJackpot", "[event_jackpot_mysterybox_value] 5");
        EXPECT_TRUE(game.ui.Shows(UIScreens::EVENTS_POPUP)) << "the same event, newly downloaded";
        game.Schedule("SuperMysteryBox", "", 9);
        game.ui.scene.Step();
        EXPECT_FALSE(game.ui.Shows(UIScreens::EVENTS_POPUP));
    });
}

// The name's letters are dark orange until collected and white after, both on the orange box: an outline dark against
// the box draws every letter, so the name reads whichever it is.
TEST(CharacterNameEventPopup, TheSpelledNameReadsOnItsBox) {
    InFreshProcess([] {
        EventsPopupGame game;
        const Ref<CharacterNameEventPopup> popup = game.OpenNamePopup("[event_value] 0;0");
        ASSERT_TRUE(popup);
        const Ref<Label> name = popup->Node().Find("BGFill/Description/Active/Name")->Owner().Get<Label>();
        const Color box = popup->Node().Find("BGFill/Description")->Owner().Get<Sprite>()->GetColor();
        ASSERT_TRUE(name);
        EXPECT_EQ(name->Effect(), TextEffect::Outline);
        EXPECT_GE(name->EffectDistance().x, 1.0f) << "units; a thinner edge is a pixel on the smallest phones";
        const float outline = name->Effect() == TextEffect::Outline ? Contrast(name->EffectColor(), box) : 0;
        for (const Color32 letters : {GlobalColors::CHARACTERWORDEVENT_POPUP_NAME_ACTIVE,
                                      GlobalColors::CHARACTERWORDEVENT_POPUP_NAME_INACTIVE}) {
            EXPECT_GE(std::max(Contrast(letters.ToColor(), box), outline), 3) << ToUIHex(letters.ToColor());
        }
    });
}

// With no skip to offer (the character is owned), the body ends a margin under the description box instead of keeping
// an empty row for the skips.
TEST(CharacterNameEventPopup, EndsUnderTheDescriptionWhenNothingCanBeSkipped) {
    const struct {
        const char* event;
        bool skips;
    } cases[] = {{"[event_value] 1;0", true}, {"[event_value] 0;0", false}};
    for (const auto& [event, skips] : cases) {
        InFreshProcess([&] {
            EventsPopupGame game;
            const Ref<CharacterNameEventPopup> popup = game.OpenNamePopup(event);
            ASSERT_TRUE(popup);
            game.ui.scene.Step();
            const Transform& body = *popup->Node().Find("BGFill");
            const bool keys = body.Find("Skips/Keys")->Owner().IsActive();
            const bool video = body.Find("Skips/Video")->Owner().IsActive();
            EXPECT_EQ(keys || video, skips) << event;
            const float boxBottom = Widgets::Measure(*body.Find("Description"), body).Min().y;
            const float bodyBottom = Widgets::Measure(body, body, Inactive::Skip).Min().y;
            const float skipsTop = Widgets::Measure(*body.Find("Skips"), body).Max().y;
            EXPECT_GE(boxBottom - bodyBottom, 8) << event << ": the box keeps a margin above the body's edge";
            if (skips) {
                EXPECT_GE(boxBottom, skipsTop) << event << ": the skips stand under the box";
            } else {
                EXPECT_LE(boxBottom - bodyBottom, 30) << event << ": an empty band under the box";
            }
        });
    }
}

// A space lights nothing and uses up no collected letter, so the count goes by letters.
TEST(CharacterNameEventPopup, LightsTheCollectedLettersOfTheName) {
    const struct {
        const char* name;
        int collected;
        const char* text;
        const char* shadow;
    } cases[] = {
        {"DASH", 0, "[B56B12]D [B56B12]A [B56B12]S [B56B12]H", "[FEE68C]D [FEE68C]A [FEE68C]S [FEE68C]H"},
        {"DASH", 4, "[FFFFFF]D [FFFFFF]A [FFFFFF]S [FFFFFF]H", "[8F4500]D [8F4500]A [8F4500]S [8F4500]H"},
        {"AB CD", 2, "[FFFFFF]A [FFFFFF]B   [B56B12]C [B56B12]D", "[8F4500]A [8F4500]B   [FEE68C]C [FEE68C]D"},
        {"AB CD", 3, "[FFFFFF]A [FFFFFF]B   [FFFFFF]C [B56B12]D", "[8F4500]A [8F4500]B   [8F4500]C [FEE68C]D"},
        {"", 0, "", ""},
    };
    for (const auto& row : cases) {
        const auto [text, shadow] = CharacterNameEventPopup::SpelledName(row.name, row.collected);
        EXPECT_EQ(text, row.text) << row.name << " " << row.collected;
        EXPECT_EQ(shadow, row.shadow) << row.name << " " << row.collected;
    }
}

// With the first character of the list current, nothing stands left of it: the strip holds it and the next one,
// focused on the first. The price is that of a first skip, but the player owns the character, so none is offered.
TEST(CharacterNameEventPopup, OpensOnTheCurrentCharacterWithTheNextBesideIt) {
    InFreshProcess([] {
        EventsPopupGame game;
        const Ref<CharacterNameEventPopup> popup = game.OpenNamePopup("[event_value] 0;0");
        ASSERT_TRUE(popup);
        ASSERT_EQ(popup->characterControllers().size(), 2U);
        EXPECT_EQ(popup->characterControllers()[0].first, CharacterId::slick);
        EXPECT_EQ(popup->currentlyFocusedIndex(), 0);
        EXPECT_FLOAT_EQ(popup->stripX(), CharacterNameEventPopup::STRIP_START_X);
        EXPECT_EQ(game.ui.Text(UIScreens::CHARACTER_NAME_EVENT_POPUP, "Skips/Keys/Face/Row/Price"), "3");
        const Transform& popupNode =
            game.ui.controller->GetScreenFromCache(UIScreens::CHARACTER_NAME_EVENT_POPUP)->Node();
        EXPECT_FALSE(popupNode.Find("BGFill/Skips/Keys")->Owner().IsActive());
        EXPECT_FALSE(popupNode.Find("BGFill/Skips/Video")->Owner().IsActive());

        game.ui.controller->CloseAllPopups();
        EXPECT_TRUE(popup->characterControllers().empty()) << "closing takes the strip away";
    });
}

// The first character of the second list is one the player has to unlock, so that a skip is offered.
constexpr const char* SKIPPABLE_FIRST = "[event_value] 1;0";

// Each skip button reads its word, then its key or its screen, then the price, side by side within the button.
TEST(CharacterNameEventPopup, LaysTheSkipButtonsWordIconAndPriceSideBySide) {
    InFreshProcess([] {
        EventsPopupGame game;
        ASSERT_TRUE(game.OpenNamePopup(Format("{0}\n[character_name_event_skip_with_ads] false", SKIPPABLE_FIRST)));
        Transform& skips =
            *game.ui.controller->GetScreenFromCache(UIScreens::CHARACTER_NAME_EVENT_POPUP)->Node().Find("BGFill/Skips");
        ASSERT_TRUE(skips.Find("Keys")->Owner().IsActive()) << "a character to unlock can be skipped for keys";
        skips.Find("Video")->Owner().SetActive(true);  // As it shows once a video is at hand.
        game.ui.scene.Step();
        const struct {
            const char* button;
            std::vector<const char*> parts;
        } buttons[] = {{"Keys", {"Label", "Key", "Price"}}, {"Video", {"Label", "TV"}}};
        for (const auto& [button, parts] : buttons) {
            Transform& face = *skips.Find(button);
            const Bounds edges = Widgets::Measure(face, face);
            float reached = edges.Min().x;
            for (const char* part : parts) {
                const Bounds around = Widgets::Measure(*face.Find(std::string("Face/Row/") + part), face);
                EXPECT_GT(around.extents.x, 0) << button << " " << part;
                EXPECT_GE(around.Min().x, reached) << button << " " << part << " overlaps what stands before it";
                reached = around.Max().x;
            }
            EXPECT_LE(reached, edges.Max().x) << button;
        }
    });
}

// The strip's models, the middle one lowered and enlarged, keep their feet above the select button under them
// through their idles, on every screen.
TEST(CharacterNameEventPopup, TheModelsStandAboveTheSelectButton) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            Display::SetSize(width, height);
            EventsPopupGame game;
            game.ui.scene.Spawn<CharacterModelPreviewFactory>("Prefabs/Managers/CharacterModelPreviewFactory");
            const Ref<CharacterNameEventPopup> popup = game.OpenNamePopup(SKIPPABLE_FIRST);
            ASSERT_TRUE(popup);
            game.ui.scene.Run(200ms);
            const Ref<Transform> button = popup->Node().Find("BGFill/Center/CharacterSelectButton");
            ASSERT_TRUE(button);
            const float buttonTop = Widgets::Measure(*button, popup->Node()).Max().y;
            float lowest = std::numeric_limits<float>::max();
            int drawn = 0;
            for (int frames = 0; frames < 240; frames += 4) {
                for (const auto& [character, model] : popup->characterControllers()) {
                    ASSERT_TRUE(model) << EnumName(character);
                    for (const Ref<Renderer>& part : model->Owner().GetAll<Renderer>(Reach::Subtree)) {
                        if (part->Enabled()) {
                            const Bounds inPopup = part->WorldBounds().Transformed(popup->Node().WorldToLocal());
                            lowest = std::min(lowest, inPopup.Min().y);
                            ++drawn;
                        }
                    }
                }
                game.ui.scene.Step(4);
            }
            ASSERT_GT(drawn, 0);
            EXPECT_GT(lowest, buttonTop) << width << "x" << height;
        });
    }
}

/// A character-name event whose selected character's whole name was collected in the last run.
Shared<CharacterNameEventManager> CompleteTheSelectedName(EventsPopupGame& game) {
    game.Schedule("CharacterName", "[event_value] 0;0");
    const Shared<CharacterNameEventManager> event =
        ZTEventsManagerController::instance().GetTypeOfActiveEventManager<CharacterNameEventManager>();
    if (event) {
        while (const std::optional<char16_t> letter = event->NextLetterToSpawn()) {
            event->NotifyLetterCollected(*letter);
        }
    }
    return event;
}

// A name completed in the last run moves the strip on by itself a moment after the popup opens: the next character
// slides to the centre over half a second, the skips can't be pressed meanwhile, and the finished one counts.
TEST(CharacterNameEventPopup, MovesOnByItselfFromACompletedName) {
    InFreshProcess([] {
        EventsPopupGame game;
        const Shared<CharacterNameEventManager> event = CompleteTheSelectedName(game);
        ASSERT_TRUE(event);
        ASSERT_TRUE(event->HasCompletedCollectionForSelectedCharacter());
        const Ref<CharacterNameEventPopup> popup =
            game.ui.Push<CharacterNameEventPopup>(UIScreens::CHARACTER_NAME_EVENT_POPUP);
        ASSERT_TRUE(popup);
        const Transform& popupNode =
            game.ui.controller->GetScreenFromCache(UIScreens::CHARACTER_NAME_EVENT_POPUP)->Node();
        const Ref<BoxCollider> keys = popupNode.Find("BGFill/Skips/Keys")->Owner().Get<BoxCollider>();
        ASSERT_TRUE(keys);
        const CharacterId first = popup->characterControllers()[0].first;

        game.ui.scene.Run(250ms);
        EXPECT_EQ(popup->currentlyFocusedIndex(), 0) << "not before the pause is over";
        EXPECT_FLOAT_EQ(popup->stripX(), CharacterNameEventPopup::STRIP_START_X);

        game.ui.scene.Run(300ms);
        EXPECT_EQ(popup->currentlyFocusedIndex(), 1);
        EXPECT_LT(popup->stripX(), CharacterNameEventPopup::STRIP_START_X);
        EXPECT_GT(popup->stripX(),
                  CharacterNameEventPopup::STRIP_START_X - CharacterNameEventPopup::SPACING_BETWEEN_CHARACTERS);
        EXPECT_FALSE(keys->Enabled()) << "no second skip while the strip moves";

        game.ui.scene.Run(500ms);
        EXPECT_FLOAT_EQ(popup->stripX(),
                        CharacterNameEventPopup::STRIP_START_X - CharacterNameEventPopup::SPACING_BETWEEN_CHARACTERS);
        EXPECT_TRUE(keys->Enabled());
        EXPECT_EQ(popup->characterControllers().size(), 3U) << "the one after the new current one joins the strip";
        EXPECT_NE(EventsSave::characterNameEventData()->currentCharacter, first);
        EXPECT_EQ(EventsSave::characterNameEventData()->completedCharacters, 1);
        EXPECT_EQ(EventsSave::characterNameEventData()->skippedCharacters, 0);
    });
}

// Moving on from a completed name to a character to unlock brings the skips back while the popup is open: the body
// grows by their row and still keeps inside the screen and the margin that popups keep under the top bar, on every
// screen. The squat one has the least room to spare.
TEST(CharacterNameEventPopup, KeepsInsideTheScreenWhenItsSkipsComeBackWhileOpen) {
    constexpr float TOP_BAR = 26;  // Units of the strip across the top that the popup leaves free.
    constexpr float MARGIN = 12;   // Units that popups keep clear of the bar and of the screen's bottom.
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            Display::SetSize(width, height);
            EventsPopupGame game;
            ASSERT_TRUE(CompleteTheSelectedName(game));
            const Ref<CharacterNameEventPopup> popup =
                game.ui.Push<CharacterNameEventPopup>(UIScreens::CHARACTER_NAME_EVENT_POPUP);
            ASSERT_TRUE(popup);
            Transform& body = *popup->Node().Find("BGFill");
            const Ref<WidgetRoot> root = WidgetRoot::Above(body);
            ASSERT_TRUE(root);
            const float before = Widgets::Measure(body, root->Node()).extents.y;
            ASSERT_FALSE(body.Find("Skips/Keys")->Owner().IsActive()) << "the completed character is owned";

            game.ui.scene.Run(1500ms);
            ASSERT_TRUE(body.Find("Skips/Keys")->Owner().IsActive()) << "the next character is to unlock";
            const Bounds placed = Widgets::Measure(body, root->Node());
            const Rect screen = WidgetRoot::ScreenIn(root->Node());
            const std::string where = std::to_string(width) + "x" + std::to_string(height);
            EXPECT_GT(placed.extents.y, before) << where << ": the body grew by the skips' row";
            const float top = screen.Max().y - (popup->ShouldShowTopBar() ? TOP_BAR : 0) - MARGIN;
            EXPECT_LE(placed.Max().y, top + 0.01f) << where;
            EXPECT_GE(placed.Min().y, screen.Min().y + MARGIN - 0.01f) << where;
        });
    }
}

// Covered and uncovered again before the pause is over, the popup still moves on once: the character after the
// completed one is not skipped for nothing.
TEST(CharacterNameEventPopup, MovesOnOnceFromACompletedNameThoughCoveredMeanwhile) {
    InFreshProcess([] {
        EventsPopupGame game;
        const Shared<CharacterNameEventManager> event = CompleteTheSelectedName(game);
        ASSERT_TRUE(event);
        const Ref<CharacterNameEventPopup> popup =
            game.ui.Push<CharacterNameEventPopup>(UIScreens::CHARACTER_NAME_EVENT_POPUP);
        ASSERT_TRUE(popup);
        game.ui.scene.Run(100ms);
        popup->LoseFocus();
        popup->GainFocus();
        game.ui.scene.Run(1s);
        EXPECT_EQ(EventsSave::characterNameEventData()->completedCharacters, 1);
        EXPECT_EQ(EventsSave::characterNameEventData()->skippedCharacters, 0);
        EXPECT_EQ(popup->currentlyFocusedIndex(), 1);
    });
}

}  // namespace
}  // namespace zemlin
