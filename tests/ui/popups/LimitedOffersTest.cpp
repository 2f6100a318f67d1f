/*
 * Checks how the limited board offer picks its board, when its button gives way to the character
 * offer's, and when its timer fires. The first three tests drive manager singletons, static events
 * or debug switches through a live interface, so each runs in InFreshProcess and starts from
 * unchanged state. The last needs only a local event and runs in place.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/globals/DebugSwitches.h"
#include "engine/runtime/Delegate.h"
#include "foundation/frames/CoroutineUtil.h"
#include "support/FreshProcess.h"
#include "ui/GameInterface.h"
#include "ui/UIScreenEvents.h"
#include "ui/popups/LimitedBoardPopupManager.h"
#include "ui/popups/LimitedCharacterPopupManager.h"

namespace zemlin {
namespace {

TEST(LimitedBoardOffer, AnOpenersBoardHoldsUntilItsOwnPopupCloses) {
    InFreshProcess([] {
        GameInterface ui;
        LimitedBoardPopupManager& offer = LimitedBoardPopupManager::instance();
        EXPECT_EQ(offer.currentBoardId(), BoardId::mumbaiBoard01);
        offer.OverrideNextShowingWithBoard(BoardId::cherry);
        // Closing a popup of another name must leave the override standing; only the offer's own
        // name, raised next, brings the first board back.
        UIScreenEvents::OnPopupClosed.Raise("SettingsPopup");
        EXPECT_EQ(offer.currentBoardId(), BoardId::cherry);
        UIScreenEvents::OnPopupClosed.Raise("LimitedBoardPopup");
        EXPECT_EQ(offer.currentBoardId(), BoardId::mumbaiBoard01);
    });
}

TEST(LimitedBoardOffer, TheCharacterOfferAndAnOpenCharacterPopupHideTheBoardsButton) {
    InFreshProcess([] {
        GameInterface ui;
        DebugSwitches::DEBUG_LIMITED_BOARD_POPUP_IGNORE_EXPIRE = true;
        LimitedBoardPopupManager& offer = LimitedBoardPopupManager::instance();
        EXPECT_TRUE(offer.IsBoardAvailable());
        // The character offer has not been forced on yet, so this checks that the two buttons are
        // opposites instead of assuming which one shows.
        EXPECT_EQ(offer.ShouldButtonBeVisible(), !LimitedCharacterPopupManager::Instance().ShouldButtonBeVisible());

        DebugSwitches::DEBUG_LIMITED_CHARACTER_POPUP_IGNORE_EXPIRE = true;
        EXPECT_TRUE(LimitedCharacterPopupManager::Instance().ShouldButtonBeVisible());
        EXPECT_FALSE(offer.ShouldButtonBeVisible());
    });
}

TEST(LimitedBoardOffer, AZeroTimerFiresOnceOnTheThirdFrame) {
    InFreshProcess([] {
        GameInterface ui;
        int fired = 0;
        CoroutineUtil::StartCoroutine(LimitedBoardPopupManager::Timer(0, Unowned([&fired] { ++fired; })));
        // The frame it starts in is the first.
        ui.scene.Step(1);
        EXPECT_EQ(fired, 0);
        // Third frame: the start was one and the step above the second, so the count goes from 0
        // to 1 here.
        ui.scene.Step(1);
        EXPECT_EQ(fired, 1);
        // Ten more frames would expose a timer that repeats.
        ui.scene.Step(10);
        EXPECT_EQ(fired, 1);
    });
}

TEST(LimitedOffers, ATimerCallsOnlyTheHandlersSubscribedWhenItWasStarted) {
    Event<> event;
    std::vector<std::string> called;
    event.Add(Unowned([&called] { called.push_back("before"); }));
    // The handlers are fixed here, not when timer() runs, so "after" is never called although it
    // is added before the call.
    const Callback<> timer = RaiseLater(event);
    event.Add(Unowned([&called] { called.push_back("after"); }));
    timer();
    EXPECT_EQ(called, std::vector<std::string>{"before"});
}

}  // namespace
}  // namespace zemlin
