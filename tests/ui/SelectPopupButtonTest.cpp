/*
 * Checks the label text and value of a SelectPopupButton after items are set and after a selection
 * comes back, in single and multiple mode.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/popups/SelectPopupButton.h"

namespace zemlin {
namespace {

// The scene is declared first, so it exists before the constructor body creates objects and is
// destroyed after both references.
struct Form {
    explicit Form(bool multiSelect) {
        SceneObject& object = Scene::Create("Choice");
        label = object.AddChild("Label").Add<Label>();
        button = object.Add<SelectPopupButton>();
        button->multiSelect = multiSelect;
        scene.Step();
    }

    TestScene scene;
    Ref<Label> label;
    Ref<SelectPopupButton> button;
};

TEST(SelectPopupButton, ShowsTheChosenOptionOrHowManyWereChosen) {
    InFreshProcess([] {
        Form single(false);
        // The index counts from zero, so 1 picks High.
        single.button->SetItems({"Low", "High"}, 1);
        EXPECT_EQ(single.label->Text(), "High");
        EXPECT_EQ(single.button->value(), "High");

        Form several(true);
        several.button->SetItems({"Low", "High"}, 1);
        EXPECT_EQ(several.label->Text(), "None");

        // The label shows the count, while value() gives the second half of the first pair: Ann,
        // not a.
        several.button->OnSelectPopupClosed({{"a", "Ann"}, {"b", "Ben"}, {"c", "Cid"}});
        EXPECT_EQ(several.label->Text(), "3 selected");
        EXPECT_EQ(several.button->value(), "Ann");
        EXPECT_TRUE(several.button->returningFromSelect());

        // An empty selection reads 0 selected, unlike the None shown before the first one.
        several.button->OnSelectPopupClosed({});
        EXPECT_EQ(several.label->Text(), "0 selected");
        EXPECT_EQ(several.button->value(), "");
    });
}

}  // namespace
}  // namespace zemlin
