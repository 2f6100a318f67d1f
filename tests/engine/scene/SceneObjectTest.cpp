/*
 * Covers the life of scene objects: when their callbacks come, what destruction spares, how
 * templates are copied, how scenes open, and how objects are found, sent messages and moved. Many
 * of the tests build a small tree, act on it and compare the diary that witnesses write, which
 * reading empties. A reference can still be tested after its object is gone, and is false then.
 * The last test measures memory instead, over repeated rounds of pooling.
 */
#include <gtest/gtest.h>

#include "Witness.h"
#include "engine/assets/Asset.h"
#include "engine/runtime/Errors.h"
#include "support/Allocations.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace engine {
namespace {

TEST(SceneObject, CreatesOnFirstActivationAndStartsOnlyWhileEnabled) {
    TestScene scene;
    SceneObject& parent = Scene::Create("Parent");
    parent.SetActive(false);
    const auto a = parent.AddChild("Child").Add<Witness>("a");
    const auto b = parent.Add<Witness>("b");
    b->SetEnabled(false);
    EXPECT_EQ(Witness::ReadDiary(), "");

    parent.SetActive(true);
    // Activation goes down from the parent, although the child's component was added first, and b
    // is created even though it is disabled.
    EXPECT_EQ(Witness::ReadDiary(), "b.created a.created a.enabled");
    // Disabled before its first frame, a is not started; that waits until it is enabled again.
    a->SetEnabled(false);
    scene.Step();
    EXPECT_EQ(Witness::ReadDiary(), "a.disabled");
    a->SetEnabled(true);
    scene.Step(2);
    EXPECT_EQ(Witness::ReadDiary(), "a.enabled a.started");
}

TEST(SceneObject, SurvivesWhateverACallbackDoesToIt) {
    const Callback<Witness&> destroyParent = [](Witness& self) { DestroyNow(self.Node().Root().Owner()); };
    const Callback<Witness&> destroySelf = [](Witness& self) { DestroyNow(self); };
    const Callback<Witness&> deactivate = [](Witness& self) { self.Owner().SetActive(false); };
    // If a destroys or deactivates its object while being created, b is not created at all and so
    // gets no farewell. When the whole object goes later, both components are disabled before the
    // first is destroyed.
    const struct {
        Script script;
        const char* diary;
    } cases[] = {
        {{{"created", destroyParent}}, "a.created a.destroyed"},
        {{{"created", deactivate}}, "a.created a.destroyed"},
        {{{"enabled", destroySelf}},
         "a.created a.enabled a.disabled a.destroyed b.created b.enabled b.started b.disabled b.destroyed"},
        {{{"started", destroyParent}},
         "a.created a.enabled b.created b.enabled a.started a.disabled b.disabled a.destroyed b.destroyed"},
        {{{"started", deactivate}, {"disabled", destroyParent}},
         "a.created a.enabled b.created b.enabled a.started a.disabled b.disabled a.destroyed b.destroyed"},
        {{{"started", destroySelf}, {"destroyed", destroyParent}},
         "a.created a.enabled b.created b.enabled a.started a.disabled a.destroyed b.disabled b.destroyed"},
    };
    for (const auto& [script, diary] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            // A reference, because the script may have destroyed the root before DestroyNow below
            // gets it.
            const Ref<SceneObject> root = Scene::Create("Root");
            // Keeps callbacks back until both components are in place.
            root->SetActive(false);
            SceneObject& child = root->AddChild("Child");
            child.Add<Witness>("a", script);
            child.Add<Witness>("b");
            root->SetActive(true);
            scene.Step();
            DestroyNow(root);
            scene.Step();
            EXPECT_EQ(Witness::ReadDiary(), diary);
        });
    }
}

TEST(SceneObject, IsDestroyedAtTheEndOfTheFrameWithoutAChildThatLeftInTime) {
    TestScene scene;
    const Ref<SceneObject> root = Scene::Create("Root");
    const Ref<SceneObject> stays = root->AddChild("Stays");
    const Ref<SceneObject> leaves = root->AddChild("Leaves");
    const auto asset = Asset::Create<Asset>();
    Destroy(root);
    Destroy(root);
    Destroy(nullptr);
    Destroy(asset, 0.5f);
    // Moved out before the frame ends, this child escapes the destruction of its old parent.
    leaves->Node().SetParent(nullptr);
    EXPECT_TRUE(root);

    scene.Step();
    EXPECT_TRUE(stays.IsDestroyed());
    EXPECT_THROW(root->Name(), MissingObjectError);
    EXPECT_TRUE(leaves && asset);
    // What remains is the child that left; the asset is not counted.
    EXPECT_EQ(Scene::ObjectCount(), 1);
    scene.Run(0.5s);
    EXPECT_TRUE(asset.IsDestroyed());
}

TEST(SceneObject, RefusesOnceToLoseItsTransform) {
    TestScene scene;
    Destroy(Scene::Create("Root").Node());
    scene.ExpectEscapedExceptions(1);
    // Three steps with one exception show that the refused request is dropped and not tried again.
    scene.Step(3);
}

TEST(SceneObject, CopiesOfATemplateReferToTheirOwnPartsAndInheritItsChanges) {
    TestScene scene;
    const auto outsider = scene.Add<Witness>("outsider");
    SceneObject& original = Scene::CreateTemplate("Pair");
    const auto head = original.Add<Witness>("head");
    const auto tail = original.AddChild("Tail").Add<Witness>("tail");
    // In a copy, the link inside the template must lead to the copy's own tail, while the one to
    // outsider must stay as it is.
    head->partner = tail;
    tail->partner = outsider;
    tail->Node().SetLocalPosition({0, 0, -1});
    scene.Step();
    EXPECT_EQ(Witness::ReadDiary(), "outsider.created outsider.enabled outsider.started");
    EXPECT_FALSE(Scene::Find("Pair"));

    const auto copy = Instantiate(head, {10, 0, 0}, FromEuler({0, 90, 0}), outsider->Node());
    EXPECT_EQ(Witness::ReadDiary(), "head.created head.enabled tail.created tail.enabled");
    EXPECT_EQ(copy->partner->Owner().Path(), "Test/Pair/Tail");
    EXPECT_EQ(copy->partner->partner, outsider);
    // The quarter turn about y takes the tail's offset (0, 0, -1) to (-1, 0, 0), so x is 10 - 1 =
    // 9.
    EXPECT_NEAR(copy->partner->Position().x, 9, 1e-5);

    original.SetActive(false);
    EXPECT_FALSE(Instantiate(head)->Owner().IsActive());
    EXPECT_EQ(Witness::ReadDiary(), "");
}

TEST(Scene, IsWholeBeforeItsFirstCallback) {
    TestScene scene;
    const Ref<SceneObject> roots[] = {Scene::CreateTemplate("First"), Scene::CreateTemplate("Second")};
    const auto first = roots[0]->Add<Witness>(
        "a", Script{{"created", [](Witness& self) { self.partner = Scene::FindFirst<BusyWitness>(); }}});
    // The search in the first root's callback can find this component only if both roots are in
    // place by then.
    const auto second = roots[1]->Add<BusyWitness>("b");
    const auto loads = scene.Record(Scene::OnLoaded);
    Scene::Open("Level", roots);
    EXPECT_EQ(first->partner, second);
    EXPECT_EQ(loads.Count(), 1);
}

/// What the diary held when the scene was built, and the partner that the first witness had when it was created.
std::string diaryWhenBuilt = "unread";
Ref<Witness> partnerWhenCreated;

// A plain function, so that its address can serve again to remove it from the event.
void GiveTheFirstWitnessAPartner(const std::string&) {
    diaryWhenBuilt = Witness::ReadDiary();
    Scene::Find("First")->Get<Witness>()->partner = Scene::FindFirst<BusyWitness>();
}

TEST(Scene, CanBeChangedOnceBuiltAsIfItsFileHadSaidSo) {
    TestScene scene;
    const Ref<SceneObject> roots[] = {Scene::CreateTemplate("First"), Scene::CreateTemplate("Second")};
    const auto first =
        roots[0]->Add<Witness>("a", Script{{"created", [](Witness& self) { partnerWhenCreated = self.partner; }}});
    const auto second = roots[1]->Add<BusyWitness>("b");
    Witness::ReadDiary();
    Scene::OnBuilt.Add(&GiveTheFirstWitnessAPartner);
    Scene::Open("Level", roots);
    Scene::OnBuilt.Remove(&GiveTheFirstWitnessAPartner);
    // The empty text has replaced "unread", so the handler did run, and before the witnesses had
    // any callback.
    EXPECT_EQ(diaryWhenBuilt, "");
    EXPECT_EQ(partnerWhenCreated, second);
    EXPECT_EQ(first->partner, second);
}

TEST(Scene, FindsTheOldestActiveObjectByNameOrPath) {
    TestScene scene;
    SceneObject& hidden = Scene::Create("Door");
    SceneObject& older = Scene::Create("Train").AddChild("Door");
    SceneObject& newer = Scene::Create("Door");
    // Puts the newest door first in the tree, so that age and position give different answers.
    newer.Node().SetSiblingIndex(0);
    hidden.SetActive(false);
    // The oldest door is inactive and passed over. The leading slash below asks for a root, which
    // rules out the door in the train.
    EXPECT_EQ(Scene::Find("Door"), &older);
    EXPECT_EQ(Scene::Find("Train/Door"), &older);
    EXPECT_EQ(Scene::Find("/Door"), &newer);
    EXPECT_FALSE(Scene::Find("Tram/Door"));
}

TEST(Scene, FindsTheComponentsOfActiveObjectsWithOneOfTheTagsInTreeOrder) {
    TestScene scene;
    SceneObject& train = Scene::Create("Train");
    train.SetTag("Train");
    train.Add<Witness>("car");
    SceneObject& plain = train.AddChild("Plain");
    plain.Add<Witness>("plain");
    SceneObject& engine = plain.AddChild("Engine");
    engine.SetTag("Engine");
    engine.Add<Witness>("engine");
    engine.Add<Witness>("horn")->SetEnabled(false);
    SceneObject& parked = Scene::Create("Parked");
    parked.SetTag("Train");
    parked.Add<Witness>("parked");
    parked.SetActive(false);

    // The list starts with an entry that the search must throw out.
    std::vector<Ref<Witness>> found = {scene.Add<Witness>("stale")};
    Scene::FindAllTagged(found, {"Engine", "Train"});
    std::vector<std::string> labels;
    for (const Ref<Witness>& witness : found) {
        labels.push_back(witness->label);
    }
    // Tree order beats the order of the tags. Plain lies between two tagged objects and does not
    // inherit a tag, and a disabled component still counts.
    EXPECT_EQ(labels, (std::vector<std::string>{"car", "engine", "horn"}));
}

TEST(SceneObject, SendsMessagesUpAndDownButNotToInactiveObjects) {
    TestScene scene;
    SceneObject& top = scene.Add<Witness>("top")->Owner();
    SceneObject& middle = top.AddChild("Middle").Add<Witness>("middle")->Owner();
    middle.AddChild("Off").Add<Witness>("off")->Owner().SetActive(false);
    middle.AddChild("Low").Add<Witness>("low")->SetEnabled(false);
    Witness::ReadDiary();

    // Both directions begin with the object itself. A disabled component hears the message, an
    // inactive object does not, and a name without a handler is no error.
    middle.Send("Hear", TypedPointer::To(std::string("up")), Reach::Ancestors);
    middle.Send("Hear", TypedPointer::To(std::string("down")), Reach::Subtree);
    middle.Send("NoSuchHandler", Reach::Subtree);
    EXPECT_EQ(Witness::ReadDiary(), "middle.up top.up middle.down low.down");
    EXPECT_EQ(top.GetAll<Witness>(Reach::Subtree).size(), 3u);
    EXPECT_EQ(top.GetAll<Witness>(Reach::Subtree, Inactive::Include).size(), 4u);
}

TEST(Transform, KeepsItsWorldPlacementUnderANewParentAndToleratesZeroScale) {
    TestScene scene;
    Transform& parent = Scene::Create("Parent").Node();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale({2, 4, 8});
    Transform& child = Scene::Create("Child").Node();
    child.SetPosition({18, 4, 0});
    const auto version = child.Version();

    child.SetParent(parent);
    // The offset (8, 4, 0) turned back by 90 degrees is (0, 4, 8), and divided by the scale (2, 4,
    // 8) it is (0, 1, 1).
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, 1, 1}), 1e-5);
    EXPECT_LT(glm::distance(child.WorldScale(), Vec3(1)), 1e-5);
    EXPECT_LT(glm::length(TransformPoint(child.WorldToLocal(), {18, 4, 0})), 1e-5);
    EXPECT_THROW(parent.SetParent(child), InvalidOperationError);

    parent.SetLocalScale({});
    child.SetPosition({1, 2, 3});
    // With a scale of zero, any local position lands on the parent, so the one asked for cannot be
    // reached.
    EXPECT_EQ(child.Position(), Vec3(10, 0, 0));
    EXPECT_NE(child.Version(), version);
}

// Gives the frame loop a callback to run that allocates nothing itself.
class Ticker : public Component {
    void EachFrame() override {}
};

TEST(SceneObject, PoolingAndSteadyFramesAllocateNothing) {
    TestScene scene;
    Transform& pool = Scene::Create("Pool").Node();
    SceneObject& coin = scene.Add<Ticker>()->Owner();
    coin.AddChild("Shine").Add<Ticker>();
    const auto cycle = [&] {
        coin.SetActive(false);
        coin.Node().SetParent(pool);
        coin.Node().SetParent(nullptr);
        coin.SetActive(true);
        scene.Step(2);
    };
    // Two rounds before the measurement let buffers grow to the size they need.
    cycle();
    cycle();
    EXPECT_EQ(AllocationsDuring(cycle), 0);
}

}  // namespace
}  // namespace engine
