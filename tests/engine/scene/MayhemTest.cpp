/*
 * Makes random changes to a scene from inside its own callbacks and checks that the components
 * still live through their stages in order. The callbacks lead to Strike, whose deed can set off
 * further callbacks, so they nest until the shared budget is spent. Flags in each component record
 * its stages, while static members carry the dice, the budget and the tally between the components
 * and the test.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "support/TestScene.h"

namespace engine {
namespace {

/// From every callback it does something at random to the scene, and checks that its own callbacks come in order.
class Vandal : public Component {
public:
    static inline RandomStream dice{0};
    // Bounds the nesting: a deed runs callbacks that strike again, so without a limit one blow
    // might not end.
    static inline int deedsLeft = 0;
    static inline int awaitingFarewell = 0;
    static inline std::vector<Ref<Vandal>> destroyed;

    static void Populate(SceneObject& object) {
        // Adding runs callbacks, which may already have destroyed the new component.
        if (const auto vandal = object.Add<Vandal>()) {
            vandal->Owner().Add<SphereCollider>()->SetIsTrigger(true);
        }
    }

    static void Strike(Ref<Component> self) {
        const auto all = Scene::FindAll<Component>(Inactive::Include);
        if (deedsLeft-- <= 0 || all.empty()) {
            return;
        }
        const auto pick = [&] { return all[dice.Between(0, static_cast<int>(all.size()))]; };
        const Ref<Component> victim = self && dice.Between(0, 2) == 0 ? self : pick();
        SceneObject& object = victim->Owner();
        // The deeds that destroy or disable a single component leave transforms out, as an object
        // refuses to lose its transform.
        const bool isTransform = victim == &object.Node();
        switch (dice.Between(0, 12)) {
            case 0:
                return DestroyNow(object);
            case 1:
                return Destroy(object);
            case 2:
                return isTransform ? void() : DestroyNow(victim);
            case 3:
            case 4:
                return object.SetActive(!object.ActiveSelf());
            case 5:
                return isTransform ? void() : victim->SetEnabled(!victim->Enabled());
            case 6:
                return object.Node().SetParent(nullptr);
            case 7: {
                Transform& parent = self ? self->Node() : pick()->Node();
                // Setting a parent that lies below the object itself would close a loop and throw.
                return parent.IsBelow(object.Node()) ? void() : object.Node().SetParent(parent);
            }
            case 8:
                return void(Instantiate(victim));
            default:
                return Populate(object.AddChild("Child"));
        }
    }

private:
    // Checks for an active owner but not for an enabled component, since routines run on while
    // their component is disabled.
    Routine Loiter() {
        while (true) {
            EXPECT_TRUE(IsAlive() && Owner().IsActive());
            Strike(this);
            co_await NextFrame();
        }
    }

    // The caller's exchange changes the flag before this body runs, so callbacks nested in Strike
    // already see the new stage.
    void Expect(bool isInOrder, const char* callback) {
        EXPECT_TRUE(isInOrder && !_isDestroyed) << callback;
        Strike(this);
    }

    void WhenCreated() override {
        // Counted before the strike, which may destroy this very component.
        ++awaitingFarewell;
        Expect(!std::exchange(_isCreated, true), "created");
    }
    void WhenEnabled() override { Expect(_isCreated && !std::exchange(_isEnabled, true), "enabled"); }
    void WhenStarted() override {
        Expect(_isEnabled && !std::exchange(_isStarted, true), "started");
        StartRoutine(Loiter());
    }
    void EachFrame() override { Expect(_isEnabled && _isStarted, "frame"); }
    void WhenReparented() override { Expect(_isEnabled, "reparented"); }
    void WhenTriggerEntered(Collider&) override { Expect(_isCreated, "entered"); }
    void WhenDisabled() override { Expect(std::exchange(_isEnabled, false), "disabled"); }
    void WhenDestroyed() override {
        --awaitingFarewell;
        // Expect cannot serve here, because it demands that the flag set by this line is still
        // false.
        EXPECT_TRUE(_isCreated && !_isEnabled && !std::exchange(_isDestroyed, true));
        destroyed.push_back(this);
        Strike(this);
    }

    bool _isCreated = false;
    bool _isEnabled = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
};
ENGINE_REGISTER(Vandal);

TEST(Scene, KeepsEveryLifeInOrderWhateverItsCallbacksDo) {
    for (int seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        Vandal::dice = RandomStream(seed);
        {
            // The block ends the scene before the tally is checked, so that those still alive have
            // had their farewell.
            TestScene scene;
            for (int frame = 0; frame < 20; ++frame) {
                Vandal::deedsLeft = 12;
                Vandal::Populate(Scene::Create("Root"));
                scene.Step();
                Vandal::deedsLeft = 12;
                Vandal::Strike(nullptr);
                for (const auto& vandal : std::exchange(Vandal::destroyed, {})) {
                    EXPECT_FALSE(vandal) << "It was told of its end, and lives on.";
                }
            }
        }
        EXPECT_EQ(std::exchange(Vandal::awaitingFarewell, 0), 0);
        ASSERT_FALSE(HasFailure());
    }
}

}  // namespace
}  // namespace engine
