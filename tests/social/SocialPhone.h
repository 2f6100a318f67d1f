#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Folders.h"
#include "engine/platform/SystemFacts.h"
#include "net/device/notifications/Notifications.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FrontScreen.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {

/// An Android phone with the stand-ins of the device and the servers, and a save, in a data folder of its own unless
/// it is given one: a second phone on the same folder is the first one restarted.
struct SocialPhone {
    explicit SocialPhone(int framesPerSecond = 60, const std::string& dataFolder = {}) : scene(framesPerSecond) {
        Folders::SetData(dataFolder.empty() ? data.Path() : dataFolder);
        SystemFacts::Current().platform = PlatformKind::Android;
        DeviceStandIn::Install();
        BackendStandIn::Install();
        AnswerFirstLaunchQuestions();
        Notifications::Init(false);
    }

    /// Answers the login's outcome once it has ended.
    bool LogIn() {
        std::optional<bool> outcome;
        EXPECT_TRUE(SocialManager::instance()->FacebookLogin(Unowned([&](bool success) { outcome = success; })));
        EXPECT_TRUE(scene.RunUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(false);
    }

    /// Until the friends are merged with the backend's after a login.
    void AwaitFriends() {
        EXPECT_TRUE(scene.RunUntil([] { return SocialManager::instance()->AreFacebookFriendsConsolidated(); }));
    }

    const ScratchFolder data;
    TestScene scene;
};

}  // namespace zemlin
