/*
 * Exercises the select popup's height rule, its ticking in single and multiple choice, and the
 * answer it sends on closing, then the touch step at which a navigation button opens its popup.
 * The popup is pushed first and then given its items, answer callback, ticked ids and
 * multiple-choice flag. Taps go in as row objects looked up by id, and closing through Navigation
 * is what delivers the answer. Scenarios that need the interface build it inside InFreshProcess.
 */
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "support/FreshProcess.h"
#include "ui/Navigation.h"
#include "ui/buttons/UIButtonChangeScreen.h"
#include "ui/popups/ScrollListSelectPopup.h"

namespace zemlin {
namespace {

TEST(ScrollListSelectPopup, GrowsBy34AnOptionFrom60UpTo400) {
    // The height is 60 + 34 * items, capped at 400. Three items give 60 + 102 = 162; ten reach 400
    // exactly, and eleven would be 434, so they are the first to be capped.
    const struct {
        int items;
        int height;
    } cases[] = {{0, 60}, {3, 162}, {10, 400}, {11, 400}, {40, 400}};
    for (const auto& [items, height] : cases) {
        EXPECT_EQ(ScrollListSelectPopup::PopupHeight(items), height) << items;
    }
}

Ref<SceneObject> RowOf(const ScrollListSelectPopup& popup, const std::string& id) {
    for (const Ref<ScrollListPopupCellHelper>& row : popup.Owner().GetAll<ScrollListPopupCellHelper>(Reach::Subtree)) {
        // An inactive row is passed over even if its id matches. With no active match the result
        // is an empty Ref.
        if (row->cellID == id && row->Owner().IsActive()) {
            return Ref<SceneObject>(&row->Owner());
        }
    }
    return {};
}

// One choice: ticking B clears A, and ticking B again keeps it. Every close answers, even with nothing ticked.
TEST(ScrollListSelectPopup, KeepsOneTickInSingleChoiceAndAnswersOnEveryClose) {
    InFreshProcess([] {
        ShippedPopups ui;
        Navigation::PushPopup("ScrollListSelectPopup");
        const Ref<ScrollListSelectPopup> popup = ScrollListSelectPopup::instance();
        ASSERT_TRUE(popup);
        // Both callbacks hold this same vector, so its size counts the answers across both
        // openings: 1, then 2.
        auto answers = MakeShared<std::vector<ScrollListSelectPopup::Choice>>();
        const ScrollListSelectPopup::Choice items{{"a", "Alpha"}, {"b", "Beta"}, {"c", "Gamma"}};
        popup->Initialize(
            items, Unowned([answers](ScrollListSelectPopup::Choice chosen) { answers->push_back(std::move(chosen)); }),
            {"a"}, false);
        EXPECT_EQ(popup->getSelected(), std::vector<std::string>{"a"});
        const int height = popup->Owner().Node().Find("BGFill")->Owner().Get<Sprite>()->Height();
        EXPECT_EQ(height, 3 * 34 + 60);

        popup->OnClickContainer(RowOf(*popup, "b"));
        EXPECT_EQ(popup->getSelected(), std::vector<std::string>{"b"});
        popup->OnClickContainer(RowOf(*popup, "b"));
        EXPECT_EQ(popup->getSelected(), std::vector<std::string>{"b"});
        Navigation::ClosePopup();
        // An ASSERT, since back() on an empty vector is undefined.
        ASSERT_EQ(answers->size(), 1u);
        EXPECT_EQ(answers->back().size(), 1u);
        EXPECT_EQ(answers->back().at("b"), "Beta");

        Navigation::PushPopup("ScrollListSelectPopup");
        // The same popup object is set up again: the new ticks replace "b", and the true flag lets
        // taps untick rows until none is left.
        popup->Initialize(
            items, Unowned([answers](ScrollListSelectPopup::Choice chosen) { answers->push_back(std::move(chosen)); }),
            {"a", "c"}, true);
        popup->OnClickContainer(RowOf(*popup, "a"));
        popup->OnClickContainer(RowOf(*popup, "c"));
        EXPECT_TRUE(popup->getSelected().empty());
        Navigation::ClosePopup();
        ASSERT_EQ(answers->size(), 2u);
        EXPECT_TRUE(answers->back().empty());
    });
}

// A navigation button set to trigger on press opens its popup as the finger goes down, before any release.
TEST(UIButtonChangeScreen, NavigatesOnTheTouchItsTriggerNames) {
    const struct {
        UIBasicButton::Trigger trigger;
        bool onPress;
        bool onRelease;
        bool onClick;
    } cases[] = {{UIBasicButton::Trigger::OnPress, true, false, false},
                 {UIBasicButton::Trigger::OnRelease, false, true, false},
                 {UIBasicButton::Trigger::OnClick, false, false, true}};
    for (const auto& [trigger, onPress, onRelease, onClick] : cases) {
        InFreshProcess([&] {
            ShippedPopups ui;
            const Ref<UIButtonChangeScreen> button = ui.scene.Add<UIButtonChangeScreen>();
            button->screenChangeType = UIButtonChangeScreen::ScreenChangeType::QueuePopup;
            button->SetPopupName("SettingsPopup");
            button->trigger = trigger;
            button->OnPress(true);
            EXPECT_EQ(ui.Shows("SettingsPopup"), onPress) << EnumName(trigger);
            button->OnPress(false);
            // The popup stays open once shown, so the expectation after the release also covers a
            // press that opened it.
            EXPECT_EQ(ui.Shows("SettingsPopup"), onPress || onRelease) << EnumName(trigger);
            button->OnClick();
            EXPECT_TRUE(ui.Shows("SettingsPopup") || !onClick) << EnumName(trigger);
            // One entry after the whole press, release and click: the steps that the trigger does
            // not name add no second popup.
            EXPECT_EQ(Navigation::PopupQueue().size(), 1u) << EnumName(trigger);
        });
    }
}

}  // namespace
}  // namespace zemlin
