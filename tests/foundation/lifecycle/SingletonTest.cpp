/*
 * Checks the rules by which the kinds of singleton are made, found and replaced. Small types
 * derived from them count their own initialisations, creations or scene switches, so the tests can
 * tell one run from two. Component singletons live in a scene and may be destroyed or doubled,
 * which is where most of the rules apply. The plain and the scriptable singleton are reached
 * through their accessors alone.
 */
#include <gmock/gmock.h>

#include "engine/reflect/TypeBuilder.h"
#include "foundation/singletons/PersistentSingletonComponent.h"
#include "foundation/singletons/SceneSingletonComponent.h"
#include "foundation/singletons/ScriptableSingleton.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/singletons/SingletonComponentManager.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

struct Manager : SingletonComponent<Manager> {
    void SubclassInitialize() override { ++initializations; }
    int initializations = 0;
};
ENGINE_REGISTER(Manager);

struct EagerUser : Component {
    // The lookup happens during creation, at a moment when the Manager of the same scene may not
    // have been created yet.
    void WhenCreated() override { found = Manager::Instance(); }
    Ref<Manager> found;
};

struct Homeless : SingletonComponent<Homeless> {
    static void Describe(TypeBuilder<Homeless>& type) {
        // The error expected below names the path without its extension, so that is cut off even
        // when written in capitals.
        type.Base<SingletonComponentBase>().Mark(PrefabPathAttribute{"Nowhere/Homeless.PREFAB"});
    }
};
ENGINE_REGISTER(Homeless);

TEST(SingletonComponent, IsMadeOnFirstUseAndAgainAfterItsDestruction) {
    TestScene scene;
    // Asking whether there is an instance does not create one.
    EXPECT_FALSE(Manager::IsInstantiated());
    const auto first = Manager::Instance();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->Name(), "Manager");
    EXPECT_EQ(first->initializations, 1);
    // A copy made on demand is not saved with the scene, unlike one that was placed there.
    EXPECT_FALSE(first->IsSavedInHierarchy());

    DestroyNow(first->Owner());
    EXPECT_FALSE(Manager::IsInstantiated());
    EXPECT_TRUE(Manager::Instance());
    // The destroyed copy no longer counts, so the total is 1 and not 2.
    EXPECT_EQ(SingletonComponentManager::Instance().GetSingletonCount<Manager>(), 1);
}

TEST(SingletonComponent, AdoptsASceneCopyBeforeThatIsCreated) {
    TestScene scene;
    // The order is essential: User comes first, so it asks for the Manager before Placed has been
    // created. The placed copy must be found rather than a new one made, and its own creation must
    // not initialise it again.
    const Ref<SceneObject> roots[] = {Scene::CreateTemplate("User"), Scene::CreateTemplate("Placed")};
    const auto user = roots[0]->Add<EagerUser>();
    const auto placed = roots[1]->Add<Manager>();
    Scene::Open("Level", roots);
    EXPECT_EQ(user->found, placed);
    EXPECT_EQ(placed->initializations, 1);
    EXPECT_TRUE(placed->IsSavedInHierarchy());
}

TEST(SingletonComponent, TheNewerCopyWinsUnlessOnlyTheOlderWasPlaced) {
    const struct {
        bool olderPlaced, newerPlaced, newerWins;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, true}, {false, false, true}};
    for (const auto& row : cases) {
        InFreshProcess([&] {
            TestScene scene;
            const auto add = [](bool isPlaced) {
                SceneObject& object = Scene::Create("Copy");
                // Flags of 0 stand for a copy placed in the scene and 61 for one made at run time.
                // The older copy wins in a single case, when it was placed and the newer was not.
                object.SetFlags(isPlaced ? 0 : 61);
                return object.Add<Manager>();
            };
            const auto older = add(row.olderPlaced);
            const auto newer = add(row.newerPlaced);
            // The newer copy is initialised even when it loses.
            EXPECT_EQ(newer->initializations, 1);
            // The losing copy cannot be made the instance by hand. It is gone after the next step.
            EXPECT_THROW(Manager::SetInstance(row.newerWins ? older : newer), InvalidOperationError);
            scene.Step();
            EXPECT_EQ(Manager::Instance(), row.newerWins ? newer : older);
            EXPECT_TRUE((row.newerWins ? older : newer).IsDestroyed());
        });
    }
}

TEST(SingletonComponent, GivesNoneWhenItsTemplateIsMissing) {
    TestScene scene;
    CapturedConsole console;
    EXPECT_FALSE(Homeless::Instance());
    EXPECT_EQ(console.Texts(ConsoleKind::Warning).size(), 1u);
    EXPECT_THAT(console.Texts(ConsoleKind::Error).front(), testing::HasSubstr("'Nowhere/Homeless'"));
}

class Proper : public Singleton<Proper> {
public:
    Proper* seenInInitialize = nullptr;

private:
    friend class Singleton<Proper>;
    Proper() = default;
    // Asking for the instance from within Initialize must give this same object. It has to be
    // registered before Initialize runs, or the call would start a second construction.
    void Initialize() override { seenInInitialize = &Instance(); }
};

// Its implicit constructor is public, so anyone could make a second object. That is refused at the
// first use.
struct Improper : Singleton<Improper> {};

TEST(Singleton, AnswersDuringItsInitialisationAndRefusesAPublicConstructor) {
    EXPECT_EQ(Proper::Instance().seenInInitialize, &Proper::Instance());
    EXPECT_THROW(Improper::Instance(), SingletonException);
}

struct Keeper : PersistentSingletonComponent<Keeper> {
    void OnSceneSwitched() override { ++switches; }
    int switches = 0;
};

TEST(PersistentSingletonComponent, KeepsTheFirstCopyAndSkipsItsOwnScenesLoad) {
    TestScene scene;
    const auto first = scene.Add<Keeper>();
    const auto second = scene.Add<Keeper>();
    // The load that follows the keeper's creation counts as that of its own scene and is not
    // reported. Only the load of Next raises switches to 1.
    Scene::Open("Own", {});
    scene.Step();
    Scene::Open("Next", {});
    EXPECT_EQ(Keeper::instance(), first);
    EXPECT_EQ(first->switches, 1);
    EXPECT_TRUE(second.IsDestroyed());
}

struct Lone : SceneSingletonComponent<Lone> {};

TEST(SceneSingletonComponent, WantsExactlyOneCopy) {
    TestScene scene;
    CapturedConsole console;
    // With no copy present this stays silent, while instance() reports an error. With two copies
    // the optional form reports one as well and returns none.
    EXPECT_FALSE(Lone::instanceOptional());
    EXPECT_FALSE(Lone::instance());
    const auto first = scene.Add<Lone>();
    const auto second = scene.Add<Lone>();
    EXPECT_FALSE(Lone::instanceOptional());
    DestroyNow(first);
    // The instance is looked up afresh, so one copy remaining is enough again.
    EXPECT_EQ(Lone::instance(), second);
    EXPECT_THAT(console.Texts(ConsoleKind::Error), ElementsAre("Requested singleton of type Lone not found.",
                                                               "Requested singleton of type Lone has 2instances."));
}

struct Tuning : ScriptableSingleton<Tuning> {
    void OnCreate() override { ++creations; }
    int creations = 0;
};

TEST(ScriptableSingleton, IsMadeEmptyOnceWhenThereIsNoResource) {
    // The first call creates the object and the second must return the same one, or creations
    // would not be a reliable count of 1.
    Tuning::instance();
    EXPECT_EQ(Tuning::instance()->creations, 1);
}

}  // namespace
}  // namespace zemlin
