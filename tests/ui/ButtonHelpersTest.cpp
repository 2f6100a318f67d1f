/*
 * Covers small helpers that recolour, hide, relabel or fill interface objects. Each test wires a
 * helper to its widgets by setting fields directly, calls it as a press, a refresh or a setup
 * would, and reads the result back from the widget. The button and title helpers act within the
 * call, whereas the dynamic content fills its panel when it starts and so needs an activation and
 * a step.
 */
#include <gtest/gtest.h>

#include "../presentation/Authoring.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/helpers/ListTitleComponentHelper.h"
#include "ui/helpers/RibbonHelper.h"
#include "ui/helpers/UIDynamicContent.h"
#include "ui/helpers/buttons/ButtonColor.h"
#include "ui/helpers/buttons/ButtonDisabler.h"
#include "ui/helpers/buttons/ButtonText.h"

namespace zemlin {
namespace {

// Compares channel by channel, because taking 30/255 off a colour leaves rounding errors that
// exact equality would reject. The tolerance is far below one step of an 8-bit channel, about
// 0.0039.
void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST(ButtonColor, DarkensThePressedColourAndRestoresTheNormalOneOnRelease) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<Sprite> fill = scene.Add<Sprite>();
        const Ref<ButtonColor> button = fill->Owner().Add<ButtonColor>();
        button->Setup(fill, {0.1f, 0.5f, 1, 1}, Color::WHITE);
        // The pressed colour is now derived from the normal one and replaces the white given to
        // Setup. Green goes from 0.5 to 0.5 - 0.117647 = 0.382353, red would fall below zero and
        // stops there, and alpha stays 1.
        button->MakePressedFromNormalColor();
        // 30/255 off each channel, red clamped at 0.
        ExpectColorNear(button->PressedColor(), {0, 0.382353f, 0.882353f, 1});

        button->OnPress(true);
        ExpectColorNear(fill->GetColor(), button->PressedColor());
        // Changes the widget while it is held, to show that release writes back the stored normal
        // colour and not whatever the widget had at the time.
        fill->SetColor({0.7f, 0.7f, 0.7f, 1});
        button->OnPress(false);
        ExpectColorNear(fill->GetColor(), {0.1f, 0.5f, 1, 1});

        fill->SetColor({0.2f, 0.3f, 0.4f, 0.5f});
        // Adopts the widget's present colour as the normal one, alpha included.
        button->TakeNormalColorFromWidget();
        ExpectColorNear(button->NormalColor(), {0.2f, 0.3f, 0.4f, 0.5f});
    });
}

TEST(ButtonDisabler, HidesItsWidgetOnlyWhileHeld) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<Sprite> glow = scene.Add<Sprite>();
        const Ref<ButtonDisabler> button = scene.Add<ButtonDisabler>();
        SetField(*button, "_widget", Ref<Widget>(glow));
        button->OnPress(true);
        // The widget's whole object is switched off, so anything placed beneath it would disappear
        // with it until release.
        EXPECT_FALSE(glow->Owner().ActiveSelf());
        button->OnPress(false);
        EXPECT_TRUE(glow->Owner().ActiveSelf());
    });
}

TEST(ButtonText, ColoursTheLabelByWhetherTheButtonCanBePressed) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<Label> label = scene.Add<Label>();
        const Ref<BoxCollider> collider = label->Owner().Add<BoxCollider>();
        const Ref<ButtonText> text = label->Owner().Add<ButtonText>();
        SetField(*text, "_label", label);
        SetField(*text, "_collider", Ref<Collider>(collider));
        // Four different colours, so swapping text with effect or active with inactive would fail
        // a check.
        const Color active{1, 0.8f, 0, 1}, activeEffect{0.4f, 0.2f, 0, 1};
        const Color inactive{0.5f, 0.5f, 0.5f, 1}, inactiveEffect{0.2f, 0.2f, 0.2f, 1};
        SetField(*text, "_activeColor", active);
        SetField(*text, "_activeEffectColor", activeEffect);
        SetField(*text, "_inactiveColor", inactive);
        SetField(*text, "_inactiveEffectColor", inactiveEffect);

        // Whether the button can be pressed is read from the collider's enabled flag. The label is
        // recoloured by Refresh, which is called again after each change of the flag.
        collider->SetEnabled(false);
        text->Refresh();
        EXPECT_EQ(label->GetColor(), inactive);
        EXPECT_EQ(label->EffectColor(), inactiveEffect);
        collider->SetEnabled(true);
        text->Refresh();
        EXPECT_EQ(label->GetColor(), active);
        EXPECT_EQ(label->EffectColor(), activeEffect);
    });
}

TEST(ListTitleComponentHelper, KeepsTheFontSizeWhenAskedTo) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<Label> label = scene.Add<Label>();
        const Ref<Widget> frame = scene.Add<Widget>();
        const Ref<ListTitleComponentHelper> title = scene.Add<ListTitleComponentHelper>();
        title->label = label;
        SetField(*title, "_frameWidget", frame);
        label->SetFontSize(31);

        // Without a size argument the label keeps the 31 set above. The later call passes 24 and
        // replaces it, while the frame takes the given width both times.
        title->Setup("AWARDS", Color::BLACK, 300);
        EXPECT_EQ(label->Text(), "AWARDS");
        EXPECT_EQ(label->FontSize(), 31);
        EXPECT_EQ(label->GetColor(), Color::BLACK);
        EXPECT_EQ(frame->Width(), 300);

        title->Setup("AWARDS", Color::WHITE, 240, 24);
        EXPECT_EQ(label->FontSize(), 24);
        EXPECT_EQ(frame->Width(), 240);
    });
}

}  // namespace
}  // namespace zemlin

namespace zemlin {
namespace {

TEST(RibbonHelper, ShowsItsLinesOrHidesLeavingThemAlone) {
    InFreshProcess([] {
        TestScene scene;
        SceneObject& ribbon = Scene::Create("Ribbon");
        const Ref<RibbonHelper> helper = ribbon.Add<RibbonHelper>();
        const Ref<Label> first = ribbon.AddChild("Line1").Add<Label>();
        // Only the first line is given a label, although the setup below also passes a second
        // text.
        SetField(*helper, "_line1", first);
        helper->Setup({true, "LIMITED", "2 DAYS", ""});
        EXPECT_TRUE(ribbon.ActiveSelf());
        EXPECT_EQ(first->Text(), "LIMITED");
        // A hidden ribbon is switched off before its texts matter: "NEW" is not written and the
        // label keeps "LIMITED".
        helper->Setup({false, "NEW", "", ""});
        EXPECT_FALSE(ribbon.ActiveSelf());
        EXPECT_EQ(first->Text(), "LIMITED");
    });
}

}  // namespace
}  // namespace zemlin

namespace zemlin {
namespace {

TEST(UIDynamicContent, FillsItsPanelWithCopiesWhenItStarts) {
    InFreshProcess([] {
        TestScene scene;
        SceneObject& element = Scene::Create("Row");
        // An offset original makes the reset visible, since the copies must end up at zero inside
        // the panel.
        element.Node().SetLocalPosition({40, 50, 0});
        SceneObject& panel = Scene::Create("Panel");
        panel.SetLayer(18);
        // Inactive until the list is assigned, because the content is created at start.
        panel.SetActive(false);
        // The empty entry is skipped and the repeated one gives a second copy, so three entries
        // produce two children. Each copy also takes the panel's layer, 18.
        panel.Add<UIDynamicContent>()->PanelElements = {&element, nullptr, &element};
        panel.SetActive(true);
        scene.Step();
        ASSERT_EQ(panel.Node().Children().size(), 2U);
        for (const Transform* child : panel.Node().Children()) {
            EXPECT_EQ(child->LocalPosition(), Vec3(0));
            EXPECT_EQ(child->Owner().Layer(), 18);
        }
    });
}

}  // namespace
}  // namespace zemlin
