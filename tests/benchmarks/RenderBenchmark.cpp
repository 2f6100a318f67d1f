// Times the heaviest frame that a run may have, at 540 by 960: `benchmark-render [FRAMES [PICTURE.png]]`.
// Build it with the release preset. It fails if a steady frame allocates.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <GLES3/gl3.h>

#include "../engine/render/scenes/TrackScene.h"
#include "bench/CountedNew.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"

namespace engine {
namespace {

// Sets up a track scene with an interface over it, runs frames to warm up, then times each further
// frame from its update until the graphics work is done. It prints frame times, processor time and
// allocations, and can save the last picture. The exit status depends on the allocations alone, so
// slow frames do not fail it. The order in Run matters: whatever allocates for the measuring
// itself happens before the first count or after the last.
constexpr int WARM_UP_FRAMES = 30;
constexpr int DEFAULT_FRAMES = 300;
constexpr int INTERFACE_LAYER = 30;

/// 200 nine-sliced sprites in four clipped panels, covering a quarter of the screen.
void AddInterface(Stage& stage) {
    constexpr int PANELS = 4;
    constexpr int COLUMNS = 10;
    constexpr int ROWS = 5;
    constexpr int SIDE = 27;

    Camera& camera = stage.AddFlatCamera();
    // Half the stage's height of 960, so that a unit is a pixel.
    camera.SetOrthographicSize(480);
    camera.SetDepth(1);
    // The track's colours must stay beneath the interface, so only depth is cleared.
    camera.SetClears(ClearMode::Depth);
    camera.SetLayerMask(1u << INTERFACE_LAYER);

    for (int corner = 0; corner < PANELS; ++corner) {
        // The low bit of the corner picks left or right and the next one bottom or top: corner 3
        // is at (13, 358).
        Panel& panel = stage.Add<Panel>({corner % 2 ? 13 : -257, corner / 2 ? 358 : -467, 0});
        panel.Owner().SetLayer(INTERFACE_LAYER);
        panel.SetClips(true);
        // The cells cover 270 by 135 around (121.5, 54), but the region is 260 by 130, so it cuts
        // into the outer sprites and the clipping has work to do.
        panel.SetClipRegion(Vec2(COLUMNS - 1, ROWS - 1) * (SIDE / 2.0f), Vec2(COLUMNS, ROWS) * (SIDE - 1.0f));
        for (int cell = 0; cell < COLUMNS * ROWS; ++cell) {
            Sprite& sprite = *panel.Owner().AddChild("Sprite").Add<Sprite>();
            // Cell 23 is in column 3 of row 2, at (81, 54).
            sprite.Node().SetLocalPosition(Vec3(cell % COLUMNS * SIDE, cell / COLUMNS * SIDE, 0));
            sprite.SetAtlas(Resources::Load<SpriteAtlas>("Interface/Atlas"));
            sprite.SetSpriteName("card");
            sprite.SetSize(SIDE, SIDE);
        }
    }
}

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void RunFrame(Stage& stage) {
    stage.RunFrames(1);
    Graphics::DrawFrame();
    // Waits for the graphics work to end; otherwise the time would cover little more than handing
    // it over.
    glFinish();
}

int Run(int frames, const char* picture) {
    Resources::SetSearchFolders({Folders::Program() + "/test-resources/engine-render"});
    Stage stage(540, 960);
    const TrackScene track(stage);
    AddInterface(stage);
    stage.OpenContext();
    // What is loaded or allocated on first use falls into these frames and is not counted.
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        RunFrame(stage);
    }

    // Made before the count is read, so that its own memory is not taken for a frame's.
    std::vector<double> times(frames);
    const std::int64_t allocationsBefore = zemlin::bench::AllocationCount();
    const double threadBefore = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double processBefore = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    for (double& time : times) {
        const double start = Milliseconds(CLOCK_MONOTONIC);
        RunFrame(stage);
        time = Milliseconds(CLOCK_MONOTONIC) - start;
    }
    const double thread = (Milliseconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore) / frames;
    const double process = (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore) / frames;
    // Read before the printing and the picture, which may allocate.
    const long allocated = zemlin::bench::AllocationCount() - allocationsBefore;

    std::ranges::sort(times);
    const FrameStatistics drawn = Graphics::LastFrame();
    std::printf("%s: %d triangles in %d draws\n", Graphics::DeviceName().c_str(), drawn.triangles, drawn.draws);
    // The times are sorted by now. For an even number this is the upper of the middle two: index
    // 150 of 300.
    std::printf("a frame: best %.1f ms, median %.1f ms, worst %.1f ms\n", times.front(), times[frames / 2],
                times.back());
    std::printf("processor time a frame: %.1f ms on the main thread, %.1f ms on all\n", thread, process);
    std::printf("allocations in %d frames: %ld\n", frames, allocated);
    if (picture) {
        Files::Write(picture, stage.Picture().EncodePng());
    }
    return allocated == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace engine

int main(int count, char** arguments) {
    // Text that is no number reads as 0 and is raised to 1, since Run divides by the frames and
    // takes the first and last time.
    const int frames = count > 1 ? std::max(std::atoi(arguments[1]), 1) : engine::DEFAULT_FRAMES;
    return engine::Run(frames, count > 2 ? arguments[2] : nullptr);
}
