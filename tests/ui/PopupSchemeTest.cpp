/*
 * Builds small popups in code, runs the set-up steps of PopupScheme on them and checks what the
 * steps leave behind: names, parents, sizes, colours and click handlers. The tests build the
 * object tree first, add the scheme last and call ResetReferences before the first Setup step.
 * Steps are called one by one, so a test runs just those it needs. Failure is tested too:
 * SetupCloseButton has to throw and leave the button's navigation component in place.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/Button.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/buttons/UIButtonChangeScreen.h"
#include "ui/helpers/buttons/ButtonColor.h"
#include "ui/popups/PopupScheme.h"
#include "ui/popups/UIPopup.h"

namespace zemlin {
namespace {

// The rows vary the object name, the size setting and the starting height. Both Medium rows expect
// a width of 280, yet SettingsPopup wants a see-through background and ConsentPopup a solid one,
// so the alpha follows the name passed to Scene::Create.
TEST(PopupScheme, SizesTheBodyAndDimsTheScreenByThePopupsClass) {
    const struct {
        const char* popup;
        PopupScheme::Size size;
        int height;
        // The body size expected after set-up. A starting height of 500 becomes 432 in the Large
        // row and 460 in the ConsentPopup row, while 300 stays 300.
        int width, fittedHeight;
        // 204 / 255 is 0.8, so the screen behind stays partly visible; 1 hides it.
        float backgroundAlpha;
    } cases[] = {
        {"SettingsPopup", PopupScheme::Size::Large, 500, 300, 432, 204 / 255.0f},
        {"SettingsPopup", PopupScheme::Size::Medium, 300, 280, 300, 204 / 255.0f},
        {"ConsentPopup", PopupScheme::Size::Medium, 500, 280, 460, 1},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(row.popup);
            TestScene scene;
            SceneObject& popup = Scene::Create(row.popup);
            popup.Add<Panel>();
            popup.Add<UIPopup>();
            // Parts as another tool may have named them.
            SceneObject& frame = popup.AddChild("Frame");
            // Starts two levels down with a digit before its name, and has to end as the popup's
            // first child, named Background.
            const Ref<Sprite> background = frame.AddChild("0Background").Add<Sprite>();
            const Ref<Sprite> body = frame.AddChild("1BGFill").Add<Sprite>();
            // The starting width of 250 matches no row, so the width check passes only if set-up
            // changed it.
            body->SetSize(250, row.height);
            const Ref<Sprite> outline = body->Owner().AddChild("Outline").Add<Sprite>();
            // Starts beside the frame and has to end inside the body.
            const Ref<Sprite> close = popup.AddChild("1CloseButton").Add<Sprite>();
            close->Owner().Add<UIButtonChangeScreen>()->screenChangeType =
                UIButtonChangeScreen::ScreenChangeType::ClosePopup;
            const Ref<PopupScheme> scheme = popup.Add<PopupScheme>();
            // Set before the Setup steps, because the expected body size depends on it.
            scheme->_size = row.size;

            scheme->ResetReferences();
            scheme->SetupBg();
            scheme->SetupBgFill();
            scheme->SetupBgOutline();
            scheme->SetupCloseButton();

            EXPECT_EQ(background->Owner().Name(), "Background");
            EXPECT_EQ(background->Node().Parent().Get(), &popup.Node());
            EXPECT_EQ(background->Node().SiblingIndex(), 0);
            EXPECT_FLOAT_EQ(background->GetColor().a, row.backgroundAlpha);
            EXPECT_EQ(body->Owner().Name(), "BGFill");
            EXPECT_EQ(body->Width(), row.width);
            EXPECT_EQ(body->Height(), row.fittedHeight);
            EXPECT_EQ(outline->Owner().Name(), "BGOutline");
            EXPECT_EQ(outline->SpriteName(), "popup_outline");
            EXPECT_EQ(close->Owner().Name(), "CloseButton");
            EXPECT_EQ(close->Node().Parent().Get(), &body->Node());
            EXPECT_EQ(close->Size(), glm::ivec2(32, 32));

            const Ref<Button> closing = close->Owner().Get<Button>();
            const Ref<Button> dimmed = background->Owner().Get<Button>();
            // The lines below dereference both buttons, so a missing one must end the case here.
            // The size check on the dimmed button guards onClick[0] in the same way.
            ASSERT_TRUE(closing && dimmed);
            EXPECT_FALSE(close->Owner().Get<UIButtonChangeScreen>()) << "One tap would close two popups.";
            ASSERT_EQ(closing->onClick.size(), 1u);
            ASSERT_EQ(dimmed->onClick.size(), 1u);
            EXPECT_EQ(dimmed->onClick[0].handler, "ClosePopup");
        });
    }
}

// The toolkit's tint would darken the cross by its own amount; the popups all press to the same grey.
TEST(PopupScheme, GivesTheCloseButtonTheGamesOwnPressColours) {
    InFreshProcess([] {
        TestScene scene;
        SceneObject& popup = Scene::Create("SettingsPopup");
        popup.Add<Panel>();
        popup.Add<UIPopup>();
        const Ref<Sprite> body = popup.AddChild("BGFill").Add<Sprite>();
        const Ref<Sprite> close = body->Owner().AddChild("CloseButton").Add<Sprite>();
        // The button begins with the sprite as its face; set-up has to clear that and add a
        // ButtonColor instead.
        close->Owner().Add<Button>()->SetFace(close);
        const Ref<PopupScheme> scheme = popup.Add<PopupScheme>();
        scheme->ResetReferences();
        scheme->SetupCloseButton();

        EXPECT_FALSE(close->Owner().Get<Button>()->Face());
        const Ref<ButtonColor> colors = close->Owner().Get<ButtonColor>();
        ASSERT_TRUE(colors);
        // Pressing halves white to 0.5 in each colour channel but keeps alpha at 1; releasing must
        // bring back full white.
        colors->OnPress(true);
        EXPECT_EQ(close->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
        colors->OnPress(false);
        EXPECT_EQ(close->GetColor(), Color::WHITE);
    });
}

// A close button that navigates and is also wired by hand, or one on a root that is no popup, is left for a person.
TEST(PopupScheme, RefusesACloseButtonWiredTwiceOrOutsideAPopup) {
    const struct {
        const char* what;
        bool popup;
        bool wiredByHand;
        const char* error;
    } cases[] = {
        {"no popup", false, false, "Missing UIPopup"},
        {"wired twice", true, true, "Both ButtonChangeScreen and UIEventTrigger found."},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(row.what);
            TestScene scene;
            const CapturedConsole console;
            SceneObject& popup = Scene::Create("SettingsPopup");
            popup.Add<Panel>();
            if (row.popup) {
                popup.Add<UIPopup>();
            }
            SceneObject& close = popup.AddChild("CloseButton");
            close.Add<Sprite>();
            close.Add<UIButtonChangeScreen>()->screenChangeType = UIButtonChangeScreen::ScreenChangeType::ClosePopup;
            // The handler targets the popup's UIPopup, so a row that sets wiredByHand needs popup
            // set as well.
            if (row.wiredByHand) {
                close.Add<Button>()->onClick.push_back(
                    BoundHandler{.target = popup.Get<UIPopup>(), .handler = "ClosePopup"});
            }
            const Ref<PopupScheme> scheme = popup.Add<PopupScheme>();
            scheme->ResetReferences();
            try {
                scheme->SetupCloseButton();
                ADD_FAILURE() << "Set up without complaint.";
            } catch (const std::runtime_error& error) {
                // The whole message is compared, so rewording an error in the scheme means
                // changing the table too.
                EXPECT_STREQ(error.what(), row.error);
            }
            // A refusal must not strip the navigation component, or the button would lose its
            // wiring.
            EXPECT_TRUE(close.Get<UIButtonChangeScreen>());
        });
    }
}

}  // namespace
}  // namespace zemlin
