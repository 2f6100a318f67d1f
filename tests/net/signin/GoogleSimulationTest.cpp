#include <gtest/gtest.h>

#include "engine/platform/SystemFacts.h"
#include "net/signin/SignInPhone.h"
#include "net/signin/google/GoogleSignInBridgeFactory.h"
#include "net/signin/google/GoogleSignInErrorCode.h"
#include "net/signin/google/GoogleSignInPlugin.h"
#include "net/signin/google/GoogleTarvoAuthPlatform.h"
#include "net/signin/google/SimulatedGoogleSignInBridge.h"
#include "standin/device/PhoneAccounts.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Code = GoogleSignInErrorCode;
using Request = Shared<GoogleSignInPluginRequest>;

struct GoogleSimulationTest : testing::Test, SignInPhone {
    explicit GoogleSimulationTest(PlatformKind platform = PlatformKind::MacEditor) : SignInPhone(platform) {
        GoogleSignInPlugin::Init();
    }

    Request SignIn(bool silent) { return SignInWithGoogle(silent); }
};

struct GoogleOnAPhone : GoogleSimulationTest {
    GoogleOnAPhone() : GoogleSimulationTest(PlatformKind::Android) {}
};

TEST_F(GoogleSimulationTest, SilentSignInsWorkOnlyAfterAPromptedOneUntilASignOut) {
    EXPECT_FALSE(GoogleSignInPlugin::isSupported());
    const Request first = SignIn(true);
    EXPECT_EQ(first->errorCode, Code::SIGN_IN_REQUIRED);
    EXPECT_EQ(first->errorMessage, "Sign in required");

    const Request prompted = SignIn(false);
    ASSERT_TRUE(prompted->profile);
    EXPECT_EQ(prompted->profile->userId, "10101010");
    EXPECT_EQ(prompted->profile->photoUrl, "http://photos.zemlin.example/10101010/picture");
    EXPECT_EQ(prompted->profile->serverAuthCode, "");
    EXPECT_EQ(SignIn(true)->errorCode, Code::SUCCESS);

    Finish(GoogleSignInPlugin::instance()->SignOut({}, {}));
    EXPECT_EQ(SignIn(true)->errorCode, Code::SIGN_IN_REQUIRED);
}

TEST_F(GoogleSimulationTest, AnswersAfterItsLatencyAndFailsAsToldTo) {
    const Ref<SimulatedGoogleSignInBridge> bridge =
        GoogleSignInBridgeFactory::Create().As<SimulatedGoogleSignInBridge>();
    ASSERT_TRUE(bridge);
    bridge->latency = 0.5f;
    const auto connect = MakeShared<GoogleConnectRequest>();
    bridge->Connect(connect);
    scene.Run(0.05s);
    EXPECT_FALSE(connect->done);
    scene.Run(0.1s);
    EXPECT_TRUE(connect->done);

    bridge->signInError = Code::NETWORK_ERROR;
    bridge->signInErrorMessage = "Offline";
    for (const bool silent : {false, true}) {
        const auto signIn = MakeShared<GoogleSignInRequest>();
        bridge->SignIn(signIn, silent);
        scene.Run(0.4s);
        EXPECT_FALSE(signIn->done);
        scene.Run(0.15s);
        ASSERT_TRUE(signIn->done);
        EXPECT_EQ(signIn->result->errorCode, Code::NETWORK_ERROR);
        EXPECT_EQ(signIn->result->errorMessage, "Offline");
        EXPECT_FALSE(signIn->result->profile);
    }
}

TEST_F(GoogleSimulationTest, AProfileWithoutAServerCodeVouchesForNobody) {
    SignIn(false);
    const auto platform = MakeShared<GoogleTarvoAuthPlatform>();
    Finish(platform->UpdateAsync());
    EXPECT_EQ(platform->value(), std::nullopt);
    EXPECT_EQ(platform->signature(), std::nullopt);
}

TEST_F(GoogleOnAPhone, TheBackendGetsTheAccountWithAFreshServerCodeEachTime) {
    PhoneAccounts::SignInToGoogle(std::nullopt);
    const auto platform = MakeShared<GoogleTarvoAuthPlatform>();
    EXPECT_EQ(platform->name(), "Google");
    EXPECT_EQ(platform->value(), std::nullopt);
    Finish(platform->UpdateAsync());
    EXPECT_EQ(platform->value(), std::nullopt);

    PhoneAccounts::AnswerGooglePrompt(PhoneAccounts::GoogleAccount{.userId = "4711"});
    SignIn(false);
    Finish(platform->UpdateAsync());
    const auto first = platform->value();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 2u);
    EXPECT_EQ(first->at("googleId"), "4711");
    EXPECT_EQ(platform->signature(), "3mUNYfW9FmqR+MzsMVgpfbGLnVDq7cojjNKdw6IUqRY=");
    Finish(platform->UpdateAsync());
    EXPECT_NE(platform->value()->at("serverAuthCode"), first->at("serverAuthCode"));
}

}  // namespace
}  // namespace zemlin
