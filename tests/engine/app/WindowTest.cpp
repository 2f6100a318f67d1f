/*
 * Feeds SDL events to a real window on the offscreen driver and checks what the input, display and
 * frame state make of them. The fixture opens the window; a delivered event is queued, handled by
 * the window and followed by one scene step, after which the results are read. Two further tests
 * cover setting the icon beside busy threads and the pacing of frames.
 */
#include <atomic>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Frame.h"
#include "engine/app/FramePacer.h"
#include "engine/app/Window.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "support/TestScene.h"

namespace engine {
namespace {

class OpenWindow : public testing::Test {
protected:
    OpenWindow() {
        // SDL reads the driver's name when its video starts, so this must come before the window
        // is opened; that is why the window is optional and filled in here.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        Display::SetSize(200, 400);
        window.emplace("Test", WindowUse::Play);
        window->HandleEvents();
    }

    void Deliver(SDL_Event event) {
        SDL_PushEvent(&event);
        window->HandleEvents();
        // The step lets the input of the new frame take effect before a test looks at it.
        scene.Step();
    }
    void Deliver(SDL_WindowEventID what) { Deliver({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(what)}}); }
    void Press(Uint8 button, int x, int y) {
        Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
    }

    std::optional<Window> window;
    TestScene scene;
};

TEST_F(OpenWindow, KeepsItsShapeAndMeasuresClicksFromInsideTheBars) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 700, 600);
    // The display keeps its 1:2 shape, so 700 x 600 leaves 300 x 600 in the middle and bars of 200
    // at the sides. This press is in a bar and with the right button, and makes no finger.
    Press(SDL_BUTTON_RIGHT, 0, 0);
    EXPECT_EQ(Display::Size(), Vec2(300, 600));
    EXPECT_TRUE(Input::Fingers().empty());

    Press(SDL_BUTTON_LEFT, 210, 99);
    EXPECT_TRUE(Input::PointerWentDown());
    // Measured to the middle of the pixel, with y upwards: 210 - 200 + 0.5 = 10.5 and 600 - 99 -
    // 0.5 = 500.5.
    EXPECT_EQ(Input::Pointer(), Vec2(10.5f, 500.5f));
}

TEST_F(OpenWindow, LosingFocusCancelsTheTouchAndOnlyMinimisingPauses) {
    Press(SDL_BUTTON_LEFT, 10, 10);
    Deliver(SDL_WINDOWEVENT_FOCUS_LOST);
    // The finger is still listed in this frame, so that the game can see the cancellation.
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::Fingers()[0].phase, FingerPhase::Cancelled);
    EXPECT_FALSE(Frame::HasFocus() || Frame::IsPaused());

    Deliver(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Frame::IsPaused());
    Deliver(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Frame::IsPaused() || Frame::IsQuitRequested());
    Deliver({.type = SDL_QUIT});
    EXPECT_TRUE(Frame::IsQuitRequested());
}

TEST_F(OpenWindow, PassesKeysOnlyWhileTheGameHasTheFocus) {
    const auto strike = [this](SDL_Keycode code) {
        Deliver({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = code}}});
        // Read before the release is delivered, since that steps the scene to another frame.
        const bool wentDown = Input::WentDown(KeyboardKey::Escape);
        Deliver({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = code}}});
        return wentDown;
    };
    EXPECT_TRUE(strike(SDLK_ESCAPE));

    // Something in front of the game, such as an ad, has taken the focus while the window keeps it.
    Frame::SetFocus(false);
    EXPECT_FALSE(strike(SDLK_ESCAPE));
    // The back key counts as Escape, so both codes are held back.
    EXPECT_FALSE(strike(SDLK_AC_BACK));
    EXPECT_FALSE(Input::IsHeld(KeyboardKey::Escape));

    Frame::SetFocus(true);
    EXPECT_TRUE(strike(SDLK_AC_BACK));
}

// A server's threads decode the pictures that they fetch while the game's thread gives the window its icon.
TEST_F(OpenWindow, TakesItsIconWhileOtherThreadsReadAndWritePictures) {
    const Image icon(16, 16, {200, 40, 40, 255});
    std::atomic<bool> done = false;
    std::thread pictures([&] {
        while (!done) {
            EXPECT_TRUE(Image::Decode(icon.EncodePng()));
        }
    });
    for (int time = 0; time < 200; ++time) {
        window->SetIcon(icon);
    }
    // Must come before the join, or the thread would never leave its loop.
    done = true;
    pictures.join();
}

TEST(FramePacer, DoesNotRaceToMakeUpForAStall) {
    FramePacer pacer;
    SDL_Delay(200);
    // The stall is reported in full, as at least 0.2 s.
    EXPECT_GE(pacer.AwaitFrame(100), 0.2);

    double seconds = 0;
    for (int frame = 0; frame < 10; ++frame) {
        seconds += pacer.AwaitFrame(100);
    }
    // Ten frames at 100 a second take about 0.1 s. A pacer that made up for the 20 frames lost
    // would return from these calls almost at once.
    EXPECT_GT(seconds, 0.08);
}

}  // namespace
}  // namespace engine
