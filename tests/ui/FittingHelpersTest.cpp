/*
 * Checks the helpers that size widgets and shorten labels to fit their surroundings. A test builds
 * a few widgets in a scene of its own, runs the helper, and compares the size, position or text
 * that comes out with figures worked out by hand. Some helpers are called directly, while others
 * act when their object is activated or on a scene step. For those the object stays inactive until
 * its fields are written.
 */
#include <gtest/gtest.h>

#include "../presentation/Authoring.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/text/Font.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/helpers/fitting/AnchorWidthResizerHelper.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/helpers/fitting/UILabelLimiter.h"
#include "ui/helpers/fitting/UIWidgetResizer.h"
#include "ui/helpers/fitting/WidgetSizer.h"

namespace zemlin {
namespace {

using Mode = FitSpriteToWidget::FittingMode;

TEST(FitSpriteToWidget, FitsAWideSpriteIntoASquareByEachRule) {
    // The sprite counts as 100 by 50, twice as wide as high. Into a square of 50, Constrain takes
    // the smaller scale, 50 / 100, and gives 50 by 25; Fill takes the larger, 50 / 50, and keeps
    // 100 by 50. Stretch drops the proportions. MaxSize only shrinks, so a square of 200 leaves
    // the sprite at 100 by 50.
    const struct {
        Mode mode;
        int containerSize;
        glm::ivec2 fitted;
    } cases[] = {
        {Mode::Constrain, 50, {50, 25}},  {Mode::Fill, 50, {100, 50}},     {Mode::FitWidth, 50, {50, 25}},
        {Mode::FitHeight, 50, {100, 50}}, {Mode::Stretch, 50, {50, 50}},   {Mode::PixelPerfect, 50, {100, 50}},
        {Mode::MaxSize, 50, {50, 25}},    {Mode::MaxSize, 200, {100, 50}},
    };
    for (const auto& [mode, containerSize, fitted] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            const Ref<SpriteAtlas> atlas = Asset::Create<SpriteAtlas>();
            AtlasSprite picture;
            picture.name = "banner";
            picture.width = 96;
            picture.height = 48;
            // The padding belongs to the picture's size: 96 + 2 + 2 is 100 and 48 + 1 + 1 is 50.
            // Without it the expected sizes would not come out.
            picture.padding = {2, 1, 2, 1};
            atlas->sprites.push_back(picture);
            const Ref<Sprite> sprite = scene.Add<Sprite>();
            sprite->SetAtlas(atlas);
            sprite->SetSpriteName("banner");
            const Ref<Widget> container = scene.Add<Widget>();
            container->SetSize(containerSize, containerSize);
            container->Node().SetPosition({30, 40, 0});
            const Ref<FitSpriteToWidget> fit = scene.Add<FitSpriteToWidget>();
            SetField(*fit, "_spriteToFit", sprite);
            fit->SetWidgetContainer(container);
            fit->fittingMode = mode;

            fit->FitNow();
            EXPECT_EQ(sprite->Size(), fitted) << EnumName(mode) << " into " << containerSize;
            // The sprite itself was never moved, so this place can only come from the container.
            EXPECT_EQ(sprite->Node().Position(), Vec3(30, 40, 0));
        });
    }
}

TEST(AnchorWidthResizerHelper, FollowsTheWidestWidgetPlusItsOffset) {
    InFreshProcess([] {
        TestScene scene;
        std::vector<Ref<Widget>> widgets;
        for (const int width : {40, 70, 55}) {
            widgets.push_back(scene.Add<Widget>());
            widgets.back()->SetWidth(width);
        }
        SceneObject& frame = Scene::Create("Frame");
        // Inactive while the list and the offset are written, so that the helper starts with both
        // in place.
        frame.SetActive(false);
        const Ref<Widget> own = frame.Add<Widget>();
        const Ref<AnchorWidthResizerHelper> helper = frame.Add<AnchorWidthResizerHelper>();
        SetField(*helper, "_allWidgets", widgets);
        SetField(*helper, "_offset", 10);
        frame.SetActive(true);
        scene.Step();
        // The widest of 40, 70 and 55 plus the offset: 70 + 10.
        EXPECT_EQ(own->Width(), 80);
        // The narrowest becomes the widest, which shows that the helper measures again on later
        // steps: 100 + 10.
        widgets[0]->SetWidth(100);
        scene.Step();
        EXPECT_EQ(own->Width(), 110);
    });
}

TEST(WidgetSizer, TakesTheSizeOfEverythingBelow) {
    InFreshProcess([] {
        TestScene scene;
        SceneObject& group = Scene::Create("Group");
        const Ref<Widget> own = group.Add<Widget>();
        const Ref<WidgetSizer> sizer = group.Add<WidgetSizer>();
        const Ref<Widget> left = group.AddChild("Left").Add<Widget>();
        left->SetSize(20, 10);
        left->Node().SetLocalPosition({-30, 0, 0});
        const Ref<Widget> right = group.AddChild("Right").Add<Widget>();
        right->SetSize(40, 60);
        right->Node().SetLocalPosition({25, 5, 0});
        // Positions are the widgets' centres. Left spans x -40 to -20 and y -5 to 5, Right spans x
        // 5 to 45 and y -25 to 35, so each of them sets some edge of the joint box.
        sizer->ResizeNow();
        // From x -40 to 45, y -25 to 35; the box starts at the origin, which lies inside.
        EXPECT_EQ(own->Size(), glm::ivec2(85, 60));
    });
}

TEST(UIWidgetResizer, LeavesTheBarsTheirRoomAboveAndBelow) {
    InFreshProcess([] {
        TestScene scene;
        SceneObject& root = Scene::Create("UI Root");
        root.Add<WidgetRoot>()->SetHeight(640);
        SceneObject& screen = root.AddChild("Screen");
        screen.SetActive(false);
        const Ref<Widget> background = screen.AddChild("Background").Add<Widget>();
        SetField(*screen.Add<UIWidgetResizer>(), "_anchorBackground", background);
        screen.SetActive(true);
        // No step is made before this, so the resizing happens on activation. Of the root's 640
        // units the background keeps 556, which leaves 84 for the bars.
        EXPECT_EQ(background->Height(), 640 - 84);
    });
}

TEST(UILabelLimiter, EndsATextThatIsCutShortWithDots) {
    InFreshProcess([] {
        TestScene scene;
        CapturedConsole console;
        // An object without a label: the limiter reports it once, as soon as it is added.
        scene.Add<UILabelLimiter>();
        EXPECT_EQ(console.CountOf("This script is not attached to a game object with an UILabel!"), 1);

        // The font that the game's texts are baked from.
        const Ref<Font> font = Asset::Create<Font>(Files::Read("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"));
        for (const bool fits : {true, false}) {
            SceneObject& object = Scene::Create("Name");
            object.SetActive(false);
            const Ref<Label> label = object.Add<Label>();
            label->SetFont(font);
            label->SetFontSize(20);
            label->SetOverflow(TextOverflow::Clamp);
            // At 2000 the whole name fits on the line; at 60 it cannot, and Clamp cuts it.
            label->SetSize(fits ? 2000 : 60, 30);
            label->SetText("Trekker Zemlinova the Great");
            object.Add<UILabelLimiter>();
            // Read while the object is inactive, so this is what Clamp alone leaves, before the
            // limiter changes the text.
            const std::string shown = label->FinalText();
            object.SetActive(true);
            scene.Step();
            if (fits) {
                EXPECT_EQ(label->Text(), "Trekker Zemlinova the Great");
            } else {
                // The size is unsigned, so taking 3 from a shorter text would wrap around to a
                // huge length.
                ASSERT_GT(shown.size(), 3U);
                // The dots replace the last three characters instead of being added, so the length
                // stays what fitted: a text clamped to "Trekker Z" would end as "Trekke...".
                EXPECT_EQ(label->Text(), shown.substr(0, shown.size() - 3) + "...");
            }
        }
    });
}

}  // namespace
}  // namespace zemlin
