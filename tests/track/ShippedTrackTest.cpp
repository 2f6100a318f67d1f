// The track that the game ships: its routes, its sections and what they lay.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "foundation/application/Layers.h"
#include "run/PassiveGame.h"
#include "run/character/Character.h"
#include "save/facades/OnboardingSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "track/builder/DefaultRouteBuilder.h"
#include "track/route/DefaultRoute.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteManager.h"
#include "track/route/RouteScoreChangeExplosion.h"
#include "track/route/RouteSection.h"

namespace zemlin {
namespace {

// Section lengths are whole multiples of this, and the chunk of the fallback section is exactly
// one such step long.
constexpr int SECTION_GRAIN = 180;

/// A field that only content writes, read as the game reads it.
template <class T>
const T& FieldOf(const Object& owner, std::string_view name) {
    // Finds the member by its name in the owner's runtime type. The name must exist there and T
    // must be the type of the member. The result is a reference, so the owner has to outlive its
    // use.
    return *Type::Of(owner).FindMember(name)->Get(TypedPointer::ToObject(owner)).template As<T>();
}

/// The one length that every chunk of a pool has; -1 when they differ, 0 when the pool is empty.
int PoolLength(const WeightRandomizedRouteChunkContainter& pool) {
    // Zero doubles as "no entry seen yet". Lengths 180 and 180 give 180, while 180 and 360 give -1
    // at the second entry.
    int length = 0;
    for (const auto& entry : pool.Entries()) {
        const int own = entry->Prefab->Length();
        if (length != 0 && own != length) {
            return -1;
        }
        length = own;
    }
    return length;
}

TEST(ShippedTrack, EverySectionIsAsLongAsItSaysInWholeStepsOf180) {
    const auto sections = Resources::LoadAll<RouteSection>("Track/Sections");
    // An empty folder would let the loop below pass without checking anything.
    ASSERT_FALSE(sections.empty());
    for (const Ref<RouteSection>& section : sections) {
        const std::string name = section->Name();
        const int start = PoolLength(section->StartChunks());
        const int middle = PoolLength(section->MidChunks());
        const int end = PoolLength(section->EndChunks());
        // The smallest of the three is negative as soon as one pool is mixed, and a -1 must not
        // get into the sum below.
        ASSERT_GE(std::min({start, middle, end}), 0) << name << " has a pool of chunks of different lengths.";
        // Each of the start and end pools gives one chunk.
        const int length = start + middle * FieldOf<int>(*section, "_middleChunkCountMin") + end;
        // The length is worked out from the minimum count alone, so it can only match both
        // LengthMin and LengthMax if the two counts agree. Chunks of 90, twice 180 and 90 would
        // make 540, three steps of 180.
        EXPECT_EQ(FieldOf<int>(*section, "_middleChunkCountMin"), FieldOf<int>(*section, "_middleChunkCountMax"))
            << name;
        EXPECT_EQ(section->LengthMin(), length) << name;
        EXPECT_EQ(section->LengthMax(), length) << name;
        // Needed beside the remainder check, because 0 % 180 is 0 too.
        EXPECT_GT(length, 0) << name;
        EXPECT_EQ(length % SECTION_GRAIN, 0) << name;
    }
}

TEST(ShippedTrack, TheRoutesFallBackOnOneStretchOfOpenTrack) {
    const auto manager = Resources::Load<RouteManager>(RouteManager::PrefabPath);
    ASSERT_TRUE(manager);
    for (const char* path : {"Prefabs/Routes/DefaultRoute", "Prefabs/Routes/BenchmarkRoute"}) {
        const auto route = Resources::Load<Route>(path);
        ASSERT_TRUE(route) << path;
        // A cast to a reference throws when the route has another kind of builder, so the test
        // fails here and not on a field that cannot be found.
        auto& builder = dynamic_cast<DefaultRouteBuilder&>(route->Builder());
        const Ref<RouteSection> fallback = FieldOf<Ref<RouteSection>>(builder, "_fallbackSection");
        ASSERT_TRUE(fallback) << path;
        const auto entries = fallback->MidChunks().Entries();
        // With one entry in the pool, the fallback stretch is the same chunk whenever it is laid.
        ASSERT_EQ(entries.size(), 1u) << path;
        const Ref<RouteChunk> chunk = entries[0]->Prefab;
        EXPECT_EQ(chunk->Length(), SECTION_GRAIN) << path;
        // Switched-off colliders count as well, so nothing on the chunk could become an obstacle
        // later.
        EXPECT_TRUE(chunk->Owner().GetAll<Collider>(Reach::Subtree, Inactive::Include).empty()) << path;
        const auto& starts = FieldOf<std::vector<RouteBuilder::TransitionSectionInfo>>(builder, "_startSectionPrefabs");
        ASSERT_EQ(starts.size(), 1u) << path;
        EXPECT_EQ(starts[0].TransitionRouteType, RouteType::None) << path;
        EXPECT_TRUE(starts[0].Section) << path;
        EXPECT_TRUE(builder.JetpackEndSection()) << path;
    }
}

TEST(ShippedTrack, TheEffectAtTheRunnersFeetBurstsAndIsGoneInAMoment) {
    TestScene scene;
    const Ref<RouteScoreChangeExplosion> effect = RouteScoreChangeExplosion::CreateAtPosition({0, 0, 50});
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Node().Position(), Vec3(0, 0, 50));
    EXPECT_FALSE(effect->Owner().GetAll<ParticleEmitter>(Reach::Subtree, Inactive::Include).empty());
    // The Ref does not keep the effect alive: after 0.2 seconds of scene time it can still be
    // asked, and it reports that its object is gone.
    scene.Run(0.2s);
    EXPECT_TRUE(effect.IsDestroyed());
}

/// Colliders of the obstacle layers in the chunks laid so far, by the game z of their front.
std::vector<float> ObstacleFronts(const RouteBuilder& builder) {
    // Only solid colliders on the Hit and Ramp layers count; triggers are passed over. The
    // smallest z of the bounds is the side that a runner coming from lower z meets first. Inactive
    // colliders are included.
    const Layers& layers = Layers::Instance();
    std::vector<float> fronts;
    for (const Ref<RouteChunk>& chunk : builder.Chunks()) {
        for (const Ref<Collider>& collider : chunk->Owner().GetAll<Collider>(Reach::Subtree, Inactive::Include)) {
            const int layer = collider->Owner().Layer();
            if (!collider->IsTrigger() && (layer == layers.Hit || layer == layers.Ramp)) {
                fronts.push_back(collider->WorldBounds().Min().z);
            }
        }
    }
    return fronts;
}

TEST(ShippedTrack, ARunSetsOffOnOpenTrackWithTheTutorialUntilItIsDone) {
    const struct {
        bool tutorialCompleted;
        const char* firstSection;
        float openUntil;  ///< The runner stumbles for its first seconds: about three of them at the starting speed.
    } cases[] = {{false, "Tutorial", 330}, {true, "Start", 540}};
    for (const auto& row : cases) {
        // The saved tutorial flag and the managers would carry over from one row to the next, so
        // each row gets a process of its own.
        InFreshProcess([row] {
            DeviceStandIn::Install();
            SaveManager::Init();
            // Written before the route manager resets, because the first section depends on it:
            // "Tutorial" while it is false, "Start" once it is true.
            OnboardingSave::SetIsTutorialCompleted(row.tutorialCompleted);
            TestScene scene;
            AddPassiveGame();
            scene.Add<Character>();
            scene.Add<GamePositionRoot>();
            const auto manager = scene.Spawn<RouteManager>(RouteManager::PrefabPath);
            manager->Reset();
            // The builder lays a chunk or so a frame.
            scene.Step(60);

            const Ref<Route> route = manager->MainRoute();
            ASSERT_TRUE(route);
            const auto& sections = route->Builder().Sections();
            ASSERT_FALSE(sections.empty());
            // Searching backwards from position 0 can only match at the very start, so this asks
            // whether the name begins with the expected word.
            EXPECT_EQ(sections[0]->Name().rfind(row.firstSection, 0), 0u) << sections[0]->Name();
            // At least 2000 of track must be laid, well past the 330 and 540 of the table, or the
            // obstacle checks would say little.
            EXPECT_GE(route->Builder().SpawnedLeadingEdgeGamePositionZ(), 2000);
            const std::vector<float> fronts = ObstacleFronts(route->Builder());
            // Without a single obstacle the loop below would pass whatever the track looks like.
            EXPECT_FALSE(fronts.empty());
            for (const float front : fronts) {
                EXPECT_GE(front, row.openUntil) << row.firstSection;
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
