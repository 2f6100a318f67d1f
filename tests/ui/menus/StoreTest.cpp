#include <algorithm>
#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/catalogues/UpgradeType.h"
#include "data/catalogues/Upgrades.h"
#include "data/globals/Globals.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/input/Button.h"
#include "engine/widgets/input/WidgetInput.h"
#include "foundation/text/DisplayText.h"
#include "foundation/time/CDateTime.h"
#include "meta/events/promotions/BoardBundlePromotion.h"
#include "meta/events/promotions/DuoPromotion.h"
#include "meta/events/promotions/PromotionManager.h"
#include "meta/rewards/RewardManager.h"
#include "presentation/previews/RenderTextureManager.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "save/records/StoreEventFillerDealSaveData.h"
#include "support/CapturedConsole.h"
#include "support/Contrast.h"
#include "support/CutOuts.h"
#include "support/FreshProcess.h"
#include "support/OnScreen.h"
#include "support/Screens.h"
#include "ui/GameInterface.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/Layout.h"
#include "ui/menus/characters/CharacterScreen.h"
#include "ui/menus/store/StoreContainerSmall.h"
#include "ui/menus/store/StoreScreen.h"
#include "ui/menus/store/cells/AlignTimer.h"
#include "ui/menus/store/cells/ShopHeader.h"
#include "ui/menus/store/events/StoreBundleContainer.h"
#include "ui/menus/store/events/StoreEventCell.h"
#include "ui/menus/store/events/StoreEventContainerPayload.h"
#include "ui/menus/store/events/StoreEventContainerSmall.h"
#include "ui/menus/store/events/StoreEventFillerContainerSmall.h"
#include "ui/menus/store/offers/BoardBundlePopupManager.h"
#include "ui/menus/store/upgrades/UpgradeContainer.h"
#include "ui/menus/store/upgrades/UpgradeTierHelper.h"
#include "ui/rendertextures/DefaultRenderTextureSetup.h"
#include "ui/rendertextures/RenderTextureCamera.h"

namespace zemlin {
namespace {

/// The game's interface over a fresh save, at that moment of a day in UTC.
struct StoreInterface : GameInterface {
    explicit StoreInterface(DateTime now, int width = 540, int height = 960) {
        Display::SetSize(width, height);
        WallClock::SetZone("UTC");
        WallClock::Set(now);
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::defaultLanguage());
        EXPECT_FALSE(Strings::Get("STORE_TITLE").empty()) << "the texts are there to compare with";
    }

    Ref<StoreScreen> Open(const std::string& screen) {
        Navigation::PushScreen(screen);
        scene.Step(2);
        return Cached(screen).As<StoreScreen>();
    }
};

const DateTime SUMMER_2019(2019, 6, 15, 10, 0, 0, DateKind::Utc);
const DateTime TODAY(2026, 6, 15, 10, 0, 0, DateKind::Utc);

bool Shown(const Transform& node) {
    return node.Owner().ActiveSelf();
}

/// The first object of that name below the node, at any depth.
const Transform* Below(const Transform& node, const std::string& name) {
    for (const Transform* child : node.Children()) {
        if (child->Owner().Name() == name) {
            return child;
        }
        if (const Transform* found = Below(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

/// The list as names of its rows; a section or a table lists its own cells in brackets.
std::string Describe(const Transform& node) {
    std::string text;
    for (const Transform* child : node.Children()) {
        if (!Shown(*child)) {
            continue;
        }
        const std::string& name = child->Owner().Name();
        text += text.empty() ? name : " " + name;
        if (name == "LimitedDealsContainer") {
            text += "[" + Describe(*child) + "]";
        } else if (name == "SmallContainerTable") {
            text += "[" + Describe(*child->Children().front()) + "]";
        }
    }
    return text;
}

std::vector<Ref<StoreContainerSmall>> SpecialDeals(const StoreScreen& store) {
    std::vector<Ref<StoreContainerSmall>> cells;
    for (const Transform* row : store.contentLayout()->Node().Children()) {
        if (Shown(*row) && row->Owner().Name() == "SmallContainerTable") {
            cells.clear();
            for (const Transform* cell : row->Children().front()->Children()) {
                if (Shown(*cell)) {
                    cells.push_back(cell->Owner().Get<StoreContainerSmall>());
                }
            }
        }
    }
    return cells;
}

std::string HeaderTitle(const StoreScreen& store) {
    return store.shopHeader()->segmentDivider()->Owner().GetInChildren<Label>()->Text();
}

const std::string SPECIAL_DEALS =
    "Spacer SegmentDivider Spacer SmallContainerTable[StoreCellSmall StoreCellSmall StoreCellSmall] Spacer Spacer";

// Which limited deals the store shows, and how it lays them out, by the sales that are on.
TEST(StoreScreen, LaysOutTheLimitedDealsByWhatIsOnSale) {
    const struct {
        std::vector<std::string> onSale;
        std::string rows;
        const char* title;
    } cases[] = {
        {{},
         "ShopHeader Spacer SmallContainerTable[StoreCellSmall StoreCellSmall StoreCellSmall] Spacer Spacer",
         "STORE_HEADER_SPECIAL_DEALS"},
        // Two small deals and no wide one are too few for the section.
        {{"SmallA", "SmallB"},
         "ShopHeader Spacer SmallContainerTable[StoreCellSmall StoreCellSmall StoreCellSmall] Spacer Spacer",
         "STORE_HEADER_SPECIAL_DEALS"},
        {{"Wide", "SmallA", "SmallB"},
         "ShopHeader LimitedDealsContainer[EventCellWide Spacer SmallContainerTable[EventCellSmall EventCellSmall "
         "FillerCell] Spacer] " +
             SPECIAL_DEALS,
         "STORE_HEADER_LIMITED_DEALS"},
        // One small cell alone is not shown.
        {{"Wide", "SmallA"},
         "ShopHeader LimitedDealsContainer[EventCellWide Spacer] " + SPECIAL_DEALS,
         "STORE_HEADER_LIMITED_DEALS"},
        {{"Wide", "SmallA", "SmallB", "SmallC"},
         "ShopHeader LimitedDealsContainer[EventCellWide Spacer SmallContainerTable[EventCellSmall EventCellSmall "
         "EventCellSmall] Spacer] " +
             SPECIAL_DEALS,
         "STORE_HEADER_LIMITED_DEALS"},
        // Small cells with no wide one before them have no table to go in: the title stays over nothing.
        {{"SmallA", "SmallB", "SmallC"}, "ShopHeader " + SPECIAL_DEALS, "STORE_HEADER_LIMITED_DEALS"},
    };
    for (const auto& [onSale, rows, title] : cases) {
        InFreshProcess([&] {
            StoreInterface ui(SUMMER_2019);
            for (const Ref<StoreEventContainerPayload>& sale :
                 Resources::LoadAll<StoreEventContainerPayload>("StoreTests/Sales")) {
                sale->enabled = std::ranges::count(onSale, sale->Name().substr(sale->Name().rfind('/') + 1)) > 0;
            }
            const Ref<StoreScreen> store = ui.Open("StoreTestScreen");
            ASSERT_TRUE(store);
            EXPECT_EQ(Describe(store->contentLayout()->Node()), rows) << onSale.size();
            EXPECT_EQ(HeaderTitle(*store), Strings::Get(title)) << onSale.size();
        });
    }
}

/// This program's test promotions in the store's folder beside the game's, the named ones switched on, and none of the
/// test sales.
void SwitchOnPromotions(const std::vector<std::string>& names) {
    std::vector<std::string> folders = Resources::SearchFolders();
    folders.push_back(Folders::Program() + "/test-resources/ui/PromotionTests");
    folders.push_back(Folders::Program() + "/test-resources/ui");  // The pictures they hold inline.
    Resources::SetSearchFolders(std::move(folders));
    for (const std::string& name : names) {
        Resources::Load<PromotionDefinition>("Promotions/" + name)->SetIsEnabled(true);
    }
    PromotionManager::Instance().LoadPromotion(true);
    for (const Ref<StoreEventContainerPayload>& sale :
         Resources::LoadAll<StoreEventContainerPayload>("StoreTests/Sales")) {
        sale->enabled = false;
    }
}

// A board bundle takes an event cell with its themes; a duo takes a wide slot with the bundle container, or stays out.
TEST(StoreScreen, GivesTheBoardBundleAndTheDuoTheirCells) {
    const struct {
        std::vector<std::string> promotions;
        std::string rows;
        bool duoCanBeWide = true;
        bool bundleOpensPopup = true;
    } cases[] = {
        {{"DuoPromotion"}, "ShopHeader LimitedDealsContainer[BundleCell Spacer] " + SPECIAL_DEALS},
        {{"BoardBundlePromotion", "DuoPromotion"},
         "ShopHeader LimitedDealsContainer[EventCellWide Spacer BundleCell] " + SPECIAL_DEALS},
        // Nothing placed: the title stays over nothing.
        {{"DuoPromotion"}, "ShopHeader " + SPECIAL_DEALS, false},
        {{"BoardBundlePromotion"}, "ShopHeader " + SPECIAL_DEALS, true, false},
    };
    for (const auto& [promotions, rows, duoCanBeWide, bundleOpensPopup] : cases) {
        InFreshProcess([&] {
            StoreInterface ui(SUMMER_2019);
            SwitchOnPromotions(promotions);
            Resources::Load<DuoPromotion>("Promotions/DuoPromotion")->CellAppearancePayload()->canBeWide = duoCanBeWide;
            Resources::Load<BoardBundlePromotion>("Promotions/BoardBundlePromotion")
                ->CellAppearancePayload()
                ->buttonAction =
                bundleOpensPopup ? EventCellButtonAction::OpenPopup : EventCellButtonAction::RedirectToScreen;
            CapturedConsole console;
            const Ref<StoreScreen> store = ui.Open("StoreTestScreen");
            EXPECT_EQ(Describe(store->contentLayout()->Node()), rows) << promotions.size() << duoCanBeWide;
            EXPECT_EQ(console.CountOf("is not supported"), 0);
            EXPECT_EQ(
                console.CountOf("[Shop Screen] A Board Bundle Promotion should always use ButtonAction OpenPopup. "
                                "The promotion will not be shown") > 0,
                !bundleOpensPopup);
        });
    }
}

// Every kind of promotion that the popups send the player to the store for has its cell there, first in the limited
// deals, and none of them leaves the store without a place for a cell.
TEST(StoreScreen, ShowsEachKindOfPromotionFirstInTheLimitedDeals) {
    const struct {
        const char* promotion;
        const char* cell;
        const char* title;
    } cases[] = {
        {"BoardPromotion", "EventCellWide", "Sparkler"},
        {"CharacterPromotion", "EventCellWide", "Reel Remy"},
        {"MultiBoardPromotion", "EventCellWide", "Neon Ferry"},
        {"BoardBundlePromotion", "EventCellWide", "Sparkler"},
        {"DuoPromotion", "BundleCell", nullptr},
    };
    for (const auto& [promotion, cellName, title] : cases) {
        InFreshProcess([&] {
            StoreInterface ui(SUMMER_2019);
            SwitchOnPromotions({promotion});
            CapturedConsole console;
            const Ref<StoreScreen> store = ui.Open("StoreTestScreen");
            EXPECT_EQ(console.CountOf("containerLayout not created"), 0) << promotion;
            const Ref<Transform> section = store->contentLayout()->Node().Find("LimitedDealsContainer");
            ASSERT_TRUE(section && !section->Children().empty()) << promotion;
            const Transform& first = *section->Children().front();
            EXPECT_EQ(first.Owner().Name(), cellName) << promotion;
            const std::string expected = title ? title : Strings::Get("UPDATE_SPECIAL_BANNER_RACER_DUO");
            const Ref<Transform> label = first.Find("Right/Title");
            ASSERT_TRUE(label) << promotion;
            EXPECT_EQ(std::string(label->Owner().Get<Label>()->Text()), expected) << promotion;
        });
    }
}

// A promotion's cell and a sale of the same character or board both stand in the limited deals: each takes its slot
// in its pass. A character promotion's popup only sends the player back to the store, where the sale is what sells
// him; a board's sale leads to the board screen, beside the promotion's popup that sells it too.
TEST(StoreScreen, KeepsTheSaleOfAPromotedCharacterOrBoard) {
    const struct {
        const char* promotion;
        std::vector<std::string> onSale;
        std::string deals;
    } cases[] = {
        // The wide sale sells the promotion's character: it stays, as the way to buy him.
        {"CharacterPromotion",
         {"Wide", "SmallA", "SmallB"},
         "EventCellWide Spacer SmallContainerTable[EventCellSmall EventCellSmall FillerCell] Spacer EventCellWide"},
        // The last small sale sells the promotion's board: it fills the table's last slot, where the filler would be.
        {"BoardPromotion",
         {"SmallA", "SmallB", "SmallC"},
         "EventCellWide Spacer SmallContainerTable[EventCellSmall EventCellSmall EventCellSmall] Spacer"},
        // A board bundle promotion of the same board, too.
        {"BoardBundlePromotion",
         {"SmallA", "SmallB", "SmallC"},
         "EventCellWide Spacer SmallContainerTable[EventCellSmall EventCellSmall EventCellSmall] Spacer"},
        // Nothing in common: all of them are shown.
        {"BoardPromotion",
         {"Wide", "SmallA", "SmallB"},
         "EventCellWide Spacer SmallContainerTable[EventCellSmall EventCellSmall FillerCell] Spacer EventCellWide"},
    };
    for (const auto& [promotion, onSale, deals] : cases) {
        InFreshProcess([&] {
            StoreInterface ui(SUMMER_2019);
            SwitchOnPromotions({promotion});
            for (const Ref<StoreEventContainerPayload>& sale :
                 Resources::LoadAll<StoreEventContainerPayload>("StoreTests/Sales")) {
                sale->enabled = std::ranges::count(onSale, sale->Name().substr(sale->Name().rfind('/') + 1)) > 0;
            }
            const Ref<StoreScreen> store = ui.Open("StoreTestScreen");
            ASSERT_TRUE(store);
            EXPECT_EQ(Describe(store->contentLayout()->Node()),
                      "ShopHeader LimitedDealsContainer[" + deals + "] " + SPECIAL_DEALS)
                << promotion << " " << onSale.size();
        });
    }
}

// A board bundle's theme icons are fitted once the rows have their size: a wide icon must still end before its name
// begins, at every screen shape.
TEST(StoreEventContainerSmall, KeepsABundlesThemeIconsClearOfTheirNames) {
    for (const auto [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            StoreInterface ui(SUMMER_2019, width, height);
            SwitchOnPromotions({"BoardBundlePromotion"});
            const Ref<StoreScreen> store = ui.Open("StoreTestScreen");
            ui.scene.Run(0.5s);
            const Ref<Transform> themes =
                store->contentLayout()->Node().Find("LimitedDealsContainer/EventCellWide/Themes");
            ASSERT_TRUE(themes && themes->Owner().IsActive()) << width;
            for (const char* row : {"Theme1", "Theme2"}) {
                const Ref<Transform> rowNode = themes->Find(row);
                ASSERT_TRUE(rowNode) << row;
                const Transform* icon = Below(*rowNode, "Icon");
                const Ref<Transform> title = themes->Find(std::string(row) + "/Title");
                ASSERT_TRUE(icon && title) << row;
                ASSERT_FALSE(title->Owner().Get<Label>()->Text().empty()) << row;
                float iconLeft = 1e9f;
                float iconRight = -1e9f;
                for (const Vec3& corner : AnchoredRect::On(*icon)->WorldCorners()) {
                    iconLeft = std::min(iconLeft, corner.x);
                    iconRight = std::max(iconRight, corner.x);
                }
                float textLeft = 1e9f;
                for (const Vec3& corner : AnchoredRect::On(*title)->WorldCorners()) {
                    textLeft = std::min(textLeft, corner.x);
                }
                // The name's first letter and its outline reach a little left of its box: an icon that only
                // touches the box covers it.
                EXPECT_GE(textLeft - iconRight, (iconRight - iconLeft) / 10) << width << "x" << height << " " << row;
            }
        });
    }
}

// The duo's cell names the pair and sells what the player lacks of it, and turns to bought once all four are owned.
TEST(StoreBundleContainer, SellsTheDuoUntilAllOfItIsOwned) {
    InFreshProcess([] {
        StoreInterface ui(SUMMER_2019);
        SwitchOnPromotions({"DuoPromotion"});
        const Ref<StoreScreen> store = ui.Open("StoreTestScreen");
        const Ref<StoreBundleContainer> cell = store->contentLayout()->Owner().GetInChildren<StoreBundleContainer>();
        ASSERT_TRUE(cell && cell->duoPromotion());
        const auto text = [&cell](const char* path) {
            return std::string(cell->Node().Find(path)->Owner().Get<Label>()->Text());
        };
        EXPECT_EQ(text("Right/Title"), Strings::Get("UPDATE_SPECIAL_BANNER_RACER_DUO"));
        EXPECT_EQ(text("Right/Description"), Strings::Get("UPDATE_SPECIAL_TAG_RACER_DUO"));
        EXPECT_EQ(text("Banner/Row/Label"), Strings::Get("STORE_BUNDLE_BANNER"));
        EXPECT_EQ(cell->buttonText(), Strings::Get("STORE_EVENT_CELL_BUTTON_VIEW"));
        ui.scene.Step();
        EXPECT_NE(text("Countdown/Timer/Time"), "") << "the promotion's time left";

        // The duo has no popup of its own: the button leads to the first character that the player lacks.
        const Ref<DuoPromotion> duo = cell->duoPromotion();
        CharacterManager::UnlockCharacter(duo->entry1.characterId, false);
        cell->OnButtonClicked();
        ui.scene.Step(2);
        EXPECT_EQ(Navigation::GetTopScreenName(), std::optional<std::string>("CharacterScreen"));
        EXPECT_EQ(CharacterScreen::externalSelectedCharacter, duo->entry2.characterId);

        ui.Open("StoreTestScreen");
        CharacterManager::UnlockCharacter(duo->entry2.characterId, false);
        BoardManager::UnlockBoard(duo->entry1.boardId);
        ASSERT_FALSE(cell->IsBundleContentOwned()) << "one board is still to buy";
        ui.scene.Step();
        EXPECT_EQ(cell->buttonText(), Strings::Get("STORE_EVENT_CELL_BUTTON_VIEW"));
        BoardManager::UnlockBoard(duo->entry2.boardId);
        ui.scene.Step();
        EXPECT_EQ(cell->buttonText(), Strings::Get("STORE_CELL_PURCHASED"));
    });
}

// A deal whose time runs out between two showings leaves the list at the next one.
TEST(StoreScreen, RebuildsWhenADealHasEnded) {
    InFreshProcess([] {
        StoreInterface ui(SUMMER_2019);
        const Ref<StoreScreen> store = ui.Open("StoreTestScreen");
        ASSERT_NE(Describe(store->contentLayout()->Node()).find("EventCellWide"), std::string::npos);
        Navigation::PushScreen("FrontScreen");
        WallClock::Set(DateTime(2019, 7, 19, 10, 0, 0, DateKind::Utc));
        ui.scene.Step(2);
        ui.Open("StoreTestScreen");
        EXPECT_EQ(
            Describe(store->contentLayout()->Node()),
            "ShopHeader " +
                std::string("Spacer SmallContainerTable[StoreCellSmall StoreCellSmall StoreCellSmall] Spacer Spacer"));
        EXPECT_EQ(store->currentScreenContent().size(), 4u) << "every sale is over";
    });
}

// Asked before it shows, the store brings the daily gift, far down a long list, into view.
TEST(StoreScreen, ScrollsToTheDailyGiftWhenAsked) {
    InFreshProcess([] {
        StoreInterface ui(SUMMER_2019);
        StoreScreen::ScrollToInterestPointOnNextShow(StoreScreen::StoreInterestPoint::MysteryBox);
        const Ref<StoreScreen> store = ui.Open("StoreTestScreen");
        ASSERT_EQ(StoreScreen::interestPointOnNextShow(), StoreScreen::StoreInterestPoint::None);
        const Ref<Panel> list = store->contentLayout()->Owner().GetInParents<Panel>();
        const Transform& gift = store->mysteryBoxObject()->Node();
        ui.scene.Step(60);
        EXPECT_TRUE(list->Shows(gift.Position()));
        EXPECT_GT(list->Node().LocalPosition().y, 0) << "scrolled down the list";
    });
}

// The daily gift is taken once a local day: it goes to the celebration, counts down to midnight and comes back.
TEST(StoreScreen, GivesTheDailyGiftOnceADay) {
    InFreshProcess([] {
        StoreInterface ui(DateTime(2026, 6, 15, 23, 59, 0, DateKind::Utc));
        const Ref<StoreScreen> store = ui.Open("StoreScreen");
        Ref<StoreContainerSmall> gift = SpecialDeals(*store).at(0);
        ASSERT_EQ(gift->payload().valueText, Strings::Get("STORE_DAILY_GIFT_TITLE"));
        ASSERT_TRUE(gift->payload().clickable);

        gift->OnButtonClicked();
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
        gift->OnButtonClicked();
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1) << "one a day";
        ui.scene.Step();
        EXPECT_EQ(gift->payload().valueText, Strings::Get("STORE_DAILY_GIFT_UNAVAILABLE"));
        EXPECT_FALSE(gift->payload().clickable);
        EXPECT_TRUE(gift->payload().showTimerIcon);
        const Ref<Label> timer =
            gift->Owner().GetInChildren<AlignTimer>(Inactive::Include)->Owner().GetInChildren<Label>(Inactive::Include);
        const Duration toMidnight = CDateTime::Today() + Duration::Days(1) - CDateTime::Now();
        ASSERT_LE(toMidnight, Duration::Seconds(60));
        EXPECT_EQ(timer->Text(), NicifyTimeString(toMidnight));

        WallClock::Set(DateTime(2026, 6, 16, 0, 0, 1, DateKind::Utc));
        ui.scene.Step();
        EXPECT_EQ(gift->payload().valueText, Strings::Get("STORE_DAILY_GIFT_TITLE"));
        EXPECT_EQ(gift->payload().priceText, Strings::Get("STORE_DAILY_GIFT_BUTTON_TEXT"));
        EXPECT_TRUE(gift->payload().clickable);
    });
}

// Once taken in the store, the gift's button reads its timer alone, with the clock inside the button, in rows and in
// the wide cells of a long phone.
TEST(StoreScreen, ShowsTheTimerAloneOnATakenGiftsButton) {
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}, {768, 1024}}) {
        InFreshProcess([&] {
            StoreInterface ui(TODAY, width, height);
            const Ref<StoreScreen> store = ui.Open("StoreScreen");
            const Ref<StoreContainerSmall> gift = SpecialDeals(*store).at(0);
            gift->OnButtonClicked();
            ui.scene.Step();
            const std::string where = std::to_string(width) + "x" + std::to_string(height);
            const Transform& cell = gift->Node();
            EXPECT_EQ(gift->payload().priceText, "") << where;
            EXPECT_EQ(cell.Find("Buy/Face/Row/Price")->Owner().Get<Label>()->Text(), "") << where;
            EXPECT_EQ(cell.Find("Buy/Face/Row/Timer/Time")->Owner().Get<Label>()->Text(),
                      NicifyTimeString(CDateTime::Today() + Duration::Days(1) - CDateTime::Now()))
                << where;
            const auto edges = [&cell](const char* path) {
                const auto corners = cell.Find(path)->Owner().Get<Widget>()->WorldCorners();
                return Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
            };
            const Rect button = edges("Buy");
            for (const char* part : {"Buy/Face/Row/Timer/Clock", "Buy/Face/Row/Timer/Time"}) {
                const Rect drawn = edges(part);
                EXPECT_GE(drawn.x, button.x) << where << ": " << part;
                EXPECT_LE(drawn.Max().x, button.Max().x) << where << ": " << part;
            }
        });
    }
}

// The first token box is free; afterwards the cell shows its price in keys, at the same place in the list.
TEST(StoreScreen, OffersTheFirstTokenBoxFreeAndThenForKeys) {
    InFreshProcess([] {
        StoreInterface ui(TODAY);
        const Ref<StoreScreen> store = ui.Open("StoreScreen");
        const Ref<StoreContainerSmall> box = SpecialDeals(*store).at(2);
        ASSERT_EQ(box->payload().priceText, Strings::Get("FREE"));
        const int keys = InventorySave::keys();

        box->OnButtonClicked();
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
        EXPECT_EQ(InventorySave::keys(), keys);
        ui.scene.Step(2);
        const Ref<StoreContainerSmall> rebuilt = SpecialDeals(*store).at(2);
        EXPECT_EQ(rebuilt->payload().priceText, "6");
        EXPECT_EQ(rebuilt->payload().priceTypeIconName, "icon_key");
    });
}

// A plain store fills its view with its three special deals: one under another, as wide as the list, where the list
// then still ends inside its view; else the daily gift as wide as the list over the other two side by side; and only
// where neither fits, as beside the limited deals, three to a row. Either way little bare grid stays under them.
TEST(StoreScreen, FillsTheViewWithTheSpecialDeals) {
    enum class Shape { Stacked, GiftOverPair, Rows };
    const ScreenInsets notchAndHomeBar{.top = 132, .bottom = 63, .screenHeight = 2340};
    const struct {
        int width, height;
        ScreenInsets cutOuts;
        DateTime now;
        Shape shape;
    } cases[] = {{540, 960, {}, TODAY, Shape::Stacked},
                 {768, 1024, {}, TODAY, Shape::GiftOverPair},
                 {1080, 2340, {}, TODAY, Shape::Stacked},
                 {1080, 2340, notchAndHomeBar, TODAY, Shape::Stacked},
                 {540, 960, {}, SUMMER_2019, Shape::Rows}};
    for (const auto& [width, height, cutOuts, now, shape] : cases) {
        InFreshProcess([&] {
            GiveThePhoneCutOuts(cutOuts);
            StoreInterface ui(now, width, height);
            const Ref<StoreScreen> store = ui.Open("StoreScreen");
            ui.scene.Step(2);
            const std::string where = std::to_string(width) + "x" + std::to_string(height) +
                                      (cutOuts.screenHeight > 0 ? " with cut-outs" : "") +
                                      (now == SUMMER_2019 ? " beside limited deals" : "");
            const std::vector<Ref<StoreContainerSmall>> cells = SpecialDeals(*store);
            ASSERT_EQ(cells.size(), 3u) << where;
            const Widget& table = *cells[0]->Node().Parent()->Parent()->Owner().Get<Widget>();
            const auto edges = [](const Transform& node, const char* path) {
                const auto corners = node.Find(path)->Owner().Get<Widget>()->WorldCorners();
                return Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
            };
            for (std::size_t index = 0; index < cells.size(); ++index) {
                const Transform& node = cells[index]->Node();
                const bool wide = shape == Shape::Stacked || (shape == Shape::GiftOverPair && index == 0);
                const int cellWidth = node.Owner().Get<Widget>()->Width();
                if (wide) {
                    EXPECT_EQ(cellWidth, table.Width()) << where << " cell " << index;
                } else if (shape == Shape::GiftOverPair) {
                    EXPECT_GT(cellWidth, 96) << where << " cell " << index;
                    EXPECT_LE(2 * cellWidth, table.Width()) << where << " cell " << index;
                } else {
                    EXPECT_EQ(cellWidth, 96) << where << " cell " << index;
                }
                const bool ownRow = shape == Shape::Stacked || index == 0;
                EXPECT_EQ(node.Position().y == cells[0]->Node().Position().y, shape == Shape::Rows || index == 0)
                    << where << " cell " << index;
                EXPECT_EQ(node.Position().y == cells[1]->Node().Position().y,
                          !ownRow || index == 1 || shape == Shape::Rows)
                    << where << " cell " << index;
                // The picture and the button grow into a wide cell's room, and the picture stays inside the cell;
                // three to a row they keep their size.
                const auto cellCorners = node.Owner().Get<Widget>()->WorldCorners();
                const Rect whole = Rect::Between(Vec2(cellCorners[0]), Vec2(cellCorners[2]));
                const Rect picture = edges(node, "IconBox/Icon");
                const Rect button = edges(node, "Buy");
                const Rect title = edges(node, "Value");
                if (wide) {
                    const Rect icon = edges(node, "IconBox");
                    EXPECT_LT(icon.Max().x, title.x) << where << ": the icon stands left of the title";
                    EXPECT_LT(icon.Max().x, button.x) << where << ": and of the button";
                    EXPECT_GT(picture.height, 0.65f * whole.height) << where << ": a wide cell's picture fills it";
                    EXPECT_GT(button.width, 0.55f * whole.width) << where << ": and its button spans the title's room";
                } else if (shape == Shape::Rows) {
                    EXPECT_NEAR(picture.height / whole.height, 64.0f / 128, 0.01f) << where;
                    EXPECT_NEAR(button.width / whole.width, 84.0f / 96, 0.01f) << where;
                }
                EXPECT_LE(picture.Max().y, whole.Max().y) << where << " cell " << index;
                EXPECT_GE(picture.y, whole.y) << where << " cell " << index;
                if (!wide) {
                    EXPECT_LE(picture.Max().y, title.y + 2)
                        << where << " cell " << index << ": the picture keeps under";
                    EXPECT_GE(picture.y, button.Max().y - 2) << where << " cell " << index << ": and over the button";
                }
            }
            const Panel& view = *store->Node().Find("Frame/List")->Owner().Get<Panel>();
            const float deals = store->contentLayout()->calculatedHeight() - StoreScreen::ELEMENT_SPACING_HEIGHT -
                                StoreScreen::SEGMENT_SPACING_HEIGHT;
            if (shape != Shape::Rows) {
                EXPECT_LE(deals, view.ClipSize().y) << where << ": the last deal ends inside the view";
                EXPECT_LT(view.ClipSize().y - deals, 64) << where << ": under half a cell of bare grid";
            }
        });
    }
}

// A wide special deal gives its title the room right of its icon: no language's title shrinks there, the daily gift's
// once taken neither, and none reaches over the icon's info badge or out of the cell.
TEST(StoreScreen, ShowsAWideSpecialDealsTitleAtItsSizeInEveryLanguage) {
    InFreshProcess([] {
        StoreInterface ui(TODAY, 1080, 2340);
        const Ref<StoreScreen> store = ui.Open("StoreScreen");
        ui.scene.Step(2);
        const std::vector<Ref<StoreContainerSmall>> cells = SpecialDeals(*store);
        ASSERT_EQ(cells.size(), Upgrades::specialDealBoxTypes.size());
        const auto edges = [](const Transform& node, const char* path) {
            const auto corners = node.Find(path)->Owner().Get<Widget>()->WorldCorners();
            return Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
        };
        for (const Strings::StringsLanguage& language : Strings::languages()) {
            Strings::SetLanguage(&language);
            for (std::size_t index = 0; index < cells.size(); ++index) {
                const UpgradeType type = Upgrades::specialDealBoxTypes[index];
                std::vector<std::string> titles = {Strings::Get(Upgrades::upgrades().at(type).name)};
                if (type == UpgradeType::dailyGiftMiniMysteryBox) {
                    titles = {Strings::Get("STORE_DAILY_GIFT_TITLE"), Strings::Get("STORE_DAILY_GIFT_UNAVAILABLE")};
                }
                StoreContainerSmall& cell = *cells[index];
                const Transform& node = cell.Node();
                ASSERT_GT(node.Owner().Get<Widget>()->Width(), 96) << "the cells stand one under another";
                for (const std::string& text : titles) {
                    StoreContainerSmallPayload payload = cell.payload();
                    payload.valueText = text;
                    cell.Setup(payload);
                    ui.scene.Step(1);
                    const Transform& titleNode = *node.Find("Value/Label");
                    const Label& title = *titleNode.Owner().Get<Label>();
                    const std::string where = language.resourcesPath + " " + text;
                    EXPECT_EQ(title.FinalFontSize(), title.FontSize()) << where;
                    const Rect box = edges(node, "Value/Label");
                    const float halfPrinted = title.PrintedSize().x / 2.0f * titleNode.WorldScale().x;
                    EXPECT_GE(box.Centre().x - halfPrinted, edges(node, "IconBox/Info").Max().x) << where;
                    EXPECT_LE(box.Centre().x + halfPrinted, edges(node, "Fill").Max().x) << where;
                }
            }
        }
    });
}

// A mystery box costs 500 coins; with one coin too few nothing is spent and nothing is won.
TEST(StoreScreen, SellsAMysteryBoxForItsPrice) {
    const struct {
        int coins;
        int coinsAfter;
        int rewards;
    } cases[] = {{499, 499, 0}, {500, 0, 1}};
    for (const auto& [coins, coinsAfter, rewards] : cases) {
        InFreshProcess([&] {
            StoreInterface ui(TODAY);
            const Ref<StoreScreen> store = ui.Open("StoreScreen");
            InventorySave::SetCoins(coins);
            SpecialDeals(*store).at(1)->OnButtonClicked();
            EXPECT_EQ(InventorySave::coins(), coinsAfter) << coins;
            EXPECT_EQ(RewardManager::rewardsToUnlockCount(), rewards) << coins;
        });
    }
}

// Each special deal keeps its title in its own dark colour, and a white rim round the letters, drawn in the
// buttons' font, sets it off from a cell of nearly the same colour.
TEST(StoreScreen, RimsTheSpecialDealsTitlesSoThatTheyRead) {
    InFreshProcess([] {
        StoreInterface ui(TODAY);
        const Ref<StoreScreen> store = ui.Open("StoreScreen");
        const std::vector<Ref<StoreContainerSmall>> deals = SpecialDeals(*store);
        ASSERT_EQ(deals.size(), 3u);
        for (const Ref<StoreContainerSmall>& deal : deals) {
            const Ref<Label> title = deal->Owner().Node().Find("Value/Label")->Owner().Get<Label>();
            const Ref<Label> price = deal->Owner().Node().Find("Buy/Face/Row/Price")->Owner().Get<Label>();
            const std::string& name = title->Text();
            EXPECT_EQ(title->GetColor(), deal->payload().valueColor) << name;
            EXPECT_EQ(title->Effect(), TextEffect::Outline) << name;
            EXPECT_GE(Contrast(title->GetColor(), title->EffectColor()), 4.5f) << name;
            EXPECT_GE(title->EffectDistance().x, 1.5f) << name << ": a rim that shows on every side";
            EXPECT_EQ(title->GetFont(), price->GetFont()) << name;
            EXPECT_GE(title->FontSize(), 15) << name;
        }
    });
}

// The timer redraws only when the unit that it shows changes.
/// Every limited-deal cell under `node`, wide and small, the duo's bundle among them.
void FindDealCells(const Transform& node, std::vector<const Transform*>& cells) {
    for (const Transform* child : node.Children()) {
        const std::string& name = child->Owner().Name();
        if (name == "EventCellSmall" || name == "EventCellWide" || name == "BundleCell") {
            cells.push_back(child);
        } else {
            FindDealCells(*child, cells);
        }
    }
}

/// The deal cells of a store's limited deals, in their order: the small ones, or the wide and bundle ones.
std::vector<const Transform*> DealCells(const StoreScreen& store, bool small) {
    std::vector<const Transform*> cells;
    FindDealCells(store.contentLayout()->Node(), cells);
    std::erase_if(cells, [&](const Transform* cell) { return (cell->Owner().Name() == "EventCellSmall") != small; });
    return cells;
}

/// A deal cell's title: a small cell has it at the top, a wide one on its right.
const std::string& DealTitle(const Transform& cell) {
    const Ref<Transform> title = cell.Find("Title") ? cell.Find("Title") : cell.Find("Right/Title");
    return title->Owner().Get<Label>()->Text();
}

/// The corners of the widget at that path below a node, in the world, from the bottom left.
std::array<Vec3, 4> CornersOf(const Transform& node, const char* path) {
    return node.Find(path)->Owner().Get<Widget>()->WorldCorners();
}

/// Runs `check` at every screen size over the summer store, opened and settled, with the named test promotion
/// switched on when one is given. The cells draw their models, as in the game.
template <typename Check>
void OnTheSummerStore(Check&& check, const char* promotion = nullptr) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            StoreInterface ui(SUMMER_2019, width, height);
            if (promotion) {
                SwitchOnPromotions({promotion});
            }
            ui.scene.Spawn<RenderTextureManager>("Prefabs/Managers/RenderTextureManager");
            const Ref<StoreScreen> store = ui.Open(UIScreens::STORE_SCREEN);
            ASSERT_TRUE(store);
            ui.scene.Step(2);
            check(ui, *store, width, height);
        });
    }
}

/// `OnTheSummerStore`, over the summer store's small deal cells.
template <typename Check>
void OnTheSummerStoresSmallDeals(Check&& check, const char* promotion = nullptr) {
    OnTheSummerStore(
        [&](StoreInterface& ui, const StoreScreen& store, int width, int height) {
            const std::vector<const Transform*> cells = DealCells(store, true);
            EXPECT_EQ(cells.size(), 3u) << "the summer's small deals";
            check(ui, store, cells, width, height);
        },
        promotion);
}

// The countdown keeps its dark colour and is read against what lies behind it, whatever colour the deal's cell is.
TEST(StoreEventContainerSmall, ShowsItsCountdownReadablyOnEveryCellColour) {
    InFreshProcess([] {
        StoreInterface ui(SUMMER_2019);
        const Ref<StoreScreen> store = ui.Open(UIScreens::STORE_SCREEN);
        ASSERT_TRUE(store);
        std::vector<const Transform*> cells;
        FindDealCells(store->contentLayout()->Node(), cells);
        ASSERT_GE(cells.size(), 4u) << "the summer's deals";
        for (const Transform* cell : cells) {
            const std::string& name = DealTitle(*cell);
            const Ref<Sprite> fill = cell->Find("Fill")->Owner().Get<Sprite>();
            const Ref<Transform> backing = cell->Find("Countdown/Backing");
            for (const Color under : {fill->GradientTop(), fill->GradientBottom()}) {
                Color behind = under;
                if (backing) {
                    const Color pale = backing->Owner().Get<Sprite>()->GetColor();
                    behind = Lerp(under, Color(pale.r, pale.g, pale.b, 1), pale.a);
                }
                // A small cell has "Ends in" in the row of the clock and the time.
                for (const char* text : {"Countdown/Title", "Countdown/Timer/Title", "Countdown/Timer/Time"}) {
                    if (const Ref<Transform> node = cell->Find(text)) {
                        EXPECT_GE(Contrast(node->Owner().Get<Label>()->GetColor(), behind), 4.5f)
                            << name << " " << text;
                    }
                }
            }
            EXPECT_EQ(cell->Find("Countdown/Timer/Time")->Owner().Get<Label>()->GetColor(),
                      ColorData::instance()->mahogany)
                << name;
        }
    });
}

// However short the screen, the first screen of the store shows the top of every small deal's button, so that the
// deals read as something to press before the list is scrolled.
TEST(StoreEventContainerSmall, ShowsItsButtonOnTheStoresFirstScreen) {
    OnTheSummerStoresSmallDeals([](StoreInterface&, const StoreScreen& store,
                                   const std::vector<const Transform*>& cells, int width, int height) {
        const Transform* clip = &store.contentLayout()->Node();
        while (clip && !(clip->Owner().Get<Panel>() && clip->Owner().Get<Panel>()->Clips())) {
            clip = clip->Parent().Get();
        }
        ASSERT_TRUE(clip) << "the list's clip";
        const float shownDown = clip->Owner().Get<Panel>()->WorldCorners()[0].y;
        for (const Transform* cell : cells) {
            const auto button = cell->Find("Buy")->Owner().Get<Widget>()->WorldCorners();
            const float buttonHeight = button[2].y - button[0].y;
            EXPECT_GE(button[2].y - shownDown, buttonHeight / 3) << width << "x" << height;
        }
    });
}

// A small deal's picture fills the room between its countdown and its button and reaches under neither, so that a
// model with raised arms stays clear of the countdown and no foot stands behind the button.
TEST(StoreEventContainerSmall, KeepsItsPictureBetweenTheCountdownAndTheButton) {
    OnTheSummerStoresSmallDeals(
        [](StoreInterface&, const StoreScreen&, const std::vector<const Transform*>& cells, int width, int height) {
            for (const Transform* cell : cells) {
                const auto picture = CornersOf(*cell, "Model");
                const auto countdown = CornersOf(*cell, "Countdown/Backing");
                const auto button = CornersOf(*cell, "Buy");
                const float pictureHeight = picture[2].y - picture[0].y;
                const float room = countdown[0].y - button[2].y;
                EXPECT_LE(picture[2].y, countdown[0].y + 1e-5f) << width << "x" << height;
                EXPECT_GE(picture[0].y, button[2].y - 1e-5f) << width << "x" << height;
                EXPECT_GE(pictureHeight, 0.9f * room) << width << "x" << height;
            }
        });
}

/// The box around what each cell's models draw through the next ten seconds of their idle, in the world's units: each
/// vertex as the camera of the cell's picture sees it, put where the picture shows that point of its texture. The star
/// backdrop, drawn last, is left out. An empty box for a cell whose models are not drawn.
std::vector<Rect> DrawnInPictures(const std::vector<const Transform*>& cells, TestScene& scene) {
    struct Seen {
        std::vector<Ref<SceneObject>> models;
        Ref<Camera> camera;
        Vec2 origin, size;
        Vec2 least{std::numeric_limits<float>::max()}, greatest{-std::numeric_limits<float>::max()};
    };
    std::vector<Seen> seen;
    for (const Transform* cell : cells) {
        Seen& one = seen.emplace_back();
        const RenderTextureSetupBase* setup = nullptr;
        if (const Ref<StoreEventCell> event = cell->Owner().Get<StoreEventCell>(); event && event->modelSetup()) {
            setup = event->modelSetup().Get();
        } else if (const Ref<StoreEventFillerContainerSmall> filler =
                       cell->Owner().Get<StoreEventFillerContainerSmall>();
                   filler && filler->tokenModelSetup()) {
            setup = filler->tokenModelSetup().Get();
        }
        if (!setup || setup->objectInstances().size() < 2) {
            continue;
        }
        one.models.assign(setup->objectInstances().begin(), setup->objectInstances().end() - 1);
        for (const Transform* node = &one.models.front()->Node(); node && !one.camera; node = node->Parent().Get()) {
            one.camera = node->Owner().Get<Camera>();
        }
        const auto picture = cell->Find("Model")->Owner().Get<Widget>()->WorldCorners();
        one.origin = Vec2(picture[0]);
        one.size = Vec2(picture[2]) - one.origin;
    }
    for (int frames = 0; frames < 600; frames += 10) {
        for (Seen& one : seen) {
            if (!one.camera) {
                continue;
            }
            for (const Ref<SceneObject>& model : one.models) {
                for (const Vec2& pixel : DrawnOnScreen(*model, *one.camera)) {
                    const Vec2 shown = one.origin + Vec2(one.camera->ScreenToViewport(Vec3(pixel, 0))) * one.size;
                    one.least = glm::min(one.least, shown);
                    one.greatest = glm::max(one.greatest, shown);
                }
            }
        }
        scene.Step(10);
    }
    std::vector<Rect> boxes;
    for (const Seen& one : seen) {
        boxes.push_back(one.least.x <= one.greatest.x ? Rect::Between(one.least, one.greatest) : Rect{});
    }
    return boxes;
}

/// Checks, for each cell, that what its models draw through their idle lies whole in its picture, then runs `check`
/// with the cell, the box of what it draws and the cell's name and the screen's size to tell where.
template <typename Check>
void ForEachWholeModel(const std::vector<const Transform*>& cells, TestScene& scene, int width, int height,
                       Check&& check) {
    const std::vector<Rect> drawn = DrawnInPictures(cells, scene);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Transform& cell = *cells[index];
        const Rect& model = drawn[index];
        const std::string where = DealTitle(cell) + " at " + std::to_string(width) + "x" + std::to_string(height);
        const auto picture = CornersOf(cell, "Model");
        ASSERT_GT(model.height, 0) << where;
        EXPECT_GE(model.x, picture[0].x - 1e-5f) << where;
        EXPECT_LE(model.Max().x, picture[2].x + 1e-5f) << where;
        EXPECT_GE(model.y, picture[0].y - 1e-5f) << where << ": the feet are cut off";
        EXPECT_LE(model.Max().y, picture[2].y + 1e-5f) << where << ": the top is cut off";
        check(cell, model, where);
    }
}

// A small deal's model stands as tall as its cell lets it, and whole: a character more than two fifths of the cell's
// height, from the foot of the picture to just under the countdown, with raised hands, hair and feet inside the
// picture through its idle. The board promotion brings boards of its own and the wide deal's character into the
// small cells.
TEST(StoreEventContainerSmall, StandsItsModelTallAndWholeInItsPicture) {
    const auto tall = [](const Transform& cell, const Rect& model, const std::string& where) {
        const auto frame = CornersOf(cell, "Frame");
        if (cell.Owner().Get<StoreEventContainerSmall>()->payload()->useCharacter) {
            EXPECT_GT(model.height, 0.4f * (frame[2].y - frame[0].y)) << where;
        }
    };
    for (const char* promotion : {static_cast<const char*>(nullptr), "MultiBoardPromotion"}) {
        OnTheSummerStoresSmallDeals(
            [&](StoreInterface& ui, const StoreScreen&, const std::vector<const Transform*>& cells, int width,
                int height) { ForEachWholeModel(cells, ui.scene, width, height, tall); },
            promotion);
    }
}

// A wide deal's models fill the picture on the left of its cell, and stay whole in it through their idle: a character
// stands taller than three fifths of the cell, a board lies longer than half the picture. Beside the picture stand
// the title, the countdown and the button. A board bundle's themes stand over the picture's foot, so its board stays
// above them; the duo's "Bundle" banner stands over its top corner, so the pair stays under it. Each promotion brings
// its own wide deal.
TEST(StoreEventContainerSmall, FillsItsWidePictureWithAWholeModel) {
    const auto fills = [](const Transform& cell, const Rect& model, const std::string& where) {
        const auto picture = CornersOf(cell, "Model");
        const auto frame = CornersOf(cell, "Frame");
        if (cell.Owner().Name() == "BundleCell") {
            EXPECT_GT(model.height, 0.6f * (frame[2].y - frame[0].y)) << where;
            EXPECT_LE(model.Max().y, CornersOf(cell, "Banner")[0].y) << where << ": a head is behind the banner";
            return;
        }
        const Ref<StoreEventContainerPayload> payload = cell.Owner().Get<StoreEventContainerSmall>()->payload();
        if (payload->useCharacter) {
            EXPECT_GT(model.height, 0.6f * (frame[2].y - frame[0].y)) << where;
        } else {
            EXPECT_GT(model.width, 0.5f * (picture[2].x - picture[0].x)) << where;
        }
        if (payload->isBoardBundle) {
            EXPECT_GE(model.y, CornersOf(cell, "Themes")[2].y) << where << ": the board is behind its themes";
        }
    };
    for (const char* promotion : {static_cast<const char*>(nullptr), "CharacterPromotion", "BoardPromotion",
                                  "BoardBundlePromotion", "MultiBoardPromotion", "DuoPromotion"}) {
        OnTheSummerStore(
            [&](StoreInterface& ui, const StoreScreen& store, int width, int height) {
                const std::vector<const Transform*> cells = DealCells(store, false);
                ASSERT_FALSE(cells.empty()) << (promotion ? promotion : "the summer's wide deal");
                ForEachWholeModel(cells, ui.scene, width, height, fills);
            },
            promotion);
    }
}

// A small cell's "Ends in", clock and time left stand side by side on their pale strip, in every language and for
// every unit of time that the countdown shows. The daily deal beside the small cells shows its clock and time on the
// same strip, at the same height, with no "Ends in".
TEST(StoreEventContainerSmall, FitsItsCountdownOnItsStripInEveryLanguage) {
    InFreshProcess([] {
        StoreInterface ui(TODAY);
        const auto countdownOf = [&](const char* prefab) -> const Transform& {
            return *ui.scene.Spawn<SceneObject>(prefab)->Node().Find("Countdown");
        };
        const Transform& eventCell = countdownOf("Prefabs/Store/EventCellSmall");
        const Transform& filler = countdownOf("Prefabs/Store/FillerCell");
        ASSERT_FALSE(filler.Find("Timer/Title")) << "the daily deal's countdown has no title";
        // Where each part shows: a text as far as its letters reach, the clock as its picture.
        const auto shown = [&](const Transform& countdown, const char* path) {
            const Transform& node = *countdown.Find(path);
            Rect rect = node.Owner().Get<Widget>()->LocalRect();
            if (const Ref<Label> label = node.Owner().Get<Label>()) {
                const Vec2 printed = label->PrintedSize();
                rect = Rect::Between(rect.Centre() - printed / 2.0f, rect.Centre() + printed / 2.0f);
            }
            return rect.Transformed(node.LocalToWorld());
        };
        const Rect eventStrip = shown(eventCell, "Backing");
        const Rect fillerStrip = shown(filler, "Backing");
        EXPECT_EQ(fillerStrip.y, eventStrip.y);
        EXPECT_EQ(fillerStrip.height, eventStrip.height);
        for (const Strings::StringsLanguage& language : Strings::languages()) {
            Strings::SetLanguage(&language);
            for (const double seconds : {32 * 86400.0 + 13 * 3600, 13 * 3600.0 + 4 * 60, 19 * 60.0 + 56}) {
                const Duration left = Duration::Seconds(seconds);
                for (const Transform* countdown : {&eventCell, &filler}) {
                    const std::string where = countdown->Parent()->Owner().Name() + " " + language.resourcesPath + " " +
                                              NicifyTimeString(left);
                    if (const Ref<Transform> title = countdown->Find("Timer/Title")) {
                        title->Owner().Get<Label>()->SetText(Strings::Get("TIMER_ENDS_IN"));
                    }
                    countdown->Find("Timer")->Owner().Get<AlignTimer>()->SetTimeRemaining(left);
                    const Rect strip = shown(*countdown, "Backing");
                    const Rect clock = shown(*countdown, "Timer/Clock");
                    const Rect time = shown(*countdown, "Timer/Time");
                    float leftEdge = clock.x;
                    if (countdown->Find("Timer/Title")) {
                        const Rect title = shown(*countdown, "Timer/Title");
                        EXPECT_LE(title.Max().x, clock.x) << where;
                        leftEdge = title.x;
                    }
                    EXPECT_GE(leftEdge, strip.x) << where;
                    EXPECT_LE(clock.Max().x, time.x) << where;
                    EXPECT_LE(time.Max().x, strip.Max().x) << where;
                    EXPECT_GE(clock.y, strip.y) << where;
                    EXPECT_LE(clock.Max().y, strip.Max().y) << where;
                }
            }
        }
    });
}

TEST(AlignTimer, RedrawsOnlyWhenItsUnitChanges) {
    InFreshProcess([] {
        StoreInterface ui(TODAY);
        const Ref<SceneObject> cell = ui.scene.Spawn<SceneObject>("Prefabs/Store/EventCellSmall");
        const Ref<AlignTimer> timer = cell->GetInChildren<AlignTimer>(Inactive::Include);
        const Ref<Label> label = timer->Node().Find("Time")->Owner().Get<Label>();
        const auto s = [](double seconds) { return Duration::Seconds(seconds); };
        const struct {
            Duration left;
            bool redraws;
        } steps[] = {
            {s(86400), true},    // a day: hours are what it counts
            {s(86399), true},    // 23 h 59 m 59 s: now minutes
            {s(86341), false},   // 23 h 59 m 1 s: the same minute
            {s(86339), true},    // 23 h 58 m 59 s
            {s(3599), true},     // 59 m 59 s: now seconds
            {s(3599.5), false},  // the same second
            {s(3598), true},    {s(0), true},
        };
        for (const auto& [left, redraws] : steps) {
            label->SetText("unchanged");
            timer->SetTimeRemaining(left);
            EXPECT_EQ(label->Text(), redraws ? NicifyTimeString(left) : "unchanged") << left.InSeconds();
        }
        EXPECT_EQ(NicifyTimeString(s(0)), "0" + Strings::Get("TIME_SHORTFORM_SECONDS"));
    });
}

// A cell that may not be bought takes no presses until it is set up again as one that may.
TEST(StoreContainerSmall, TakesPressesOnlyWhileClickable) {
    InFreshProcess([] {
        StoreInterface ui(TODAY);
        const Ref<StoreContainerSmall> cell = ui.scene.Spawn<StoreContainerSmall>("Prefabs/Store/StoreCellSmall");
        int presses = 0;
        const Ref<BoxCollider> button = cell->Node().Find("Buy")->Owner().Get<BoxCollider>();
        cell->Setup({.clickable = false, .onButtonClicked = Unowned([&presses] { ++presses; })});
        EXPECT_FALSE(button->Enabled());
        EXPECT_FALSE(cell->Node().Find("IconBox/Info")->Owner().ActiveSelf()) << "no info without its action";
        cell->Setup({.clickable = true,
                     .onButtonClicked = Unowned([&presses] { ++presses; }),
                     .onInfoButtonClicked = Unowned([] {})});
        EXPECT_TRUE(button->Enabled());
        EXPECT_TRUE(cell->Node().Find("IconBox/Info")->Owner().ActiveSelf());
        cell->OnButtonClicked();
        EXPECT_EQ(presses, 1);
        EXPECT_TRUE(cell->starGlints().empty());
    });
}

struct TierBox {
    std::string sprite;
    std::string text;
};

// The boxes of a permanent upgrade by its tier, and the button's price.
TEST(UpgradeContainer, DrawsTheTiersOfAPermanentUpgrade) {
    const auto seconds = [](int value) { return std::to_string(value) + Strings::Get("TIME_SHORTFORM_SECONDS"); };
    const struct {
        int tier;
        std::vector<std::pair<std::string, bool>> boxes;  // sprite, whether it has a text
        std::string last;
    } cases[] = {
        {0,
         {{"upgrade_tier", true},
          {"upgrade_tier_slot", false},
          {"upgrade_tier_slot", false},
          {"upgrade_tier_slot", false},
          {"upgrade_tier_slot", false},
          {"upgrade_tier_slot", false}},
         "500"},
        {3,
         {{"upgrade_tier_active", false},
          {"upgrade_tier_active", false},
          {"upgrade_tier_active", true},
          {"upgrade_tier", true},
          {"upgrade_tier_slot", false},
          {"upgrade_tier_slot", false}},
         "10000"},
        {6,
         {{"upgrade_tier_completed", false},
          {"upgrade_tier_completed", false},
          {"upgrade_tier_completed", false},
          {"upgrade_tier_completed", false},
          {"upgrade_tier_completed", false},
          {"upgrade_tier_completed", true}},
         "UPGRADES_UPGRADE_COMPLETED"},
    };
    for (const auto& [tier, boxes, button] : cases) {
        InFreshProcess([&] {
            StoreInterface ui(TODAY);
            for (int step = 0; step < tier; ++step) {
                InventorySave::IncreaseTier(UpgradeType::jetpack);
            }
            const Ref<UpgradeContainer> row = ui.scene.Spawn<UpgradeContainer>("Prefabs/Store/UpgradeRow");
            row->Setup({.upgradeType = UpgradeType::jetpack});
            ASSERT_EQ(row->tierHelpers().size(), boxes.size());
            for (std::size_t box = 0; box < boxes.size(); ++box) {
                EXPECT_EQ(row->tierHelpers()[box]->sprite()->SpriteName(), boxes[box].first) << tier << " " << box;
                EXPECT_EQ(row->tierHelpers()[box]->label()->Text().empty(), !boxes[box].second) << tier << " " << box;
            }
            const std::string price = row->Node().Find("Buy/Face/Row/Price")->Owner().Get<Label>()->Text();
            EXPECT_EQ(price, tier == 6 ? Strings::Get(button) : button);
        });
    }
    // Durations are rounded to even: 12.5 shows 12, the top 25 shows 25.
    InFreshProcess([&] {
        StoreInterface ui(TODAY);
        for (int step = 0; step < 3; ++step) {
            InventorySave::IncreaseTier(UpgradeType::jetpack);
        }
        const Ref<UpgradeContainer> row = ui.scene.Spawn<UpgradeContainer>("Prefabs/Store/UpgradeRow");
        row->Setup({.upgradeType = UpgradeType::jetpack});
        EXPECT_EQ(row->tierHelpers()[2]->label()->Text(), seconds(12));
        EXPECT_EQ(row->tierHelpers()[3]->label()->Text(), seconds(15));
    });
}

// Buying a consumable spends its price and shows one more on the icon.
TEST(UpgradeContainer, BuysAHoverboardAndShowsTheNewCount) {
    InFreshProcess([] {
        StoreInterface ui(TODAY);
        InventorySave::SetCoins(300);
        const int owned = InventorySave::GetAmount(UpgradeType::hoverboard);
        const Ref<UpgradeContainer> row = ui.scene.Spawn<UpgradeContainer>("Prefabs/Store/UpgradeRow");
        row->Setup({.upgradeType = UpgradeType::hoverboard});
        row->ButtonClicked();
        EXPECT_EQ(InventorySave::coins(), 0);
        EXPECT_EQ(row->Node().Find("Icon/Amount")->Owner().Get<Label>()->Text(), std::to_string(owned + 1));
        row->ButtonClicked();
        EXPECT_EQ(InventorySave::GetAmount(UpgradeType::hoverboard), owned + 1) << "no coins left";
    });
}

// A deal of yesterday makes way for today's, of another character while another still needs tokens.
TEST(StoreEventFillerContainerSmall, StartsANewDealEachDay) {
    InFreshProcess([] {
        StoreInterface ui(TODAY);
        const Ref<StoreEventFillerContainerSmall> filler =
            ui.scene.Spawn<StoreEventFillerContainerSmall>("Prefabs/Store/FillerCell");
        ui.scene.Step();
        ASSERT_TRUE(filler->initiated());
        const StoreEventFillerDealSaveData first = UserSave::currentStoreFillerDeal();
        EXPECT_EQ(first.currentStoreFillerDealStartTime, CDateTime::Today());
        EXPECT_EQ(first.fillerDealType, IngameShopItemType::fillercharactertokens);
        EXPECT_EQ(filler->buttonText(), "5");

        InventorySave::SetKeys(5);
        filler->OnClick();
        EXPECT_EQ(InventorySave::keys(), 0);
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
        ui.scene.Step();
        EXPECT_EQ(filler->buttonText(), Strings::Get("STORE_CELL_PURCHASED")) << "bought until tomorrow";
        filler->OnClick();
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1) << "once a day";

        WallClock::Set(DateTime(2026, 6, 16, 0, 0, 1, DateKind::Utc));
        ui.scene.Step();
        const StoreEventFillerDealSaveData second = UserSave::currentStoreFillerDeal();
        EXPECT_FALSE(second.currentStoreFillerDealPurchased);
        EXPECT_NE(second.fillerDealTokenType, first.fillerDealTokenType);
        EXPECT_EQ(filler->buttonText(), "5");
    });
}

// The character beside the store's and the boosts' title waves whole in its picture: neither the top of the head nor
// the feet run past its edges, which would slice them off flat.
TEST(ShopHeader, ShowsItsWholeCharacterInItsPicture) {
    for (const CharacterId character : {CharacterId::tricky, CharacterId::zivudo, CharacterId::king}) {
        InFreshProcess([&] {
            StoreInterface ui(TODAY);
            const Ref<RenderTextureManager> manager =
                ui.scene.Spawn<RenderTextureManager>("Prefabs/Managers/RenderTextureManager");
            const Ref<ShopHeader> header = ui.scene.Spawn<ShopHeader>("Prefabs/Store/ShopHeader");
            header->Setup({.headerText = "Boosts", .headerCharacter = character});
            ui.scene.Step(2);
            const auto active = std::ranges::find_if(manager->Cameras(), &RenderTextureCamera::IsActive);
            ASSERT_NE(active, manager->Cameras().end());
            const Ref<Camera> camera = active->camera();
            std::vector<Ref<SceneObject>> models;
            for (const Transform* child : active->GetAnchor()->Children()) {
                models.emplace_back(&child->Owner());
            }
            ASSERT_FALSE(models.empty());
            float lowest = 1, highest = 0;
            for (int frames = 0; frames < 600; frames += 10) {
                for (const Ref<SceneObject>& model : models) {
                    for (const Ref<Renderer>& part : model->GetAll<Renderer>(Reach::Subtree)) {
                        // The shadow's soft blob fades out well inside its square, which may run past the foot.
                        if (!part->Enabled() || !part->Owner().IsActive() ||
                            part->Owner().Name().starts_with("shadow")) {
                            continue;
                        }
                        for (const Vec2& pixel : OnScreen(*part, *camera)) {
                            const float y = camera->ScreenToViewport(Vec3(pixel, 0)).y;
                            lowest = std::min(lowest, y);
                            highest = std::max(highest, y);
                        }
                    }
                }
                ui.scene.Step(10);
            }
            const std::string who = EnumName(character);
            EXPECT_LT(highest, 0.98f) << who << ": the head reaches the picture's top";
            EXPECT_GE(lowest, 0.0f) << who << ": the feet reach the picture's foot";
            EXPECT_GT(highest - lowest, 0.7f) << who << ": large enough to read";
        });
    }
}

// The daily deal's token spins whole in its picture, large enough to read as a coin, above the line that counts the
// tokens.
TEST(StoreEventFillerContainerSmall, SpinsItsTokenWholeAboveItsCount) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            StoreInterface ui(TODAY, width, height);
            ui.scene.Spawn<RenderTextureManager>("Prefabs/Managers/RenderTextureManager");
            const Ref<StoreEventFillerContainerSmall> filler =
                ui.scene.Spawn<StoreEventFillerContainerSmall>("Prefabs/Store/FillerCell");
            ui.scene.Step(2);
            ASSERT_EQ(UserSave::currentStoreFillerDeal().fillerDealType, IngameShopItemType::fillercharactertokens);
            const Rect token = DrawnInPictures({&filler->Node()}, ui.scene).front();
            const std::string where = std::to_string(width) + "x" + std::to_string(height);
            const auto picture = CornersOf(filler->Node(), "Model");
            ASSERT_GT(token.height, 0) << where;
            EXPECT_GE(token.x, picture[0].x) << where;
            EXPECT_LE(token.Max().x, picture[2].x) << where;
            EXPECT_LE(token.Max().y, picture[2].y) << where;
            EXPECT_GE(token.y, CornersOf(filler->Node(), "Subtitle")[2].y) << where << ": behind the count";
            EXPECT_GT(token.height, 0.4f * (picture[2].y - picture[0].y)) << where;
        });
    }
}

// The bundle's window opens and closes once each while the game runs; the sale itself stays off without the switch.
TEST(BoardBundlePopupManager, AnnouncesItsWindowAndStaysOffWithoutTheSwitch) {
    InFreshProcess([] {
        StoreInterface ui(DateTime(2019, 5, 28, 23, 59, 59, DateKind::Utc));
        BoardBundlePopupManager& bundle = BoardBundlePopupManager::instance();
        ASSERT_EQ(bundle.GetBoardType(), BoardId::julyBoard);
        const auto started = ui.scene.Record(bundle.onBoardBundleStartedHandler);
        const auto expired = ui.scene.Record(bundle.onBoardBundleExpiredHandler);
        ui.scene.Step();
        EXPECT_EQ(started.Count(), 0);
        WallClock::Set(DateTime(2019, 5, 29, 0, 0, 0, DateKind::Utc));
        ui.scene.Step(3);
        EXPECT_EQ(started.Count(), 1);
        EXPECT_FALSE(bundle.IsBoardBundleSaleActive());
        EXPECT_GT(bundle.GetTimeLeft(), Duration());

        WallClock::Set(DateTime(2019, 7, 19, 0, 0, 0, DateKind::Utc));
        ui.scene.Step(3);
        EXPECT_EQ(expired.Count(), 1);
        EXPECT_LT(bundle.GetTimeLeft(), Duration());

        Globals::DEBUG_ENABLE_BOARD_BUNDLE = true;
        EXPECT_TRUE(bundle.ShouldButtonBeVisible());
        BoardManager::UnlockBoard(BoardId::julyBoard);
        EXPECT_FALSE(bundle.ShouldButtonBeVisible()) << "an owned board";
        Globals::DEBUG_ENABLE_BOARD_BUNDLE = false;
    });
}

// A finger on a store button darkens its fill by the press offset, and lifting it brings the fill back to its own
// colour, which it keeps after what the tap opened.
TEST(StoreButtons, ARealTapBringsTheFillBackToItsOwnColour) {
    using namespace std::chrono_literals;
    InFreshProcess([] {
        StoreInterface ui(TODAY);
        const Ref<StoreScreen> store = ui.Open(UIScreens::STORE_SCREEN);
        ASSERT_TRUE(store);
        Ref<UIButtonOverlayOff> looks;
        Vec2 point;
        for (const Ref<UIButtonOverlayOff>& candidate : store->Owner().GetAll<UIButtonOverlayOff>(Reach::Subtree)) {
            const Ref<BoxCollider> collider = candidate->Owner().Get<BoxCollider>();
            if (!candidate->Owner().IsActive() || !collider || !collider->Enabled() ||
                !candidate->Owner().Get<Button>()) {
                continue;
            }
            const auto corners = AnchoredRect::On(candidate->Node())->WorldCorners();
            point = Vec2(Camera::ForLayer(candidate->Owner().Layer())->WorldToScreen((corners[0] + corners[2]) / 2.0f));
            const auto hit = WidgetInput::HitAt(point);
            if (hit && hit->object == &candidate->Owner()) {
                looks = candidate;
                break;
            }
        }
        ASSERT_TRUE(looks) << "a store button that a finger can reach";
        const Ref<Widget> fill = looks->fillWithPrimeColor->Get<Widget>();
        const Color32 own = Color32::From(fill->GetColor());
        const Color32 pressed{static_cast<uint8_t>(std::max(own.r - 30, 0)),
                              static_cast<uint8_t>(std::max(own.g - 30, 0)),
                              static_cast<uint8_t>(std::max(own.b - 30, 0)), own.a};
        InputFeed::Press(point);
        ui.scene.Run(0.3s);
        EXPECT_EQ(Color32::From(fill->GetColor()), pressed) << "held";
        InputFeed::Lift(point);
        ui.scene.Run(0.5s);
        EXPECT_EQ(Color32::From(fill->GetColor()), own) << "lifted";
        Navigation::CloseAllPopups();
        ui.scene.Run(0.5s);
        EXPECT_EQ(Color32::From(fill->GetColor()), own) << "after what the tap opened";
    });
}

}  // namespace
}  // namespace zemlin
