/*
 * Measures how the coin and key box lays itself out from the width of its numbers, follows the
 * saved balance and places itself on a screen or popup. Most tests build the box by hand through
 * Box, activate it and call Init, after which changes to InventorySave reach the labels without a
 * frame being stepped. Positions run leftwards from the coin background, so a change in the coin
 * number moves everything beyond it. The last test takes the box from a real screen instead and
 * compares measured bounds.
 */
#include <gtest/gtest.h>

#include "../presentation/Authoring.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/SideAnchor.h"
#include "engine/widgets/text/Font.h"
#include "save/facades/InventorySave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/UIScreen.h"
#include "ui/coinbox/CoinBoxSizer.h"

namespace zemlin {
namespace {

constexpr int COIN_ICON_WIDTH = 30;
constexpr int KEY_ICON_WIDTH = 24;
constexpr float REFERENCE_X = 100;  ///< Where the coin number's background stands in the box.

/// A box as its template lays it out, under a screen with an anchor, not yet started.
struct Box {
    Ref<CoinBoxSizer> sizer;
    Ref<SceneObject> screen;
    std::map<std::string, Ref<Sprite>> sprites;
    Ref<SceneObject> coins, keys;

    // Leaves the box inactive, so each test can set the balance and activate it when ready. All
    // fields the sizer reads are filled here, before that happens.
    Box() {
        screen = &Scene::Create("Screen");
        screen->Add<SideAnchor>();
        SceneObject& box = screen->AddChild("CoinBox");
        box.SetActive(false);
        sizer = box.Add<CoinBoxSizer>();
        // Label widths depend on this font, so the font file has to be present at this path. The
        // tests compare against measured label widths instead of fixed numbers.
        const Ref<Font> font = Asset::Create<Font>(Files::Read("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"));
        const auto label = [&](SceneObject& parent, const char* field) {
            const Ref<Label> made = parent.AddChild(field).Add<Label>();
            made->SetFont(font);
            made->SetFontSize(20);
            // Lets the label's width follow its text, which is what the sizer's arithmetic builds
            // on.
            made->SetOverflow(TextOverflow::Resize);
            SetField(*sizer, field, made);
        };
        SceneObject& funds = box.AddChild("Funds");
        coins = &box.AddChild("Coins");
        keys = &box.AddChild("Keys");
        SetField(*sizer, "_fundsParent", Ref<SceneObject>(&funds));
        SetField(*sizer, "_coinsParent", coins);
        SetField(*sizer, "_keysParent", keys);
        const struct {
            const char* field;
            SceneObject* parent;
            int width;
        } parts[] = {{"_addFundsSprite", &funds, 40},   {"_shadow", &funds, 40},
                     {"_grayFGCoins", coins.Get(), 40}, {"_coinIcon", coins.Get(), COIN_ICON_WIDTH},
                     {"_grayFGKeys", keys.Get(), 40},   {"_keyIcon", keys.Get(), KEY_ICON_WIDTH}};
        // One name serves as the child object's name, the sizer's field and the key in the map, so
        // the three have to stay the same.
        for (const auto& [field, parent, width] : parts) {
            const Ref<Sprite> sprite = parent->AddChild(field).Add<Sprite>();
            sprite->SetSize(width, 36);
            SetField(*sizer, field, sprite);
            sprites[field] = sprite;
        }
        sprites["_grayFGCoins"]->Node().SetLocalPosition({REFERENCE_X, 0, 0});
        label(*coins, "coinAmountLabel");
        label(*keys, "keyAmountLabel");
        SetField(*sizer, "_boxCollider", box.Add<BoxCollider>());
    }

    // The map's index operator adds an empty Ref for an unknown key, so the name must be one of
    // the parts listed in the constructor.
    float X(const char* part) { return sprites[part]->Node().LocalPosition().x; }
    int Width(const char* part) { return sprites[part]->Width(); }
    int CoinLabelWidth() { return sizer->coinAmountLabel->Width(); }
    int KeyLabelWidth() { return sizer->keyAmountLabel->Width(); }
};

// The device and the save are set up first, so the balance is written into an initialised save and
// is there before the box starts.
void StartWithBalance(int coins, int keys) {
    DeviceStandIn::Install();
    SaveManager::Init();
    InventorySave::SetCoins(coins);
    InventorySave::SetKeys(keys);
}

TEST(CoinBoxSizer, LaysTheSegmentsOutFromTheCoinNumber) {
    InFreshProcess([] {
        StartWithBalance(999, 7);
        TestScene scene;
        Box box;
        box.sizer->Owner().SetActive(true);
        box.sizer->Init(nullptr, true, true, true);
        EXPECT_EQ(box.sizer->coinAmountLabel->Text(), "999");
        EXPECT_EQ(box.sizer->keyAmountLabel->Text(), "7");

        // As an example, a coin label 35 wide and a key label 10 wide give backgrounds of 60 and
        // 43. The coin icon then stands at 100 - 60 - 15 = 25, the key background at 40, the key
        // label at 20 and the key icon at 100 - 60 - 43 - 12 = -15. The shadow is 60 + 43 + 2 =
        // 105 wide and the add-funds sprite 117.
        const int coinsWidth = box.Width("_grayFGCoins");
        EXPECT_EQ(coinsWidth, 25 + box.CoinLabelWidth());
        EXPECT_EQ(box.Width("_grayFGKeys"), 13 + 20 + box.KeyLabelWidth());  // 20: two thirds of the coin icon
        EXPECT_FLOAT_EQ(box.X("_coinIcon"), REFERENCE_X - coinsWidth - COIN_ICON_WIDTH / 2.0f);
        EXPECT_FLOAT_EQ(box.X("_grayFGKeys"), REFERENCE_X - coinsWidth);
        EXPECT_FLOAT_EQ(box.sizer->keyAmountLabel->Node().LocalPosition().x, REFERENCE_X - coinsWidth - 20);
        EXPECT_FLOAT_EQ(box.X("_keyIcon"), REFERENCE_X - coinsWidth - box.Width("_grayFGKeys") - KEY_ICON_WIDTH / 2.0f);
        const int total = coinsWidth + box.Width("_grayFGKeys") + 2;
        EXPECT_EQ(box.Width("_shadow"), total);
        EXPECT_EQ(box.Width("_addFundsSprite"), total + KEY_ICON_WIDTH / 2);
        const Ref<BoxCollider> collider = box.sizer->Owner().Get<BoxCollider>();
        EXPECT_EQ(collider->Size().x, box.Width("_addFundsSprite"));
        EXPECT_EQ(collider->Size().y, 72);
        // Centred half its width to the left, so the touch area's right edge falls at the box's
        // origin.
        EXPECT_EQ(collider->Centre(), Vec3(-box.Width("_addFundsSprite") / 2.0f, 0, -15));

        // A fourth digit widens the coin segment and pushes the keys left by as much.
        const int labelBefore = box.CoinLabelWidth();
        const float keysBefore = box.X("_keyIcon");
        // Writing to the save is enough: the labels and the layout are up to date when the call
        // returns.
        InventorySave::SetCoins(1000);
        const int growth = box.CoinLabelWidth() - labelBefore;
        // Without real growth the two checks below would hold even if nothing had moved.
        EXPECT_GT(growth, 0);
        EXPECT_EQ(box.Width("_grayFGCoins"), coinsWidth + growth);
        EXPECT_FLOAT_EQ(box.X("_keyIcon"), keysBefore - growth);
    });
}

TEST(CoinBoxSizer, StretchesOnlyOverTheSegmentsThatShow) {
    for (const bool coinsShown : {true, false}) {
        InFreshProcess([&] {
            StartWithBalance(50, 3);
            TestScene scene;
            Box box;
            box.sizer->Owner().SetActive(true);
            // The last two flags show the coins and the keys, and each pass shows exactly one of
            // them.
            box.sizer->Init(nullptr, true, coinsShown, !coinsShown);
            if (coinsShown) {  // Keys hidden: the coin segment and half a key icon.
                EXPECT_EQ(box.Width("_addFundsSprite"), box.Width("_grayFGCoins") + 2 + KEY_ICON_WIDTH / 2);
            } else {  // Coins hidden: the key label shifts by a third of the coin icon.
                // A third of the 30-unit coin icon is 10, so the label stands at 90. When both
                // segments show, the shift is two thirds, 20, counted from the left end of the
                // coin segment.
                EXPECT_FLOAT_EQ(box.sizer->keyAmountLabel->Node().LocalPosition().x, REFERENCE_X - 10);
                EXPECT_EQ(box.Width("_addFundsSprite"), box.Width("_grayFGKeys") + 2 + KEY_ICON_WIDTH / 2);
            }
        });
    }
}

TEST(CoinBoxSizer, LeavesTheCoinsToACountUpUntilToldOtherwise) {
    InFreshProcess([] {
        StartWithBalance(100, 1);
        TestScene scene;
        Box box;
        box.sizer->Owner().SetActive(true);
        box.sizer->Init(nullptr, true, true, true);
        // Holds back only the coin number; the key number still follows the save at once.
        // Switching it on again brings the coins up to 500 straight away, without another change
        // to the save.
        box.sizer->SetUpdateAutomatically(false);
        InventorySave::SetCoins(500);
        InventorySave::SetKeys(2);
        EXPECT_EQ(box.sizer->coinAmountLabel->Text(), "100");
        EXPECT_EQ(box.sizer->keyAmountLabel->Text(), "2");
        box.sizer->SetUpdateAutomatically(true);
        EXPECT_EQ(box.sizer->coinAmountLabel->Text(), "500");
    });
}

TEST(CoinBoxSizer, SitsAtTheTopOfAScreenOrThePopupsTopRightCorner) {
    InFreshProcess([] {
        StartWithBalance(0, 0);
        TestScene scene;
        Box box;
        box.sizer->Owner().SetActive(true);
        box.sizer->Init(nullptr, true, true, true, 5, -4, 0);
        // The box's place at the top of a screen is (90, -60), and the offsets 5 and -4 are added
        // to it.
        EXPECT_EQ(box.sizer->Node().LocalPosition(), Vec3(95, -64, 0));
        EXPECT_EQ(box.screen->Get<SideAnchor>()->side, Pivot::Top);

        const Ref<Widget> popup = box.screen->AddChild("Popup").Add<Widget>();
        popup->SetSize(280, 400);
        box.sizer->UpdatePosition(popup, 0, 0, 0);
        // Half the popup's 280x400 size leads from its centre to its top right corner, (140, 200),
        // and the fixed inset of (-70, -25) brings the box to (70, 175). The anchor therefore
        // changes to the centre and takes the popup as its container.
        EXPECT_EQ(box.sizer->Node().LocalPosition(), Vec3(-70 + 140, -25 + 200, 0));
        EXPECT_EQ(box.screen->Get<SideAnchor>()->side, Pivot::Centre);
        EXPECT_EQ(box.screen->Get<SideAnchor>()->container, &popup->Node());
    });
}

TEST(CoinBoxSizer, TheScreensQuickBoxShowsTheBalanceWithTheKeyIconInsideItsBackground) {
    InFreshProcess([] {
        StartWithBalance(12345, 7);
        TestScene scene;
        SceneObject& screenObject = Scene::Create("Screen");
        const Ref<UIScreen> screen = screenObject.Add<UIScreen>();
        const Ref<SceneObject> made = screen->InitializeCoinbox({}, true, true, true, 0, 0, 0);
        ASSERT_TRUE(made);
        scene.Step();
        const Ref<Transform> box = made->Node().Find("Coinbox");
        const auto label = [&](std::string_view path) { return box->Find(path)->Owner().Get<Label>(); };
        const auto sprite = [&](std::string_view path) { return box->Find(path)->Owner().Get<Sprite>(); };
        EXPECT_EQ(label("Coins/CoinAmount")->Text(), "12345");
        EXPECT_EQ(label("Keys/KeyAmount")->Text(), "7");
        EXPECT_EQ(box->LocalPosition(), Vec3(90, -60, 0)) << "at the top of the screen, under the top bar";

        // Everything stands on its left edge or right edge, so the key icon's left edge is the background's.
        const Ref<Sprite> background = sprite("Background");
        const Ref<Sprite> keyIcon = sprite("Keys/KeyIcon");
        const float backgroundLeft = background->Node().LocalPosition().x - static_cast<float>(background->Width());
        EXPECT_NEAR(keyIcon->Node().LocalPosition().x, backgroundLeft, 0.5f);

        // The pill drawn under them reaches further, past the rounding of its end, and each icon keeps clear of the
        // number beside it.
        constexpr float ROOM = 3;  // Units: less, and the key's ring pokes out of the pill's round end.
        // Bounds are measured in the space of the box, so parts under different parents can be
        // compared directly.
        const Bounds pill = Widgets::Measure(background->Node(), *box);
        const Bounds key = Widgets::Measure(keyIcon->Node(), *box);
        EXPECT_GE(key.Min().x - pill.Min().x, ROOM);
        constexpr float AIR = 1.5f;  // Units: less, and the coin touches the number's first digit.
        const Bounds coin = Widgets::Measure(sprite("Coins/CoinIcon")->Node(), *box);
        const Bounds coins = Widgets::Measure(label("Coins/CoinAmount")->Node(), *box);
        // From left to right the order is key icon, key number, coin icon, coin number. The three
        // gaps between neighbours are checked one by one, with a five-digit balance making the
        // coin number wide.
        EXPECT_GE(coins.Min().x - coin.Max().x, AIR);
        const Bounds keys = Widgets::Measure(label("Keys/KeyAmount")->Node(), *box);
        EXPECT_GE(keys.Min().x - key.Max().x, AIR);
        EXPECT_GE(coin.Min().x - keys.Max().x, AIR);
    });
}

}  // namespace
}  // namespace zemlin
