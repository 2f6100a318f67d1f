/*
 * Renders small pictures with a headless context and checks which files the captures write and
 * what they show. Screenshots are written during the call, while animation and in-game captures
 * work as the scene steps and hold the process-wide capture clock at their framerate until they
 * finish or are cleaned up. Cameras get plain background colours and nothing to draw, so one pixel
 * tells whose picture it is. Everything goes into scratch folders, often seeded with older files
 * to see which are replaced and which are kept.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/capture/CaptureAnimation.h"
#include "debug/capture/CaptureInGame.h"
#include "debug/capture/CaptureScreenshot.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessContext.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/CaptureClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

Ref<Camera> MakeCamera(const std::string& name, Color background, bool main) {
    SceneObject& object = Scene::Create(name);
    if (main) {
        // The tag decides the folder: the tagged camera's picture lands in "Main", not under its
        // object's name.
        object.SetTag("MainCamera");
    }
    const Ref<Camera> camera = object.Add<Camera>();
    camera->SetBackgroundColor(background);
    return camera;
}

/// The colour in the middle of a written picture.
Color32 MiddleOf(const std::string& path) {
    const std::optional<Image> picture = Image::Decode(Files::Read(path));
    // A picture that cannot be decoded is reported here, and the default colour below avoids
    // reading an empty optional.
    EXPECT_TRUE(picture) << path;
    return picture ? picture->Row(picture->Height() / 2)[picture->Width() / 2] : Color32{};
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& path : Files::List(folder)) {
        // Cuts off the folder and the one separator after it, so the folder must be passed without
        // a trailing separator.
        names.push_back(path.substr(folder.size() + 1));
    }
    return names;
}

TEST(CaptureScreenshot, WritesEachCameraIntoAFolderOfItsOwn) {
    InFreshProcess([] {
        TestScene scene;
        const HeadlessContext context;
        const ScratchFolder scratch;
        // Neither "Shots" nor "Today" exists yet; the capture has to create both.
        const std::string folder = Paths::Combine(scratch.Path(), "Shots/Today");
        const Ref<Camera> main = MakeCamera("World", {1, 0, 0, 1}, true);
        const Ref<Camera> side = MakeCamera("Minimap", {0, 0, 1, 1}, false);
        CaptureScreenshot(folder, "shot", 64, 32, std::vector{main, side});
        EXPECT_EQ(MiddleOf(Paths::Combine(folder, "Main/shot.png")), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(MiddleOf(Paths::Combine(folder, "Minimap/shot.png")), (Color32{0, 0, 255, 255}));
        EXPECT_FALSE(main->Target()) << "the camera draws to the screen again";

        // Given one camera instead of a list, the capture writes straight into the folder, without
        // a subfolder for the camera.
        CaptureScreenshot(folder, "alone", 16, 16, side);
        EXPECT_TRUE(Files::Exists(Paths::Combine(folder, "alone.png")));
    });
}

TEST(CaptureAnimation, WritesEveryFrameOfTheClipInPlaceOfTheFramesOfAnEarlierCapture) {
    // At 16 frames a second a clip of 0.25 s gives 0.25 * 16 = 4 pictures, and a clip without
    // length still gives one. The cover comes on top.
    const struct {
        float length;
        std::vector<std::string> files;
    } cases[] = {{0, {"Wave_1.png", "Wave_cover.png", "notes.txt"}},
                 {0.25f, {"Wave_1.png", "Wave_2.png", "Wave_3.png", "Wave_4.png", "Wave_cover.png", "notes.txt"}}};
    for (const auto& [length, files] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            const HeadlessContext context;
            const ScratchFolder scratch;
            Files::CreateFolder(Paths::Combine(scratch.Path(), "Wave"));
            // "Wave_9.png" stands for a longer earlier capture and must go, or old frames would
            // mix with new ones. The notes are not a picture of the clip and must stay.
            for (const char* earlier : {"Wave_9.png", "Wave_cover.png", "notes.txt"}) {
                Files::WriteText(Paths::Combine(Paths::Combine(scratch.Path(), "Wave"), earlier), "old");
            }
            const Ref<ClipPlayer> player = Scene::Create("Dancer").Add<ClipPlayer>();
            const Ref<MotionClip> clip = Asset::Create<MotionClip>(length, ClipWrap::Clamp);
            clip->SetName("Wave");
            player->AddClip(clip, "Wave");
            bool done = false;
            // Held in a variable so that the capture lives through the steps below. Its callback
            // writes to a local, which must outlive it too.
            const auto capture = MakeShared<CaptureAnimation>(player, scratch.Path(), "Wave", 16, 16, 16,
                                                              MakeCamera("World", {0, 1, 0, 1}, true),
                                                              Unowned([&done] { done = true; }));
            // The clock is taken over on construction, before any frame has been stepped.
            EXPECT_EQ(CaptureClock::Framerate(), 16);
            // The first frame is passed over, so the n-th picture shows the clip at n / 16 s, the last at its end.
            scene.Step(10);
            EXPECT_TRUE(done) << length;
            EXPECT_EQ(NamesIn(Paths::Combine(scratch.Path(), "Wave")), files) << length;
            // Given back as soon as the clip is finished, although the capture object still
            // exists.
            EXPECT_EQ(CaptureClock::Framerate(), 0);
        });
    }
}

TEST(CaptureInGame, WritesFramesUntilItsOwnerStopsIt) {
    InFreshProcess([] {
        TestScene scene;
        const HeadlessContext context;
        const ScratchFolder scratch;
        Files::WriteText(Paths::Combine(scratch.Path(), "frame_7.png"), "old");
        Files::WriteText(Paths::Combine(scratch.Path(), "keep.txt"), "mine");
        const auto capture = MakeShared<CaptureInGame>(scratch.Path(), 16, 16, MakeCamera("World", {0, 0, 0, 1}, true));
        EXPECT_EQ(CaptureClock::Framerate(), 60);
        scene.Step(2);
        // Stops the capture and releases the clock. The three steps after it would add more
        // pictures if it still ran; the folder ends with only three, and the old "frame_7.png" is
        // gone.
        capture->Cleanup();
        scene.Step(3);
        EXPECT_EQ(NamesIn(scratch.Path()),
                  (std::vector<std::string>{"frame_0.png", "frame_1.png", "frame_2.png", "keep.txt"}));
        EXPECT_EQ(CaptureClock::Framerate(), 0);
    });
}

TEST(AScreenCapture, RefusesNamesThatLeadOutOfItsFolder) {
    InFreshProcess([] {
        TestScene scene;
        const HeadlessContext context;
        const ScratchFolder scratch;
        const std::string folder = Paths::Combine(scratch.Path(), "Shots");
        const Ref<ClipPlayer> player = Scene::Create("Dancer").Add<ClipPlayer>();
        const Ref<Camera> main = MakeCamera("World", {1, 0, 0, 1}, true);
        const std::string rooted = Paths::Combine(scratch.Path(), "Rooted");
        // The cases are the parent folder, a path through it, a subfolder, an absolute path and a
        // backslash, which separates folders on Windows.
        for (const std::string& name :
             {std::string(".."), std::string("../Wave"), std::string("a/b"), rooted, std::string("a\\b")}) {
            EXPECT_THROW(CaptureScreenshot(folder, name, 8, 8, main), ArgumentError) << name;
            EXPECT_THROW((void)MakeShared<CaptureAnimation>(player, folder, name, 8, 8, 16, main, nullptr),
                         ArgumentError)
                << name;
            // With a list of cameras the object's name becomes a folder, so it has to pass the
            // same check as a file name.
            const Ref<Camera> side = MakeCamera(name, {0, 0, 1, 1}, false);
            EXPECT_THROW(CaptureScreenshot(folder, "shot", 8, 8, std::vector{main, side}), ArgumentError) << name;
        }
        // Not even "Shots" was created, although the main camera in each list has a good name: all
        // names are checked before anything is written.
        EXPECT_EQ(NamesIn(scratch.Path()), std::vector<std::string>{}) << "nothing written beside the folder";
        CaptureScreenshot(folder, "..shot", 8, 8, main);
        EXPECT_TRUE(Files::Exists(Paths::Combine(folder, "..shot.png"))) << "dots inside a name are harmless";
    });
}

}  // namespace
}  // namespace zemlin
