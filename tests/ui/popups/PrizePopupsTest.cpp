#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "../../meta/events/EventGame.h"
#include "analytics/Flurry.h"
#include "data/catalogues/Upgrades.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widgets.h"
#include "save/facades/UserSave.h"
#include "support/FreshProcess.h"
#include "ui/popups/prizes/PrizePopups.h"

namespace zemlin {
namespace {

Ref<SceneObject> Find(const Ref<SceneObject>& popup, const std::string& path) {
    const Ref<Transform> found = popup->Node().Find("BGFill/" + path);
    return found ? Ref<SceneObject>(&found->Owner()) : Ref<SceneObject>();
}

std::string Text(const Ref<SceneObject>& popup, const std::string& path) {
    return Find(popup, path)->Get<Label>()->Text();
}

// Each box's list fills its own lines, with the amounts of its kind of box.
TEST(PrizePopup, ListsWhatEachKindOfBoxCanHold) {
    const struct {
        const char* popup;
        std::vector<std::pair<const char*, const char*>> lines;
    } cases[] = {
        {"PrizeMBPopup",
         {{"Key", "Key"},
          {"ScoreBooster", "Score Boosters"},
          {"Coins", "5,000 coins"},
          {"Boards", "Up to 10 hoverboards"},
          {"UpToCoins", "Up to 2,500 coins"}}},
        {"PrizeSMBPopup",
         {{"Key", "Keys"},
          {"ScoreBooster", "Score Boosters"},
          {"Coins", "50,000 coins"},
          {"Boards", "Up to 20 hoverboards"},
          {"UpToCoins", "Up to 8,000 coins"}}},
        {"PrizeMMBPopup",
         {{"Key", "Up to 2 keys"},
          {"ScoreBooster", "Score Booster"},
          {"Boards", "Up to 3 hoverboards"},
          {"UpToCoins", "Up to 200 coins"}}},
    };
    for (const auto& [name, lines] : cases) {
        InFreshProcess([&] {
            EventGame game;
            const Ref<SceneObject> object = game.server.scene.Spawn<SceneObject>(std::string("Prefabs/Popups/") + name);
            object->Get<PrizePopup>()->Init();
            for (const auto& [line, text] : lines) {
                EXPECT_EQ(Text(object, std::string("Lines/") + line), text) << name << " " << line;
            }
        });
    }
}

// The mini box has no jackpot plate to stand at the foot of its list, so its body ends under the last line, with
// about the room that the title keeps above it, and no blank paper.
TEST(PrizeMMBPopup, EndsItsBodyUnderItsLastLine) {
    InFreshProcess([] {
        EventGame game;
        const Ref<SceneObject> object = game.server.scene.Spawn<SceneObject>("Prefabs/Popups/PrizeMMBPopup");
        object->Get<PrizePopup>()->Init();
        game.server.scene.Step();
        const Transform& body = *object->Node().Find("BGFill");
        Widgets::UpdateAnchors(object->Node());
        const Bounds fill = Widgets::Measure(body, body);
        const float above = fill.Max().y - Widgets::Measure(Find(object, "Title")->Node(), body).Max().y;
        const float below = Widgets::Measure(Find(object, "Lines/UpToCoins")->Node(), body).Min().y - fill.Min().y;
        EXPECT_GT(below, above);
        EXPECT_LT(below, above + 16) << "blank paper under the last line";
    });
}

// The token box's board is striped edge to edge and stands on its blue plate, which shows only as its drop: no band
// of it lies loose on the body as an empty bar.
TEST(TokenMysteryBoxPrizesPopup, StandsItsStripedBoardOnAPlate) {
    InFreshProcess([] {
        EventGame game;
        const Ref<SceneObject> object =
            game.server.scene.Spawn<SceneObject>("Prefabs/Popups/TokenMysteryBoxPrizesPopup");
        object->Get<TokenMysteryBoxPrizesPopup>()->Init();
        const Transform& body = *object->Node().Find("BGFill");
        Widgets::UpdateAnchors(object->Node());
        const auto measure = [&](const std::string& path) {
            return Widgets::Measure(Find(object, path)->Node(), body);
        };
        const Bounds board = measure("Board");
        for (const char* stripe : {"Board/Stripe1", "Board/Stripe2"}) {
            EXPECT_NEAR(measure(stripe).Min().x, board.Min().x, 0.5f) << stripe;
            EXPECT_NEAR(measure(stripe).Max().x, board.Max().x, 0.5f) << stripe;
        }
        const Bounds plate = measure("Bottom");
        EXPECT_NEAR(plate.Min().x, board.Min().x, 0.5f);
        EXPECT_NEAR(plate.Max().x, board.Max().x, 0.5f);
        EXPECT_GT(plate.Max().y, board.Min().y) << "the plate reaches up under the board";
        EXPECT_LT(plate.Min().y, board.Min().y) << "and shows below it";
        EXPECT_GE(plate.Min().y, board.Min().y - 8) << "as a drop only";
    });
}

// While a bigger-jackpot event runs, the usual jackpot stands struck through beside the raised one; when the event
// ends with the list open, the plain line comes back at once.
TEST(PrizeMBPopup, StrikesTheUsualJackpotThroughWhileABiggerJackpotRuns) {
    InFreshProcess([] {
        EventGame game;
        // It ends two seconds from now.
        game.server.Publish(
            Format("[event_id] 7\n[event_start] 0\n[event_end] {0}\n[event_type] BiggerJackpot", EventGame::Now() + 2));
        EventGame::Controller();
        const Ref<SceneObject> object = game.server.scene.Spawn<SceneObject>("Prefabs/Popups/PrizeMBPopup");
        const Ref<PrizeMBPopup> popup = object->Get<PrizeMBPopup>();
        popup->Init();
        popup->Show();
        game.server.scene.Step();

        EXPECT_TRUE(Find(object, "Jackpot/Mega")->ActiveSelf());
        EXPECT_FALSE(Find(object, "Jackpot/Default")->ActiveSelf());
        EXPECT_EQ(Text(object, "Jackpot/Mega/OldJackpot"), "100,000 coins");
        EXPECT_EQ(Text(object, "Jackpot/Mega/NewJackpot"), "900,000 coins");
        const Ref<Label> old = Find(object, "Jackpot/Mega/OldJackpot")->Get<Label>();
        const Ref<Sprite> strike = Find(object, "Jackpot/Mega/OldJackpot/Strike")->Get<Sprite>();
        EXPECT_EQ(strike->Width(), static_cast<int>(std::ceil(old->PrintedSize().x)) + 4);

        ASSERT_TRUE(game.server.scene.RunUntil([&] { return Find(object, "Jackpot/Default")->ActiveSelf(); }));
        EXPECT_FALSE(Find(object, "Jackpot/Mega")->ActiveSelf());
        EXPECT_TRUE(Find(object, "Jackpot/Default")->ActiveSelf());
        EXPECT_EQ(Text(object, "Jackpot/Default/JackpotCoins"), "100,000 coins");
        popup->Hide();
    });
}

// The super box's jackpot is its "Super" jackpot: the word stands on the gold plate in one row with "Jackpot", before
// it, with or without a bigger-jackpot event, and not loose on the body above the plate.
TEST(PrizeSMBPopup, TitlesItsJackpotSuperOnThePlate) {
    for (const bool mega : {false, true}) {
        InFreshProcess([&] {
            EventGame game;
            if (mega) {
                game.Schedule("BiggerJackpot");
                EventGame::Controller();
            }
            const Ref<SceneObject> object = game.server.scene.Spawn<SceneObject>("Prefabs/Popups/PrizeSMBPopup");
            const Ref<PrizeSMBPopup> popup = object->Get<PrizeSMBPopup>();
            popup->Init();
            popup->Show();
            game.server.scene.Step(2);
            const std::string group = mega ? "Jackpot/Mega/MegaHeading/" : "Jackpot/Default/Heading/";
            const std::string super = mega ? "MegaSuperTitle" : "SuperTitle";
            const std::string title = mega ? "MegaTitle" : "JackpotTitle";
            ASSERT_TRUE(Find(object, (mega ? "Jackpot/Mega" : "Jackpot/Default"))->ActiveSelf()) << mega;
            ASSERT_TRUE(Find(object, group + super)) << mega << ": the word is in the jackpot's heading";
            EXPECT_EQ(Text(object, group + super), "Super");
            EXPECT_EQ(Text(object, group + title), "Jackpot");
            const Transform& body = *object->Node().Find("BGFill");
            const Bounds plate = Widgets::Measure(Find(object, "Jackpot/Plate")->Node(), body);
            const Bounds word = Widgets::Measure(Find(object, group + super)->Node(), body);
            const Bounds jackpot = Widgets::Measure(Find(object, group + title)->Node(), body);
            EXPECT_GE(word.Min().x, plate.Min().x) << mega;
            EXPECT_LE(word.Max().y, plate.Max().y) << mega << ": on the plate, not above it";
            EXPECT_GE(word.Min().y, plate.Min().y) << mega;
            EXPECT_LE(word.Max().x, jackpot.Min().x) << mega << ": before \"Jackpot\"";
            EXPECT_NEAR(word.centre.y, jackpot.centre.y, 1) << mega << ": in one row";
            EXPECT_LE(jackpot.Max().x, plate.Max().x) << mega;
            popup->Hide();
        });
    }
}

// Before the first token box the button says "Open" under a "Free" sticker and the box costs nothing; afterwards the
// button carries the key icon and the price.
TEST(TokenMysteryBoxPopup, OffersTheFirstBoxFreeAndLaterOnesForItsPrice) {
    InFreshProcess([] {
        EventGame game;
        Flurry::StartSession("KEY");
        FlurryCalls calls;
        const Ref<SceneObject> object = game.server.scene.Spawn<SceneObject>("Prefabs/Popups/TokenMysteryBoxPopup");
        const Ref<TokenMysteryBoxPopup> popup = object->Get<TokenMysteryBoxPopup>();
        popup->Init();
        popup->Show();
        EXPECT_EQ(Text(object, "Open/Face/Row/Price"), Strings::Get("TOKEN_MYSTERY_BOX_OPEN_BOX"));
        EXPECT_TRUE(Find(object, "Open/Sticker")->ActiveSelf());
        EXPECT_EQ(calls.Take(),
                  (std::vector<Sent>{{"logEventWithParams", "Character token pop-up", R"({"BoxCost":"0"})"}}));

        UserSave::SetHasUserRecievedFreeTokenMysteryBox(true);
        const int price = Upgrades::upgrades().at(UpgradeType::tokenmysterybox).GetPriceToIncreaseTier(0);
        ASSERT_GT(price, 0);
        popup->Show();
        EXPECT_EQ(Text(object, "Open/Face/Row/Price"), std::to_string(price));
        EXPECT_FALSE(Find(object, "Open/Sticker")->ActiveSelf());
        EXPECT_EQ(calls.Take(), (std::vector<Sent>{{"logEventWithParams", "Character token pop-up",
                                                    R"({"BoxCost":")" + std::to_string(price) + R"("})"}}));
    });
}

}  // namespace
}  // namespace zemlin
