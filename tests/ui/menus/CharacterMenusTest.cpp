#include <vector>

#include <gtest/gtest.h>

#include "data/catalogues/CharacterId.h"
#include "data/catalogues/Outfits.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/CharacterManager.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"
#include "support/TestScene.h"
#include "ui/menus/characters/CharacterListManager.h"
#include "ui/menus/characters/CharacterScreenManager.h"
#include "ui/menus/characters/CharacterScrollListSlot.h"
#include "ui/menus/characters/CharacterSelectButton.h"
#include "ui/menus/characters/UICharacterThemeShifter.h"

namespace zemlin {
namespace {

constexpr int LUCY_PRICE = 7000;  // In coins, as the catalogue has it.

// A bought character becomes the one to play with, which is told before the unlock; the price is paid once.
TEST(CharacterScreenManager, SelectsABoughtCharacterBeforeAnnouncingIt) {
    InFreshProcess([] {
        FreshSave save;
        TestScene scene;
        InventorySave::SetCoins(LUCY_PRICE + 5);
        std::vector<std::string> order;
        CharacterScreenManager::onCharacterSelected.Add(Unowned([&order] { order.push_back("selected"); }));
        CharacterScreenManager::characterUnlocked.Add(
            Unowned([&order](CharacterId, int) { order.push_back("unlocked"); }));

        CharacterScreenManager& manager = CharacterScreenManager::Instance();
        manager.PurchaseCharacter(CharacterScreenManager::CharacterPurchaseInitiator::characterScreen,
                                  CharacterId::lucy, 0, -1);
        EXPECT_EQ(InventorySave::coins(), 5);
        EXPECT_TRUE(CharacterManager::IsCharacterOwned(CharacterId::lucy));
        EXPECT_EQ(PlayerSave::currentCharacterId(), CharacterId::lucy);
        EXPECT_EQ(order, (std::vector<std::string>{"selected", "unlocked"}));

        // Too few coins are left for a second one.
        manager.PurchaseCharacter(CharacterScreenManager::CharacterPurchaseInitiator::characterScreen,
                                  CharacterId::lucy, 0, -1);
        EXPECT_EQ(InventorySave::coins(), 5);
    });
}

// With no screen or popup listening, a purchase still unlocks the character but picks nothing; too few coins fail.
TEST(CharacterScreenManager, PicksNothingUnwatchedAndTellsOfAFailure) {
    InFreshProcess([] {
        FreshSave save;
        TestScene scene;
        const CharacterId before = PlayerSave::currentCharacterId();
        auto failures = scene.Record(CharacterScreenManager::characterUnlockedFailure);
        CharacterScreenManager& manager = CharacterScreenManager::Instance();

        InventorySave::SetCoins(LUCY_PRICE - 1);
        manager.PurchaseCharacter(CharacterScreenManager::CharacterPurchaseInitiator::characterScreen,
                                  CharacterId::lucy, 0, -1);
        EXPECT_EQ(failures.Count(), 1);
        EXPECT_EQ(InventorySave::coins(), LUCY_PRICE - 1);
        EXPECT_FALSE(CharacterManager::IsCharacterOwned(CharacterId::lucy));

        InventorySave::SetCoins(LUCY_PRICE);
        manager.PurchaseCharacter(CharacterScreenManager::CharacterPurchaseInitiator::characterScreen,
                                  CharacterId::lucy, 0, -1);
        EXPECT_TRUE(CharacterManager::IsCharacterOwned(CharacterId::lucy));
        EXPECT_EQ(PlayerSave::currentCharacterId(), before);
        EXPECT_EQ(failures.Count(), 1);

        manager.SelectCharacter(CharacterId::ninja, 0);
        EXPECT_EQ(PlayerSave::currentCharacterId(), before) << "not owned";
    });
}

// What the button under the character screen offers, by the character's unlock rule, the outfit shown and what the
// player has.
TEST(CharacterSelectButton, OffersWhatTheCharacterAndOutfitAllow) {
    using State = CharacterSelectButton::ButtonStates;
    const struct {
        CharacterId character;
        int outfit;
        bool owned;
        State state;
    } cases[] = {
        {CharacterId::slick, 0, true, State::Select},         // everyone has the first runner
        {CharacterId::tricky, 0, false, State::TokenLocked},  // collected with tokens
        {CharacterId::slick, 1, true, State::TokenLocked},    // an outfit collected with tokens
        {CharacterId::tony, 0, false, State::Buy},            // for keys
        {CharacterId::lucy, 1, true, State::Buy},             // an outfit for keys
        {CharacterId::lucy, 1, false, State::Select},         // shown as locked until lucy is bought
        {CharacterId::facebookRewardCharacter01, 0, false, State::Facebook},
        {CharacterId::facebookRewardCharacter01, 0, true, State::Select},
    };
    for (const auto& [character, outfit, owned, state] : cases) {
        InFreshProcess([&] {
            FreshSave save;
            TestScene scene;
            if (owned) {
                CharacterManager::UnlockCharacter(character, false);
            }
            CharacterScreenManager& manager = CharacterScreenManager::Instance();
            manager.currentlyShownCharacter = character;
            manager.currentlyShownThemeIndex = outfit;
            const Ref<CharacterSelectButton> button = scene.Add<CharacterSelectButton>();
            button->InitButton(CharacterSelectButton::ButtonContext::CharacterScreen);
            EXPECT_EQ(button->activeState(), state) << EnumName(character) << " outfit " << outfit << " " << owned;
        });
    }
}

// The first purchase's bonus character is unlocked only by a purchase for money, which the game does not sell: its
// button is taken away rather than left a blank bar, and comes back for the next character that can be bought.
TEST(CharacterSelectButton, HidesForACharacterNothingInTheGameBuys) {
    InFreshProcess([] {
        FreshSave save;
        TestScene scene;
        CharacterScreenManager& manager = CharacterScreenManager::Instance();
        manager.currentlyShownCharacter = CharacterId::firstPurchaseBonusCharacter01;
        manager.currentlyShownThemeIndex = 0;
        const Ref<CharacterSelectButton> button = scene.Add<CharacterSelectButton>();
        button->InitButton(CharacterSelectButton::ButtonContext::CharacterScreen);
        EXPECT_EQ(button->activeState(), CharacterSelectButton::ButtonStates::Buy);
        EXPECT_FALSE(button->Owner().ActiveSelf());

        manager.currentlyShownCharacter = CharacterId::tony;  // for keys
        button->ReloadButton(false, CharacterId::slick);
        EXPECT_EQ(button->activeState(), CharacterSelectButton::ButtonStates::Buy);
        EXPECT_TRUE(button->Owner().ActiveSelf());
    });
}

// Twenty slots around slot 10: the window is nearest first, left before right, and moving the centre to 12 ranks the
// two new slots 6th and 8th.
TEST(CharacterListManager, OrdersTheWindowNearestFirstAndLeftBeforeRight) {
    InFreshProcess([] {
        TestScene scene;
        constexpr int SLOTS = 20;
        const auto list = MakeShared<CharacterListManager>(SLOTS, nullptr);
        for (int i = 0; i < SLOTS; ++i) {
            const Ref<CharacterScrollListSlot> slot = scene.Add<CharacterScrollListSlot>();
            slot->index = i;
            slot->characterId = static_cast<CharacterId>(i);
            list->Set(i, slot);
        }
        std::vector<int> window;
        for (const Ref<CharacterScrollListSlot>& slot : list->GetPrioritizedPendingSlots(10, false)) {
            window.push_back(slot->index);
        }
        EXPECT_EQ(window, (std::vector<int>{10, 9, 11, 8, 12, 7, 13, 6, 14}));

        const std::vector<Ref<CharacterScrollListSlot>> ranked = list->GetPrioritizedPendingSlots(12, true);
        ASSERT_EQ(ranked.size(), static_cast<std::size_t>(SLOTS));
        EXPECT_EQ(ranked[6]->index, 15);
        EXPECT_EQ(ranked[8]->index, 16);
        EXPECT_FALSE(CharacterListManager::IsWithinRange(12, 7, 4));
        EXPECT_TRUE(CharacterListManager::IsWithinRange(12, 16, 4));
        EXPECT_FALSE((*list)[SLOTS]) << "outside the row";
        EXPECT_EQ((*list)[CharacterId{3}]->index, 3);
    });
}

// A model that comes back for a slot that is gone, or for the wrong character, is thrown away.
TEST(CharacterListManager, ThrowsAwayModelsThatHaveNoPlace) {
    InFreshProcess([] {
        TestScene scene;
        const auto list = MakeShared<CharacterListManager>(2, nullptr);
        const Ref<CharacterScrollListSlot> slot = scene.Add<CharacterScrollListSlot>();
        slot->index = 0;
        slot->characterId = CharacterId::tricky;
        list->Set(0, slot);

        const Ref<SceneObject> wrong(&Scene::Create("Model"));
        list->OnModelLoaded(CharacterId::fresh, 0, 0, wrong, true);
        const Ref<SceneObject> homeless(&Scene::Create("Model"));
        list->OnModelLoaded(CharacterId::fresh, 0, 1, homeless, true);
        SceneObject& right = Scene::Create("Model");
        list->OnModelLoaded(CharacterId::tricky, 2, 0, Ref<SceneObject>(&right), true);
        scene.Step();

        EXPECT_EQ(slot->model.Get(), &right);
        EXPECT_EQ(slot->themeIndex, 2);
        EXPECT_EQ(right.Name(), "tricky");
        EXPECT_EQ(right.Node().Parent().Get(), &slot->Node());
        EXPECT_FALSE(wrong) << "of another character";
        EXPECT_FALSE(homeless) << "for a slot outside the row";
    });
}

// Outfits listed with UI priorities 2, 3 and 1 show as the third, the first and the second.
TEST(UICharacterThemeShifter, ShowsOutfitsByPriorityKeepingTheListOrderAmongEquals) {
    const struct {
        std::vector<int> priorities;
        std::vector<int> order;
    } cases[] = {{{2, 3, 1}, {2, 0, 1}}, {{1, 1, 0}, {2, 0, 1}}, {{}, {}}};
    for (const auto& [priorities, order] : cases) {
        std::vector<Outfit> outfits(priorities.size());
        for (std::size_t i = 0; i < priorities.size(); ++i) {
            outfits[i].uiPriority = priorities[i];
        }
        EXPECT_EQ(UICharacterThemeShifter::SortThemes(outfits), order);
    }
}

}  // namespace
}  // namespace zemlin
