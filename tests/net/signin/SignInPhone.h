#pragma once

#include <gtest/gtest.h>

#include "engine/platform/SystemFacts.h"
#include "net/signin/google/GoogleSignInPlugin.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {

/// A phone of that kind with the game's scene and the device stand-in, on which a player signs in.
struct SignInPhone {
    explicit SignInPhone(PlatformKind platform) {
        SystemFacts::Current().platform = platform;
        DeviceStandIn::Install();
    }

    /// Through the Google plug-in, once `GoogleSignInPlugin::Init` has made it; returns when it is answered.
    Shared<GoogleSignInPluginRequest> SignInWithGoogle(bool silent) {
        auto request = MakeShared<GoogleSignInPluginRequest>();
        request->silent = silent;
        Finish(GoogleSignInPlugin::instance()->SignIn(request, {}));
        return request;
    }

    void Finish(const RoutineHandle& routine) {
        EXPECT_TRUE(scene.RunUntil([&] { return !routine.IsRunning(); }));
    }

    TestScene scene;
};

}  // namespace zemlin
