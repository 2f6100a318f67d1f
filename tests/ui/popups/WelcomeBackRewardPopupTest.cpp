/*
 * Drives the shipped welcome-back popup through its two boxes: the reward for a video, and the
 * bonus offered either for a video or free. ShownWelcomeBack pushes the popup and finds its parts,
 * and the tests then act on the cards' payloads and buttons as a player's taps would. Some tests
 * check amounts and layout, the latter in each language where the text matters. Others follow the
 * popup's state as items are taken, and the events it reports. The state decides which boxes show
 * and where the popup stands, and it returns to Default when the popup closes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "data/texts/Strings.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widgets.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/WelcomeBackRewardItemButton.h"
#include "save/facades/InventorySave.h"
#include "support/FreshProcess.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/popups/PopupFixture.h"
#include "ui/popups/welcomeback/BonusOfferBox.h"
#include "ui/popups/welcomeback/WelcomeBackBox.h"
#include "ui/popups/welcomeback/WelcomeBackRewardPopup.h"

namespace zemlin {
namespace {

using State = WelcomeBackRewardPopup::PopupState;

/// The shipped popup, shown, with its two boxes.
struct ShownWelcomeBack {
    // Each construction pushes the popup anew, which is how a test opens it a second time. The
    // popup must be set before the boxes are looked up, since Part searches beneath it.
    explicit ShownWelcomeBack(ShippedPopups& ui) : ui(ui) {
        popup = ui.Push<WelcomeBackRewardPopup>(UIScreens::WELCOME_BACK_REWARD_POPUP);
        welcomeBack = Part("Column/WelcomeBack")->Get<WelcomeBackBox>();
        bonus = Part("Column/Bonus")->Get<BonusOfferBox>();
    }

    // Paths are relative to "BGFill". A missing part gives an empty Ref, so a test can assert on
    // it before use.
    Ref<SceneObject> Part(const std::string& path) const {
        const Ref<Transform> found = popup->Node().Find("BGFill/" + path);
        return found ? Ref<SceneObject>(&found->Owner()) : Ref<SceneObject>();
    }

    // The bonus box's button 0 is the video card and button 1 the free one. Both accessors return
    // references into the button's payload, so copy the value if it must outlast a click.
    const WelcomeBackRewardItemPayload& VideoBonus() const { return *bonus->spawnedButtons()[0]->payload(); }
    const WelcomeBackRewardItemPayload& FreeBonus() const { return *bonus->spawnedButtons()[1]->payload(); }
    float ContentY() const { return popup->Node().Find("BGFill")->LocalPosition().y; }

    ShippedPopups& ui;
    Ref<WelcomeBackRewardPopup> popup;
    Ref<WelcomeBackBox> welcomeBack;
    Ref<BonusOfferBox> bonus;
};

/// The popup's own events since the last time, leaving out the screen timings.
std::vector<Sent> PopupEvents(FlurryCalls& calls) {
    std::vector<Sent> events;
    // Take also removes the events that are filtered out here, so a later call does not see them.
    for (const Sent& sent : calls.Take()) {
        if (sent.name == "WelcomeBackPopUp") {
            events.push_back(sent);
        }
    }
    return events;
}

// Gives the amount, a space and the enumerator's name, the form in which the popup's descriptions
// and events name an item.
std::string Described(int amount, CelebrationRewardType type) {
    return std::to_string(amount) + " " + EnumName(type);
}

TEST(WelcomeBackRewardPopup, OffersTheBonusItemTwiceTheVideoOptionFourTimesOver) {
    InFreshProcess([] {
        ShippedPopups ui;
        ShownWelcomeBack shown(ui);
        ASSERT_TRUE(shown.popup && shown.welcomeBack && shown.bonus);
        ASSERT_EQ(shown.bonus->spawnedButtons().size(), 2u);
        const WelcomeBackRewardItemPayload& video = shown.VideoBonus();
        const WelcomeBackRewardItemPayload& free = shown.FreeBonus();
        EXPECT_TRUE(video.requiresWatchingAdForItem && video.isOffer);
        EXPECT_FALSE(free.requiresWatchingAdForItem || free.isOffer);
        EXPECT_EQ(video.itemType, free.itemType);
        // Both cards offer the same item, and only the amount differs: if the free card gives 50,
        // the video card gives 200.
        EXPECT_EQ(video.multipliedItemAmount(), 4 * free.multipliedItemAmount());

        const std::string videoCard = "Column/Bonus/VideoAnchor/WelcomeBackRewardItemButton/";
        // The card prints the amount already multiplied, not the base amount beside its "x4".
        EXPECT_EQ(ui.Text(UIScreens::WELCOME_BACK_REWARD_POPUP, videoCard + "Row/Amount"),
                  std::to_string(4 * free.itemAmount));
        EXPECT_EQ(ui.Text(UIScreens::WELCOME_BACK_REWARD_POPUP, videoCard + "Sticker/Label"), "x4");
        EXPECT_TRUE(shown.Part(videoCard + "Sticker")->IsActive());
        // The free card has a sticker object too, but it is switched off, so the test asks whether
        // it is active and not whether it exists.
        EXPECT_FALSE(shown.Part("Column/Bonus/FreeAnchor/WelcomeBackRewardItemButton/Sticker")->IsActive());
        EXPECT_EQ(shown.bonus->GetBonusOfferAdItemDescription(), Described(4 * free.itemAmount, free.itemType));

        // The built-in reward: 3 keys for a video.
        const WelcomeBackRewardItemPayload& reward = *shown.welcomeBack->spawnedWelcomeBackButton()->payload();
        EXPECT_TRUE(reward.requiresWatchingAdForItem);
        EXPECT_EQ(reward.multipliedItemAmount(), 3);
        EXPECT_EQ(shown.welcomeBack->GetWelcomeBackItemDescription(), "3 keys");
        EXPECT_EQ(ui.Text(UIScreens::WELCOME_BACK_REWARD_POPUP, "Column/WelcomeBack/Title"), "Welcome back!");
    });
}

// The video card's "x4" sticker stands inside the card's corner, clear of its edge, whichever item the card shows.
TEST(WelcomeBackRewardPopup, TheOffersStickerStandsInsideItsCard) {
    InFreshProcess([] {
        ShippedPopups ui;
        ShownWelcomeBack shown(ui);
        const Ref<SceneObject> card = shown.Part("Column/Bonus/VideoAnchor/WelcomeBackRewardItemButton");
        ASSERT_TRUE(card);
        // Both bounds are taken in the card's own space, so their edges can be subtracted
        // directly. Only the top and right edges are compared, as the sticker sits in that corner.
        const Bounds face = Widgets::Measure(*card->Node().Find("Card"), card->Node());
        const Bounds sticker = Widgets::Measure(*card->Node().Find("Sticker"), card->Node());
        constexpr float EDGE = 2;  // Units: less, and the sticker reads as lying on the card's border.
        EXPECT_GE(face.Max().y - sticker.Max().y, EDGE);
        EXPECT_GE(face.Max().x - sticker.Max().x, EDGE);
    });
}

// The "or" between the two bonus cards stands clear of both of them in every language, and is not cut short.
TEST(WelcomeBackRewardPopup, TheOrStandsClearOfBothBonusCards) {
    InFreshProcess([] {
        ShippedPopups ui;
        ShownWelcomeBack shown(ui);
        const Transform& box = shown.Part("Column/Bonus")->Node();
        const Transform& orNode = *box.Find("Or");
        const Ref<Label> orLabel = orNode.Owner().Get<Label>();
        ASSERT_TRUE(orLabel);
        // The cards' inner edges are measured once, in the box's space, and the word is held
        // against them in each language.
        const Bounds left = Widgets::Measure(*box.Find("VideoAnchor/WelcomeBackRewardItemButton/Card"), box);
        const Bounds right = Widgets::Measure(*box.Find("FreeAnchor/WelcomeBackRewardItemButton/Card"), box);
        constexpr float CLEAR = 5;  // Units on each side: less, and the word reads as squeezed between the cards.
        for (const Strings::StringsLanguage& language : Strings::languages()) {
            Strings::SetLanguage(&language);
            // The box is shown again after the language changes, and a frame is stepped, before
            // the label is measured.
            shown.bonus->Show();
            ui.scene.Step();
            // Takes the label's rectangle from its own space through the world into the box's
            // space, where the card edges were measured.
            const Rect rect = orLabel->LocalRect().Transformed(box.WorldToLocal() * orNode.LocalToWorld());
            // Half the width of the printed word, not of its rectangle, which may be wider. "Or"
            // lies directly under the box, so its own scale is the only one to apply. A word
            // printed 40 wide at scale 0.5 reaches 10 to each side; centred on 0, it needs the
            // left card to end at -15 or further left.
            const float half = orLabel->PrintedSize().x / 2.0f * orNode.LocalScale().x;
            const std::string where = language.resourcesPath + " \"" + orLabel->ReadableText() + "\" at " +
                                      std::to_string(orLabel->FinalFontSize());
            EXPECT_FALSE(orLabel->IsCutShort()) << where;
            EXPECT_GE(rect.Centre().x - half - left.Max().x, CLEAR) << where;
            EXPECT_GE(right.Min().x - (rect.Centre().x + half), CLEAR) << where;
        }
    });
}

// The "Get 8000" row, the largest that a card can be asked to show, stays on its button in every language, with the
// video's television in front of it.
TEST(WelcomeBackRewardPopup, TheGetRowStaysOnItsButton) {
    InFreshProcess([] {
        ShippedPopups ui;
        ShownWelcomeBack shown(ui);
        const Ref<WelcomeBackRewardItemButton> card = shown.bonus->spawnedButtons()[0];
        const Transform& node = card->Node();
        for (const Strings::StringsLanguage& language : Strings::languages()) {
            Strings::SetLanguage(&language);
            // The base amount is 2000, which the video card's multiplier of 4 turns into 8000. It
            // is set after each language change, so that the row is filled in that language.
            card->UpdateItemValues({2000, CelebrationRewardType::coins, {}});
            ui.scene.Step();
            const std::string where = language.resourcesPath;
            ASSERT_EQ(card->payload()->multipliedItemAmount(), 8000) << where;
            // Row and button are measured in the card's space, and only their left and right ends
            // are compared.
            const Bounds button = Widgets::Measure(*node.Find("Action"), node);
            const Bounds row = Widgets::Measure(*node.Find("Row"), node);
            EXPECT_GE(row.Min().x, button.Min().x) << where;
            EXPECT_LE(row.Max().x, button.Max().x) << where;
        }
    });
}

// Either box may go first; the box that gave its item goes away, the popup moves to the middle, and the second item
// closes it. The next opening has both boxes again.
TEST(WelcomeBackRewardPopup, TakesOneItemFromEachBoxAndClosesAfterTheSecond) {
    // Each order runs in its own process, so rewards and popup state from one cannot reach the
    // other.
    for (const bool welcomeBackFirst : {true, false}) {
        InFreshProcess([&] {
            ShippedPopups ui;
            ShownWelcomeBack shown(ui);
            EXPECT_EQ(shown.popup->currentState(), State::Default);
            EXPECT_FLOAT_EQ(shown.ContentY(), WelcomeBackRewardPopup::DEFAULT_POPUP_Y_POSITION);

            if (welcomeBackFirst) {
                // As a watched video does: the button hands the reward to the queue itself.
                shown.welcomeBack->spawnedWelcomeBackButton()->payload()->OnItemGiven();
                EXPECT_EQ(shown.popup->currentState(), State::OnlyBonusOfferBoxShown);
                EXPECT_FALSE(shown.Part("Column/WelcomeBack")->IsActive());
                EXPECT_TRUE(shown.Part("Column/Bonus")->IsActive());
                EXPECT_EQ(shown.Part("Column/BottomPadding")->Get<Widget>()->Height(),
                          WelcomeBackRewardPopup::BONUS_OFFER_BOX_BOTTOM_PADDING);
            } else {
                // A copy, since FreeBonus returns a reference into the button and these values are
                // compared after the click has been handled.
                const WelcomeBackRewardItemPayload free = shown.FreeBonus();
                shown.bonus->spawnedButtons()[1]->OnClicked();
                EXPECT_EQ(shown.popup->currentState(), State::OnlyWelcomeBackBoxShown);
                EXPECT_TRUE(shown.Part("Column/WelcomeBack")->IsActive());
                EXPECT_FALSE(shown.Part("Column/Bonus")->IsActive());
                EXPECT_EQ(shown.Part("Column/BottomPadding")->Get<Widget>()->Height(),
                          WelcomeBackRewardPopup::WELCOME_BACK_BOX_BOTTOM_PADDING);
                // A free item goes to the pending rewards and queues the celebration popup. The
                // count is asserted first because front() needs an element.
                ASSERT_EQ(RewardManager::rewardsToUnlockCount(), 1);
                const Shared<CelebrationReward> reward = InventorySave::pendingRewards().front();
                EXPECT_EQ(reward->amount, free.itemAmount);
                EXPECT_EQ(reward->rewardType, free.itemType);
                EXPECT_TRUE(Navigation::IsPopupInQueue(UIScreens::CELEBRATION_POPUP));
                Navigation::RemovePopup(UIScreens::CELEBRATION_POPUP);
            }
            // Holds for both orders: with one box left the popup is centred, and it stays open
            // until the second item is taken.
            EXPECT_FLOAT_EQ(shown.ContentY(), WelcomeBackRewardPopup::CENTER_POPUP_Y_POSITION);
            EXPECT_TRUE(ui.Shows(UIScreens::WELCOME_BACK_REWARD_POPUP));

            if (welcomeBackFirst) {
                shown.bonus->spawnedButtons()[1]->OnClicked();
            } else {
                shown.welcomeBack->spawnedWelcomeBackButton()->payload()->OnItemGiven();
            }
            EXPECT_FALSE(Navigation::IsPopupInQueue(UIScreens::WELCOME_BACK_REWARD_POPUP)) << welcomeBackFirst;
            // Closing puts the state back to Default, so the next opening does not start with a
            // box missing.
            EXPECT_EQ(shown.popup->currentState(), State::Default);

            // When the free bonus was the second item, its click has queued a celebration, which
            // is taken out before the popup is opened again.
            Navigation::RemovePopup(UIScreens::CELEBRATION_POPUP);
            ShownWelcomeBack again(ui);
            EXPECT_TRUE(again.Part("Column/WelcomeBack")->IsActive());
            EXPECT_TRUE(again.Part("Column/Bonus")->IsActive());
            EXPECT_FLOAT_EQ(again.ContentY(), WelcomeBackRewardPopup::DEFAULT_POPUP_Y_POSITION);
        });
    }
}

// "AdOptions" names the video options still offered, the bonus first; a box that has gone stands as "-1". A free
// bonus item reports nothing when pressed.
TEST(WelcomeBackRewardPopup, ReportsThePressedVideoOptionOrTheCloseWithTheOptionsLeft) {
    InFreshProcess([] {
        ShippedPopups ui;
        FlurryCalls calls;
        ShownWelcomeBack shown(ui);
        // Builds the whole list expected from one action, a single event. Comparing entire vectors
        // means that an extra event of this name fails the test as well.
        const auto sent = [&](const std::string& options, const std::string& result) {
            return std::vector<Sent>{
                {"logEventWithParams", "WelcomeBackPopUp",
                 R"({"HasAd":"False","AdOptions":")" + options + R"(","Result":")" + result + R"("})"}};
        };
        // Read from the card at each call, with the multiplied amount, as the event names what the
        // player would receive.
        const auto bonusVideo = [&] {
            return Described(shown.VideoBonus().multipliedItemAmount(), shown.VideoBonus().itemType);
        };
        // Discards whatever opening the popup recorded, so that the first comparison sees the
        // press alone.
        calls.Take();

        // This reports the press without giving the item, so both options are still listed.
        shown.welcomeBack->spawnedWelcomeBackButton()->payload()->InvokeOnButtonClicked();
        EXPECT_EQ(PopupEvents(calls), sent(bonusVideo() + ";3 keys", "3 keys"));

        // Giving the item removes the welcome-back box, so the next report has "-1" in second
        // place. It sends no event of its own, or the following comparison would find two.
        shown.welcomeBack->spawnedWelcomeBackButton()->payload()->OnItemGiven();
        shown.bonus->spawnedButtons()[0]->payload()->InvokeOnButtonClicked();
        EXPECT_EQ(PopupEvents(calls), sent(bonusVideo() + ";-1", bonusVideo()));
        shown.bonus->spawnedButtons()[1]->payload()->InvokeOnButtonClicked();
        EXPECT_TRUE(PopupEvents(calls).empty());

        // Sets the state directly, without taking a bonus. The list of options follows the state:
        // "3 keys" is back although that item was given above, and the bonus now stands as "-1".
        shown.popup->SwitchToState(State::OnlyWelcomeBackBoxShown);
        shown.popup->OnCloseButtonClicked();
        EXPECT_EQ(PopupEvents(calls), sent("-1;3 keys", "Closed"));
        EXPECT_FALSE(ui.Shows(UIScreens::WELCOME_BACK_REWARD_POPUP));
        EXPECT_EQ(shown.popup->currentState(), State::Default);
    });
}

}  // namespace
}  // namespace zemlin
