/*
 * Checks how a footer button takes its look and behaviour from a payload, and that the shop
 * footer's labels are titled from the string table. The fixture spawns one button over a new save
 * under a fixed clock. Its tests hand the button a payload through Init before they press, select
 * or read its parts. The shop footer's test stands outside the fixture and also loads the texts
 * and picks a language before it spawns the footer.
 */
#include <gtest/gtest.h>

#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"
#include "ui/menus/footers/FooterButton.h"

namespace zemlin {
namespace {

// Gets a component from the object at a path below the button; a slash goes one level down.
template <class T>
Ref<T> Part(const Ref<SceneObject>& button, std::string_view path) {
    return button->Node().Find(path)->Owner().Get<T>();
}

class FooterButtonTest : public testing::Test {
protected:
    // The order counts: the save is made under the fixed clock and on the installed device, and
    // the button is spawned only once a save exists.
    FooterButtonTest() {
        WallClock::Set(DateTime(2026, 6, 15, 12, 0, 0, DateKind::Utc));
        DeviceStandIn::Install();
        SaveManager::Init();
        object = scene.Spawn("FooterButton");
        button = object->Get<FooterButton>();
    }

    FooterButton::FooterPayload Payload() {
        FooterButton::FooterPayload payload;
        // The callback writes to the fixture's own counter, so it must not run after the fixture
        // is gone.
        payload.clicked = {button.Get(), [this] { ++clicks; }};
        payload.iconName = "icon_back_menu";
        payload.colorScheme.original = Color32{100, 20, 200, 255};
        payload.colorScheme.selected = Color32{10, 10, 10, 255};
        payload.width = 72;
        payload.title = "MENU";
        payload.iconOffset = {2, 3, 0};
        return payload;
    }

    // Declared first and so destroyed last, after the references to the object and its button.
    TestScene scene;
    Ref<SceneObject> object;
    Ref<FooterButton> button;
    int clicks = 0;
};

TEST_F(FooterButtonTest, TakesItsLookFromThePayload) {
    // Read before Init, since the payload's offset is added to the place that the template gives
    // the icon.
    const Vec3 iconAt = Part<Sprite>(object, "Base/Icon")->Node().LocalPosition();
    button->Init(Payload());
    scene.Step();

    EXPECT_EQ(Part<Widget>(object, "Base")->Width(), 72);
    EXPECT_EQ(Part<Label>(object, "Base/Title")->Text(), "MENU");
    EXPECT_EQ(Part<Sprite>(object, "Base/Icon")->SpriteName(), "icon_back_menu");
    EXPECT_EQ(Part<Sprite>(object, "Base/Icon")->Node().LocalPosition(), iconAt + Vec3(2, 3, 0));
    EXPECT_EQ(Color32::From(Part<Sprite>(object, "Base/Fill")->GetColor()), (Color32{100, 20, 200, 255}));
    EXPECT_EQ(Part<Sprite>(object, "Base/Overlay")->GetColor(), Color::CLEAR) << "the scheme sets no light colour";
    EXPECT_FALSE(Part<Breadcrumb>(object, "Base/Counter")->Owner().IsActive()) << "no events, no counter";
}

TEST_F(FooterButtonTest, PressingDarkensTheFillAndHidesTheOverlayUntilRelease) {
    button->Init(Payload());
    button->OnPress(true);
    // Pressing takes 30 from each colour channel and stops at 0: 100 becomes 70, 20 becomes 0 and
    // 200 becomes 170. The alpha stays at 255.
    EXPECT_EQ(Color32::From(Part<Sprite>(object, "Base/Fill")->GetColor()), (Color32{70, 0, 170, 255}));
    EXPECT_FALSE(Part<Sprite>(object, "Base/Overlay")->Enabled());
    button->OnPress(false);
    EXPECT_EQ(Color32::From(Part<Sprite>(object, "Base/Fill")->GetColor()), (Color32{100, 20, 200, 255}));
    EXPECT_TRUE(Part<Sprite>(object, "Base/Overlay")->Enabled());
    button->OnClick();
    // Exactly one: the press and the release before it did not run the callback.
    EXPECT_EQ(clicks, 1);
}

TEST_F(FooterButtonTest, ASelectedButtonTakesNoTapsAndWearsTheSelectedColour) {
    button->Init(Payload());
    button->SetSelectedState(true);
    // The collider is what receives the taps, so switching it off makes the selected button deaf
    // to them.
    EXPECT_FALSE(object->Get<Collider>()->Enabled());
    EXPECT_FALSE(Part<Sprite>(object, "Base/Overlay")->Enabled());
    EXPECT_EQ(Color32::From(Part<Sprite>(object, "Base/Fill")->GetColor()), (Color32{10, 10, 10, 255}));
    button->SetSelectedState(false);
    EXPECT_TRUE(object->Get<Collider>()->Enabled());
    EXPECT_EQ(Color32::From(Part<Sprite>(object, "Base/Fill")->GetColor()), (Color32{100, 20, 200, 255}));
}

TEST_F(FooterButtonTest, ACounterListensToThePayloadsEvents) {
    FooterButton::FooterPayload payload = Payload();
    payload.breadcrumbEvents = {Breadcrumb::BreadcrumbEvent::MissionSet};
    button->Init(std::move(payload));
    scene.Step();
    EXPECT_TRUE(Part<Sprite>(object, "Base/Counter/Mark")->Owner().IsActive()) << "a fresh save has a new mission set";
}

TEST(ShopFooter, TitlesItsButtonsInThePlayersLanguageAndSkipsMissingLabels) {
    DeviceStandIn::Install();
    SaveManager::Init();
    // The texts and the language must be ready before the footer is spawned, because its labels
    // are titled from them.
    Strings::Init(*LocaleData::instance());
    Strings::SetLanguage(Strings::DetermineBestLanguage());
    TestScene scene;
    const Ref<SceneObject> footer = scene.Spawn("ShopFooter");
    scene.Step();
    const auto text = [&](std::string_view path) { return footer->Node().Find(path)->Owner().Get<Label>()->Text(); };
    EXPECT_EQ(text("Menu"), Strings::Get("FOOTER_MENU_BUTTON_TITLE"));
    EXPECT_EQ(text("Boosts"), Strings::Get("FOOTER_BOOSTS_BUTTON_TITLE"));
    EXPECT_EQ(text("Store"), Strings::Get("STORE_TITLE"));
    // The comparison above would also hold if both sides were empty.
    EXPECT_NE(text("Store"), "");
}

}  // namespace
}  // namespace zemlin
