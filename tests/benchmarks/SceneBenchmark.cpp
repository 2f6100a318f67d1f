// Times a frame without drawing: first with many idle objects and a thousand updating components, then with the
// colliders of a stretch of track and a runner among them.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/app/Frame.h"
#include "engine/physics/CapsuleController.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int FRAMES = 1000;
constexpr float FRAME_TIME = 1.0f / 60;

struct Idle : Component {};

struct Ticking : Component {
    // Each update reads the frame time and writes a float of its own, so that the work timed is
    // not empty.
    void EachFrame() override { elapsed += Time::Delta(); }
    float elapsed = 0;
};

struct Running : Component {
    // Asks for one unit forward a frame, so that 1,000 frames take the runner from z = 0 to about
    // 1,000 at most, short of the last block's end at 13 * 90 + 45 = 1,215.
    void EachFrame() override { Owner().Get<CapsuleController>()->Move({0, -0.056f, 1}); }
};

void Report(const char* what) {
    std::vector<double> times;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Frame::Run(FRAME_TIME);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // After the sort, index 500 of the 1,000 times is the upper of the two middle ones. A median
    // keeps a few slow frames from moving the figure.
    std::printf("%s: median %.4f ms a frame\n", what, times[FRAMES / 2]);
    Frame::ShutDown();
}

void AddBox(Vec3 centre, Vec3 size, bool isTrigger) {
    const auto box = Scene::Create("Box").Add<BoxCollider>();
    box->Node().SetPosition(centre);
    box->SetSize(size);
    box->SetIsTrigger(isTrigger);
}

}  // namespace

int main() {
    for (int count = 0; count < 20000; ++count) {
        Scene::Create("Idle").Add<Idle>();
    }
    for (int count = 0; count < 1000; ++count) {
        Scene::Create("Ticking").Add<Ticking>();
    }
    Report("20,000 idle objects and 1,000 updating components");

    for (int block = 0; block < 14; ++block) {
        AddBox({0, -10, block * 90}, {80, 20, 90}, false);
    }
    for (int coin = 0; coin < 500; ++coin) {
        // The remainder picks one of three lanes, at x = -20, 0 or 20, and z grows by 2.4 a coin:
        // coin 4 lies at x = 0, z = 9.6.
        AddBox({coin % 3 * 20 - 20, 8, coin * 2.4f}, Vec3(3), true);
    }
    SceneObject& runner = Scene::Create("Runner");
    runner.Node().SetPosition({0, 8, 0});
    runner.Add<CapsuleController>();
    runner.Add<Running>();
    Report("A runner among 514 colliders");
}
