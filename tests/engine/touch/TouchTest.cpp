/*
 * Checks which object a simulated touch reaches and what that object is told about it. Places
 * overlap on purpose: the tests change depth, clipping and availability, and then look at who
 * answers.
 */
#include "Stage.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/Button.h"
#include "engine/widgets/input/CheckBox.h"
#include "engine/widgets/input/Slider.h"

namespace engine {
namespace {

// Writes what it hears as words with a blank after each, so one string shows both the calls and
// their order.
struct Ear : Component, PointerListener {
    void OnHover(bool isOver) override { heard += isOver ? "over " : "out "; }
    void OnPress(bool isPressed) override { heard += isPressed ? "press " : "release "; }
    void OnClick() override { heard += "click "; }
    std::string heard;
};

using Touch = Stage;

TEST_F(Touch, GoesToTheTopmostColliderThatIsNotClippedAway) {
    SceneObject& deep = AddBox(root, {});
    SceneObject& later = AddBox(root, {});
    SceneObject& popup = root.AddChild("Popup");
    const auto panel = popup.Add<Panel>();
    SceneObject& onPopup = AddBox(popup, {});
    // Takes for granted that something is hit. The last check below expects a miss and so asks
    // HitAt itself.
    const auto topmostAt = [](Vec2 place) { return WidgetInput::HitAt(OnScreen(place))->object; };

    // The popup's panel is now below the root's, and of the two boxes there, equal in depth, the
    // later one wins.
    panel->SetDepth(-1);
    EXPECT_EQ(topmostAt({}), &later);
    deep.Get<Widget>()->SetDepth(5);
    EXPECT_EQ(topmostAt({}), &deep);

    panel->SetDepth(1);
    panel->SetClips(true);
    // The clip reaches 10 units from the middle, so at 30 the popup's box is cut away although its
    // collider is there, and the touch falls through to the box beneath.
    panel->SetClipRegion({}, {20, 20});
    EXPECT_EQ(topmostAt({}), &onPopup);
    EXPECT_EQ(topmostAt({30, 0}), &deep);
    onPopup.Get<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(topmostAt({}), &deep);
    EXPECT_FALSE(WidgetInput::HitAt(OnScreen({60, 0})));
}

TEST_F(Touch, ReachesDisabledComponentsFirstAndThenTheRelay) {
    SceneObject& box = AddBox(root, {});
    // The relay is on the box before the ear is, yet it must still hear the click after it.
    const auto relay = PointerEvents::Of(box);
    const auto ear = box.Add<Ear>();
    ear->SetEnabled(false);
    relay->OnClicked.Add(Unowned([ear] { ear->heard += "relayed "; }));
    InputFeed::Hover(OnScreen({}));
    scene.Step();
    // A drift of 5 units still counts as a click. The next test strays by 30, which does not, even
    // though the finger comes back before it lifts.
    Drag({}, {5, 0}, 2);
    Lift({5, 0});
    EXPECT_TRUE(ear->heard.starts_with("over press release click relayed")) << ear->heard;
}

TEST_F(Touch, AlwaysReleasesButDoesNotClickAfterStrayingOrClosingOrACancel) {
    SceneObject& box = AddBox(root, {});
    const auto ear = box.Add<Ear>();
    Drag({}, {30, 0}, 2);
    Lift({});

    Press({});
    InputFeed::CancelAll();
    scene.Step();

    Press({});
    // The box closes under the finger, and must be told of the release once all the same.
    box.SetActive(false);
    Lift({});
    EXPECT_EQ(ear->heard, "press release press release press release ");
}

TEST_F(Touch, AnUnavailableButtonDoesNotClick) {
    const auto button = AddBox(root, {}).Add<Button>();
    const auto clicks = scene.Record(button->OnClicked);
    for (const bool isAvailable : {true, false}) {
        button->SetAvailable(isAvailable);
        Press({});
        EXPECT_EQ(button->GetState(), isAvailable ? ButtonState::Pressed : ButtonState::Unavailable);
        Lift({});
    }
    EXPECT_EQ(clicks.Count(), 1);
}

TEST_F(Touch, FlipsACheckBoxAndSetsASlider) {
    const auto checkBox = AddBox(root, {0, 120}).Add<CheckBox>();
    Press({0, 120});
    Lift({0, 120});
    EXPECT_TRUE(checkBox->IsOn());

    SceneObject& bar = AddBox(root, {});
    const auto fill = bar.AddChild("Fill").Add<Sprite>();
    const auto slider = bar.Add<Slider>();
    slider->SetForeground(fill);
    // On a bar from -50 to 50, x = -25 is a quarter of the way. The finger is still down, so the
    // value has to follow during the drag.
    Drag({40, 0}, {-25, 0}, 3);
    EXPECT_NEAR(slider->GetValue(), 0.25f, 0.001);
    EXPECT_EQ(fill->FillAmount(), slider->GetValue());
}

}  // namespace
}  // namespace engine
