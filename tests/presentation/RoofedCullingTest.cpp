/*
 * Drives RoofedCulling with hand-raised track and game events and checks the two places where its
 * result shows: its queue of blocks and the vectors it publishes as global shader values. Spawned
 * segments build the queue, while UpdateCulling drops passed blocks and publishes the current and
 * next one. Some events also publish at once, so the tests check both before and after an update.
 * In the expected vectors the first and third components are the start and end along z.
 */
#include <gmock/gmock.h>

#include "Authoring.h"
#include "engine/render/ShaderValues.h"
#include "presentation/rendering/RoofedCulling.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "support/TestScene.h"
#include "track/TestRoute.h"
#include "track/route/Route.h"
#include "track/route/RouteChunk.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {
namespace {

using Block = RoofedCulling::CullingBlock;

// Published for both current and next while no run is on.
const Vec4 MENU{-1000, -1000, 1000, 1000};
// Published during a run when there is no block to show.
const Vec4 NOTHING{0, 0, 0, 0};

/// A theme whose tubes are high roofs, stations low ones, and pillars a box of their own. Epic is in both lists.
class Roofs : public testing::Test {
protected:
    Roofs() {
        const Ref<Theme> theme = Asset::Create<Theme>();
        SetField(*theme, "_roofedCullingEnabled", true);
        SetField(*theme, "_roofedCullingEnvironmentsHigh", std::vector{EnvironmentType::Tube, EnvironmentType::Epic});
        SetField(*theme, "_roofedCullingEnvironmentsLow", std::vector{EnvironmentType::Station, EnvironmentType::Epic});
        // The first and third numbers are offsets from the segment's z and the other two are used
        // as they stand, so a segment at 720 gives (730, 5, 820, 60).
        SetField(*theme, "_roofedCullingEnvironmentsCustom",
                 std::vector{RoofedCulling::CustomRoofedCulling{EnvironmentType::Pillars, {10, 5, 100, 60}}});
        SetField(*scene.Add<ThemeManager>(), "_theme", theme);
        // Without this call spawned segments are ignored, as the last test shows.
        culling->Initialize();
    }

    // Spawns a segment by raising the event; with no route given it lies on the default one.
    void Lay(EnvironmentType type, int z, const Ref<Route>& route = nullptr) {
        RouteChunk::OnEnvironmentSegmentSpawned.Raise({type, EnvironmentDensity::Default}, z,
                                                      route ? *route : *defaultRoute);
    }

    std::vector<Vec4> Queue() const {
        std::vector<Vec4> values;
        for (const Shared<Block>& block : culling->CullingBlocks()) {
            values.push_back(block->ToVector4());
        }
        return values;
    }

    static Vec4 Published(const char* name) { return ShaderValues::Globals().GetVector(name); }
    static Vec4 Current() { return Published(RoofedCulling::CurrentCullingKeyword); }
    static Vec4 Next() { return Published(RoofedCulling::NextCullingKeyword); }

    // Deliberately leaves out UpdateCulling, so a test can see what the start event changes by
    // itself.
    void StartRun() {
        game->IsInGame.SetValue(true);
        Game::OnGameStarted.Raise();
    }

    void RunnerAt(float z) { runner->SetGamePosition({0, 0, z}); }

    // Must stay the first member: the ones below are created from it in declaration order, before
    // the constructor body runs.
    TestScene scene;
    Ref<Game> game = scene.Add<Game>();
    Ref<Character> runner = scene.Add<Character>();
    Ref<Route> defaultRoute = scene.Add<TestRoute>(RouteType::Default);
    Shared<RoofedCulling> culling = MakeShared<RoofedCulling>();
};

TEST_F(Roofs, JoinRoofedSegmentsOfOneClassIntoABlockThatEndsWhereTheClassChanges) {
    Lay(EnvironmentType::Station, 0);
    Lay(EnvironmentType::Station, 180);
    Lay(EnvironmentType::Tube, 360);
    // A segment on a route of type None is ignored. Otherwise these fillers would finalize the
    // tube block.
    Lay(EnvironmentType::Fillers, 360, scene.Add<TestRoute>(RouteType::None));
    // An open block ends at the start of its latest segment, so a single tube at 360 gives 360 to
    // 360.
    EXPECT_THAT(Queue(), testing::ElementsAre(Vec4(0, -1000, 360, 90), Vec4(360, -1000, 360, 1000)));
    EXPECT_TRUE(culling->CullingBlocks()[0]->Finalized);
    EXPECT_FALSE(culling->CullingBlocks()[1]->Finalized);

    Lay(EnvironmentType::Tube, 540);
    Lay(EnvironmentType::Pillars, 720);
    // Custom segments never join: two pillars in a row give two boxes.
    Lay(EnvironmentType::Pillars, 900);
    Lay(EnvironmentType::Fillers, 1080);
    // The high list wins for a type in both, hence 1000 and not 90 in the last block.
    Lay(EnvironmentType::Epic, 1260);
    Lay(EnvironmentType::Fillers, 1440);
    Lay(EnvironmentType::Empty, 1620);
    EXPECT_THAT(Queue(),
                testing::ElementsAre(Vec4(0, -1000, 360, 90), Vec4(360, -1000, 720, 1000), Vec4(730, 5, 820, 60),
                                     Vec4(910, 5, 1000, 60), Vec4(1260, -1000, 1440, 1000)));
    for (const Shared<Block>& block : culling->CullingBlocks()) {
        EXPECT_TRUE(block->Finalized);
    }
}

TEST_F(Roofs, ShowTheMenuBlockOutsideARunAndNothingUntilARoofLiesAhead) {
    EXPECT_FALSE(ShaderValues::Globals().Find(RoofedCulling::CurrentCullingKeyword));
    culling->UpdateCulling();
    EXPECT_EQ(Current(), MENU);
    EXPECT_EQ(Next(), MENU);
    EXPECT_TRUE(ShaderValues::Globals().Find(RoofedCulling::GamePositionOffsetZKeyword));

    StartRun();
    // The start event clears only the next value; the current one keeps the menu block until the
    // update.
    EXPECT_EQ(Current(), MENU);
    EXPECT_EQ(Next(), NOTHING);
    culling->UpdateCulling();
    EXPECT_EQ(Current(), NOTHING);
    EXPECT_EQ(Next(), NOTHING);

    Lay(EnvironmentType::Tube, 180);
    culling->UpdateCulling();
    EXPECT_EQ(Current(), Vec4(180, -1000, 180, 1000));
    EXPECT_EQ(Next(), NOTHING) << "A lone block leaves the next one as it was";
    Lay(EnvironmentType::Tube, 360);
    EXPECT_EQ(Current(), Vec4(180, -1000, 360, 1000)) << "The open end moves on at once";
    Lay(EnvironmentType::Station, 540);
    culling->UpdateCulling();
    EXPECT_EQ(Current(), Vec4(180, -1000, 540, 1000));
    EXPECT_EQ(Next(), NOTHING) << "Only a new current block brings its successor";
    Lay(EnvironmentType::Tube, 720);
    // The first block ends at 540 and is kept up to 630, so 631 is the first whole position that
    // drops it.
    RunnerAt(631);
    culling->UpdateCulling();
    EXPECT_EQ(Current(), Vec4(540, -1000, 720, 90));
    EXPECT_EQ(Next(), Vec4(720, -1000, 720, 1000));
}

TEST_F(Roofs, DropABlockOnlyOnceTheRunnerIsMoreThanOneTrackBlockPastItsEnd) {
    StartRun();
    Lay(EnvironmentType::Tube, 0);
    Lay(EnvironmentType::Station, 360);
    Lay(EnvironmentType::Fillers, 540);
    // The steps share one queue, so runnerZ must rise. The block ending at 360 outlasts 450.9 and
    // goes at 451. The station block is then alone, so next keeps its old value and equals current
    // until 631 empties the queue.
    const struct {
        float runnerZ;
        Vec4 current;
        Vec4 next;
    } steps[] = {
        {0, {0, -1000, 360, 1000}, {360, -1000, 540, 90}},
        {450.9f, {0, -1000, 360, 1000}, {360, -1000, 540, 90}},
        {451, {360, -1000, 540, 90}, {360, -1000, 540, 90}},
        {630, {360, -1000, 540, 90}, {360, -1000, 540, 90}},
        {631, NOTHING, NOTHING},
        {5000, NOTHING, NOTHING},
    };
    for (const auto& [runnerZ, current, next] : steps) {
        RunnerAt(runnerZ);
        culling->UpdateCulling();
        EXPECT_EQ(Current(), current) << runnerZ;
        EXPECT_EQ(Next(), next) << runnerZ;
    }
    EXPECT_TRUE(culling->CullingBlocks().empty());
}

TEST_F(Roofs, ForgetTheTrackAtTheEndOfARunAndShowTheMenuBlockAfterIt) {
    StartRun();
    Lay(EnvironmentType::Tube, 0);
    Lay(EnvironmentType::Fillers, 180);
    culling->UpdateCulling();
    game->IsInGame.SetValue(false);
    Game::OnGameEnded.Raise();
    EXPECT_TRUE(culling->CullingBlocks().empty());
    // The end event empties the queue but leaves the published vector alone until the next update.
    EXPECT_EQ(Current(), Vec4(0, -1000, 180, 1000));
    culling->UpdateCulling();
    EXPECT_EQ(Current(), MENU);
    EXPECT_EQ(Next(), MENU);
}

TEST(RoofedCulling, IgnoresTheTrackUntilItIsInitialised) {
    TestScene scene;
    const auto culling = MakeShared<RoofedCulling>();
    RouteChunk::OnEnvironmentSegmentSpawned.Raise({EnvironmentType::Tube, EnvironmentDensity::Default}, 0,
                                                  *scene.Add<TestRoute>(RouteType::Default));
    EXPECT_TRUE(culling->CullingBlocks().empty());
    EXPECT_FALSE(culling->EvaluateEnvironment(EnvironmentType::Tube).cull);
    // Publishing the menu block needs neither Initialize nor a Game in the scene.
    culling->UpdateCulling();
    EXPECT_EQ(ShaderValues::Globals().GetVector(RoofedCulling::CurrentCullingKeyword), MENU);
}

}  // namespace
}  // namespace zemlin
