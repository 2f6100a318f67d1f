#include <gtest/gtest.h>

#include "engine/reflect/TypeBuilder.h"
#include "support/TestScene.h"

namespace engine {

namespace {

/// Nothing but its registration names it in the code.
struct TestSignpost : Component {
    void WhenCreated() override { Owner().SetName("Woken"); }
};

ENGINE_REGISTER(TestSignpost);

TEST(Resources, LoadAComponentThatOnlyATemplateNames) {
    TestScene scene;
    EXPECT_EQ(scene.Spawn("Signpost")->Name(), "Woken");
}

}  // namespace

}  // namespace engine
